/*
 * Flattens each tree of UI objects into a back-to-front list of UiItems, and uses such lists for
 * drawing, for gathering texts and for finding what a press hits. Collect walks down from the
 * canvas and hands each child a copy of the item, so tint, clip and squeeze add up along a branch
 * without reaching its siblings. Canvases holds the enabled canvases, lays them out, and sorts
 * them whenever the joint list is asked for.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {

constexpr Color DISABLED_TINT{0.55f, 0.54f, 0.6f, 1};
constexpr Color PRESSED_TINT{0.8f, 0.78f, 0.82f, 1};
constexpr float FAINTEST_VISIBLE = 0.02f;

// Alphas multiply, so two nested groups at 0.5 leave 0.25, and once a group sets click-through
// nothing below can take it back. The result does not depend on the order of the groups, which is
// why CollectItems may apply them from the inside out.
void ApplyGroup(const SceneObject& object, UiItem& item) {
    const auto group = object.GetComponent<UiGroup>();
    if (!group || !group->IsEnabled()) return;
    item.tint.a *= group->Alpha();
    item.clickThrough |= group->IsClickThrough();
}

void ApplyLook(const Control& control, UiItem& item) {
    // Assigned rather than combined, so a control inside another decides the disabled look for
    // itself and what is below it.
    item.looksDisabled = control.LooksDisabled();
    const float press = control.PressDepth();
    if (press <= 0) return;
    const float scale = Lerp(1.0f, control.PressedScale(), press);
    const Vec2 center = control.GetTransform().Matrix().Point(item.area.Center());
    // The shift keeps the center in place while the rest shrinks toward it: at scale 0.95 a center
    // at x = 100 is moved by 5, and 100 * 0.95 + 5 is 100 again.
    item.squeeze = item.squeeze * Affine::From(center * (1 - scale), 0, Vec2{scale});
    item.tint = item.tint * Lerp(Color{}, PRESSED_TINT, press);
}

}  // namespace

Affine UiItem::ToScreen() const {
    return view * object->GetTransform().Matrix();
}

Rect UiItem::ScreenBounds() const {
    // A graphic's extent counts only for an item that takes no presses. One that does is measured
    // by its rectangle, which is also what IsHitAt tests.
    const Rect shape = graphic && !blocksPointer ? graphic->Extent(area) : area;
    const Rect bounds = ToScreen().Bounds(shape).Intersection({Vec2{0}, Screen::Size()});
    return clip ? bounds.Intersection(view.Bounds(*clip)) : bounds;
}

bool UiItem::IsVisible() const {
    const float alpha = tint.a * (graphic ? graphic->GetColor().a : 1);
    // A figure may stand on a rectangle without size, so a mere point in view counts.
    const Vec2 size = ScreenBounds().Size();
    return alpha >= FAINTEST_VISIBLE && size.x >= 0 && size.y >= 0 && ToScreen().Determinant() != 0;
}

bool UiItem::IsHitAt(Vec2 screenPoint) const {
    if (!blocksPointer || clickThrough) return false;
    const Rect bounds = ScreenBounds();
    // The bounds are an upright box, which is larger than a rotated item, so the point is also
    // taken back into the object's own coordinates and tested there.
    return !bounds.IsEmpty() && bounds.Contains(screenPoint) && area.Contains(ToScreen().Inverse().Point(screenPoint));
}

void Canvas::OnCreated() {
    birth = ++GetSystem<Canvases>().births;
    GetSystem<UiInput>();
    // A nested canvas takes over the space of the one around it.
    if (const auto outer = Outer()) SetSpace(outer->GetSpace());
    // Without a UiRect of its own the canvas gets one that stretches over its whole surroundings.
    // LayOut relies on there being one.
    if (!GetComponent<UiRect>()) Owner().AddComponent<UiRect>()->SetAnchors(Vec2{0}, Vec2{1});
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    GetSystem<Canvases>().live.emplace_back(this);
}

void Canvas::OnDisabled() {
    Drawable::OnDisabled();
    std::erase(GetSystem<Canvases>().live, Ref<Canvas>(this));
}

// Starts at the parent, since a search from its own object would find this canvas itself.
Ref<Canvas> Canvas::Outer() const {
    const auto parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::LayOut() {
    const auto outer = Outer();
    // A canvas inside a live one is left to the layout of that outer canvas.
    if (!outer || !outer->IsLive()) GetComponent<UiRect>()->LayOut();
}

void Canvas::CollectItems(std::vector<UiItem>& items) const {
    UiItem inherited{.tint = GetColor()};
    if (GetSpace() == Space::World) inherited.view = Camera::MainView();
    // Groups above the canvas still fade it. The loop starts at the parent because Collect applies
    // the group on the canvas's own object, which would otherwise count twice.
    for (auto above = Owner().Parent(); above; above = above->Parent()) ApplyGroup(*above, inherited);
    Collect(Owner(), inherited, items);
}

void Canvas::Collect(SceneObject& object, UiItem item, std::vector<UiItem>& items) const {
    const auto rect = object.GetComponent<UiRect>();
    if (rect) item.area = rect->Area();
    ApplyGroup(object, item);
    const bool handles = HandlesPointers(object);
    if (const auto control = handles ? object.GetComponent<Control>() : nullptr) ApplyLook(*control, item);

    const auto graphic = object.GetComponent<UiGraphic>();
    // These three are set anew for each object, while tint, clip, squeeze and click-through carry
    // on downward. An object with neither graphic nor handler gets no item but still passes those
    // on.
    item.object = object;
    item.graphic = graphic && graphic->IsLive() ? graphic : nullptr;
    item.blocksPointer = handles || (item.graphic && graphic->BlocksPointer());
    if (item.graphic || handles) items.push_back(item);

    // Comes after the push, so a clipping rectangle cuts what is below it but not its own graphic.
    if (rect && rect->Clips()) item.clip = item.clip ? item.clip->Intersection(rect->Bounds()) : rect->Bounds();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActive() && !child.GetComponent<Canvas>()) Collect(child, item, items);
    }
}

void Canvas::Draw(Painter& painter) {
    drawn.clear();
    CollectItems(drawn);
    const Affine drawOffset = Affine::From(GetTransform().DrawPosition() - GetTransform().Position());
    for (const UiItem& item : drawn) {
        if (!item.graphic || item.tint.a <= 0 || (item.clip && !item.IsVisible())) continue;
        UiGraphic& graphic = *item.graphic;
        graphic.looksDisabled = item.looksDisabled;
        const auto own =
            item.looksDisabled ? graphic.disabledColor.value_or(graphic.color * DISABLED_TINT) : graphic.color;

        if (item.clip) {
            // The clip is in the canvas's space, so it is pushed before the item's own transform
            // is set. It leaves out the squeeze: a pressed control shrinks while its clip stands
            // still.
            painter.SetTransform(drawOffset);
            painter.PushClip(*item.clip);
        }
        // Read from right to left: from the object to the canvas, then the squeeze, then the draw
        // offset.
        painter.SetTransform(drawOffset * item.squeeze * graphic.GetTransform().Matrix());
        painter.SetTint(item.tint * own);
        painter.SetBlend(GetBlend());
        Log::Guard([&] { graphic.Draw(painter, item.area); });
        if (item.clip) painter.PopClip();
    }
}

void Canvas::CollectTexts(std::vector<std::string>& texts) const {
    std::vector<UiItem> items;
    CollectItems(items);
    for (const UiItem& item : items)
        if (item.graphic && item.IsVisible())
            if (const auto text = item.graphic->ReadableText(); !text.empty()) texts.emplace_back(text);
}

Canvases::Canvases() {
    // A scene arrives after its frame's layout, and may be pressed or captured before the next.
    Scenes::Loaded().Add(this, [this](Scene&, LoadMode) { LayOut(); });
}

void Canvases::LayOut() {
    for (const auto& canvas : live) canvas->LayOut();
}

// ObjectAt calls this too, so it also ends the life of a span obtained earlier.
std::span<const UiItem> Canvases::Items() {
    // Greater depth sorts first and so ends up further back. Birth settles the remaining ties,
    // because this sort does not keep equal elements in order.
    std::ranges::sort(live, {}, [](const Ref<Canvas>& canvas) {
        return std::tuple(canvas->GetSpace(), canvas->GetSortingLayer(), canvas->Order(),
                          -canvas->GetTransform().Depth(), canvas->birth);
    });
    items.clear();
    for (const auto& canvas : live) canvas->CollectItems(items);
    return items;
}

Ref<SceneObject> Canvases::ObjectAt(Vec2 screenPoint) {
    for (const UiItem& item : Items() | std::views::reverse)
        if (item.IsHitAt(screenPoint)) return item.object;
    return nullptr;
}

}  // namespace Engine
