/*
 * Reports which texts and buttons are on screen and where an object could be pressed, by applying
 * the same receiver and group rules as real input. The public functions lay out the canvases, then
 * walk their items; Aim judges a single item and BestOf picks among several matches. Nothing is
 * pressed here: the caller gets a point or the problem that stands in the way.
 */
#include "engine/ui/UiProbe.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiInput.h"

namespace Engine::UiProbe {
namespace {

using Items = std::span<const UiItem>;

Items CurrentItems() {
    auto& canvases = GetSystem<Canvases>();
    // Laid out first, so that the items reflect changes made since the last layout.
    canvases.LayOut();
    return canvases.Items();
}

std::string_view TextOf(const UiItem& item) {
    return item.graphic ? item.graphic->ReadableText() : std::string_view{};
}

bool HasPath(const SceneObject& object, std::string_view ending) {
    // The added slashes make names match whole: "Play" finds "Menu/Play" but not "Menu/Display".
    return ("/" + object.Path()).ends_with("/" + std::string(ending));
}

/// An object that handles pointers shows where it is through its children, even if it draws nothing itself.
bool IsShown(const UiItem& item) {
    UiItem shape = item;
    if (HandlesPointers(*item.object)) shape.graphic = nullptr;
    return shape.IsVisible();
}

/// What would take a press at `point` away from `item`, which is one of `items`.
Ref<SceneObject> CoverAt(Vec2 point, const UiItem& item, Items items) {
    for (const UiItem& other : items | std::views::reverse) {
        // The walk runs from the last item, on top, down to this one, so things beneath it cannot
        // cover it. The test compares addresses, which is why the item must come from the span and
        // not be a copy.
        if (&other == &item) break;
        if (!other.IsHitAt(point)) continue;
        const auto receiver = PointerReceiver(other.object);
        // A label on a button does not cover it, since both lead to the same receiver. Where
        // nothing handles the press, an object inside the item counts as part of it.
        const bool same = receiver ? receiver == PointerReceiver(item.object) : other.object->IsWithin(*item.object);
        // The topmost hit decides alone, as it would for a real press.
        return same ? nullptr : other.object;
    }
    return nullptr;
}

bool IsDisabled(const UiItem& item) {
    const auto receiver = PointerReceiver(item.object);
    const auto control = receiver ? receiver->GetComponent<Control>() : nullptr;
    return item.clickThrough || !UiGroup::AllowsUseOf(*item.object) || (control && !control->IsInteractable());
}

Target Aim(const UiItem& item, Items items) {
    const std::string path = item.object->Path();
    if (!IsShown(item)) return {Obstacle::Hidden, {}, path, "is hidden"};

    static const Vec2 spots[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.05f, 0.05f}};
    const Rect bounds = item.ScreenBounds();
    Ref<SceneObject> cover;
    // The centre is tried first, then points towards the sides and a corner, so a partly covered
    // item can still be pressed. With bounds from 100 to 300 across, the second spot lies at 140.
    for (const Vec2 spot : spots) {
        const Vec2 point = bounds.min + bounds.Size() * spot;
        cover = CoverAt(point, item, items);
        if (cover) continue;
        if (IsDisabled(item)) return {Obstacle::Disabled, point, path, "is disabled"};
        if (!GetSystem<UiInput>().IsEnabled()) return {Obstacle::InputOff, point, path, "is disabled: input is off"};
        return {Obstacle::None, point, path, ""};
    }
    // Reached only when all spots were covered, so the cover from the last one is set.
    return {Obstacle::Covered, bounds.Center(), path, "is covered by " + cover->Path()};
}

template <class Matches>
Target BestOf(Items items, Matches matches) {
    Target best{.problem = "was not found"};
    // On a tie the later item wins, which is the one drawn further on top.
    for (const UiItem& item : items)
        if (matches(item))
            if (Target target = Aim(item, items); target.obstacle >= best.obstacle) best = std::move(target);
    return best;
}

/// Looks among the objects that no canvas lists, because they are switched off.
Ref<SceneObject> FindInactive(std::string_view textOrPath) {
    for (const auto& root : Scenes::Roots())
        for (const auto& transform : root->GetComponentsInChildren<Transform>(true)) {
            // Inactive objects are sought through the scene tree, and the first match in its order
            // is returned.
            SceneObject& object = transform->Owner();
            if (object.IsActive()) continue;
            const auto graphic = object.GetComponent<UiGraphic>();
            if (HasPath(object, textOrPath) || (graphic && graphic->ReadableText() == textOrPath)) return object;
        }
    return nullptr;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiItem& item : CurrentItems())
        if (item.IsVisible() && !TextOf(item).empty()) texts.emplace_back(TextOf(item));
    return texts;
}

std::vector<std::string> VisibleButtons() {
    std::vector<std::string> paths;
    const Items items = CurrentItems();
    // The path is that of the object holding the Control; an item without one, such as a label on
    // a button, is passed over.
    for (const UiItem& item : items)
        if (item.object->GetComponent<Control>())
            if (Target target = Aim(item, items); target.obstacle > Obstacle::Covered) paths.push_back(target.path);
    return paths;
}

Target Find(std::string_view textOrPath) {
    const Items items = CurrentItems();
    const auto isMissing = [](const Target& target) { return target.obstacle == Obstacle::Missing; };

    // A text outranks an object that happens to be named the same.
    Target found = BestOf(items, [&](const UiItem& item) { return TextOf(item) == textOrPath; });
    // Each wider search runs only if the one before found nothing: exact text, then the end of a
    // path, then part of a text, and last the inactive objects.
    if (isMissing(found)) found = BestOf(items, [&](const UiItem& item) { return HasPath(*item.object, textOrPath); });
    if (isMissing(found))
        found = BestOf(items, [&](const UiItem& item) { return TextOf(item).find(textOrPath) != std::string::npos; });
    if (isMissing(found))
        if (const auto inactive = FindInactive(textOrPath))
            return {Obstacle::Hidden, {}, inactive->Path(), "is hidden"};
    return found;
}

}  // namespace Engine::UiProbe
