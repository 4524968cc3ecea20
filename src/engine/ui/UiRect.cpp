/*
 * Turns anchors, margin, own size and pivot into a rectangle around the object's Transform, and
 * keeps the two in step down the tree. LayOut repeats LayOutOnce until nothing was fitted anew or
 * the passes run out. A pass places this rectangle, lets an enabled Layout arrange it, goes down
 * to the children and fits to content last, so a new size is placed in the next pass. A cell given
 * through Assign overrides anchors and own size until LayOutChildren drops it.
 */
#include "engine/ui/UiRect.h"

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"

namespace Engine {

constexpr auto EnumNames(UiRect::Fit) {
    using enum UiRect::Fit;
    return std::to_array<Named<UiRect::Fit>>({{"None", None}, {"Width", Width}, {"Height", Height}, {"Both", Both}});
}

namespace {

/// Content that fits around content settles one level a pass.
constexpr int MOST_PASSES = 6;

/// The anchors that content can ask for by name. The pivot goes to their middle.
struct NamedAnchors {
    std::string_view name;
    Rect span;

    static NamedAnchors FromContent(const Node& node) {
        static const NamedAnchors all[] = {
            {"TopLeft", {{0, 1}, {0, 1}}},
            {"Top", {{0.5f, 1}, {0.5f, 1}}},
            {"TopRight", {{1, 1}, {1, 1}}},
            {"Left", {{0, 0.5f}, {0, 0.5f}}},
            {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
            {"Right", {{1, 0.5f}, {1, 0.5f}}},
            {"BottomLeft", {{0, 0}, {0, 0}}},
            {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
            {"BottomRight", {{1, 0}, {1, 0}}},
            {"TopEdge", {{0, 1}, {1, 1}}},
            {"BottomEdge", {{0, 0}, {1, 0}}},
            {"LeftEdge", {{0, 0}, {0, 1}}},
            {"RightEdge", {{1, 0}, {1, 1}}},
            {"Across", {{0, 0.5f}, {1, 0.5f}}},
            {"Upright", {{0.5f, 0}, {0.5f, 1}}},
            {"Fill", {{0, 0}, {1, 1}}},
        };
        // A list gives the span directly and has no name. A word must match the table exactly, or
        // loading fails at this node.
        if (node.IsList()) return {"", Fields::Parse<Rect>(node)};
        for (const auto& anchors : all)
            if (anchors.name == node.Text()) return anchors;
        node.Fail("unknown anchor '" + node.Text() + "'");
    }
};

}  // namespace

Insets Insets::FromContent(const Node& node) {
    if (node.IsScalar()) {
        const auto all = Fields::Parse<float>(node);
        return {all, all, all, all};
    }
    const auto [left, top, right, bottom] = Fields::Parse<std::array<float, 4>>(node);
    return {left, top, right, bottom};
}

Rect UiRect::AreaOf(const SceneObject& object) {
    const auto rect = object.GetComponentInParent<UiRect>();
    return rect ? rect->Area() : Rect{};
}

void UiRect::Describe(Fields& fields) {
    std::optional<NamedAnchors> anchors;
    fields("anchor", anchors);
    if (anchors) {
        anchorMin = anchors->span.min;
        anchorMax = anchors->span.max;
        pivot = anchors->span.Center();
    }
    // Read after the anchor has set the pivot, so a pivot in the content has the last word.
    // "TopEdge" alone gives (0.5, 1).
    fields("pivot", pivot)("size", ownSize)("margin", margin)("fit", fit)("clip", clip);
    fields("grow", grow)("ignoreLayout", ignoreLayout);
}

Rect UiRect::Area() const {
    // A negative own size insets a stretched rectangle: a span 300 wide with -40 gives 260, which
    // a pivot of 0.5 spreads from -130 to 130. Sums below zero count as 0.
    const Vec2 size = glm::max(assigned ? assigned->Size() : AnchorSpan().Size() + ownSize, 0.0f);
    return {-size * pivot, size * (1.0f - pivot)};
}

Rect UiRect::Bounds() const {
    return GetTransform().Matrix().Bounds(Area());
}

Vec2 UiRect::AnchoredPosition() const {
    return GetTransform().LocalPosition() - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    GetTransform().SetLocalPosition(anchorPoint + value);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowAnchors();
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    FollowAnchors();
}

void UiRect::SetMargin(const Insets& value) {
    margin = value;
    FollowAnchors();
}

void UiRect::OnCreated() {
    // anchorPoint is still zero here, so the whole local position counts as offset, and
    // FollowAnchors adds the anchors' point to it.
    parentArea = ParentArea();
    FollowAnchors();
}

void UiRect::LayOut() {
    parentArea = ParentArea();
    for (int pass = 0; pass < MOST_PASSES; ++pass)
        if (!LayOutOnce()) break;
}

bool UiRect::LayOutOnce() {
    FollowAnchors();
    const auto layout = GetComponent<Layout>();
    const bool arranged = layout && layout->IsEnabled();
    if (arranged) layout->Arrange(Area());
    const bool childRefitted = LayOutChildren(Owner(), Area(), arranged);
    // FitToContent stands on the left so that it runs even when a child was refitted.
    return FitToContent() || childRefitted;
}

bool UiRect::LayOutChildren(SceneObject& object, const Rect& area, bool arranged) {
    bool refitted = false;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActiveSelf()) continue;
        if (const auto rect = child.GetComponent<UiRect>()) {
            // Without this, a child would stay in its old cell after the layout was disabled or
            // the child opted out.
            if (!arranged || rect->ignoreLayout) rect->assigned.reset();
            rect->parentArea = area;
            refitted |= rect->LayOutOnce();
        } else {
            refitted |= LayOutChildren(child, area, false);
        }
    }
    return refitted;
}

bool UiRect::FitToContent() {
    if (fit == Fit::None) return false;
    const auto content = GetComponent<UiContent>();
    if (!content) return false;

    // Only Height measures against the present width, so that text can wrap in it; otherwise the
    // width follows the content.
    const Vec2 wanted = content->PreferredSize(fit == Fit::Height ? std::optional(Size().x) : std::nullopt);
    const Vec2 before = ownSize;
    if (fit != Fit::Height) ownSize.x = wanted.x;
    if (fit != Fit::Width) ownSize.y = wanted.y;
    return ownSize != before;
}

Rect UiRect::ParentArea() const {
    if (const auto parent = Owner().Parent())
        if (const auto rect = parent->GetComponentInParent<UiRect>()) return rect->Area();
    const auto canvas = Owner().GetComponentInParent<Canvas>();
    return canvas && canvas->GetSpace() == Space::Screen ? Rect{Vec2{0}, Screen::Size()} : Rect{};
}

Rect UiRect::AnchorSpan() const {
    // A parent from -200 to 200 with margins of 10 left and 30 right leaves -190 to 170; anchors 0
    // and 0.5 then span -190 to -10.
    const Rect room = margin.Shrink(parentArea);
    return {room.min + room.Size() * anchorMin, room.min + room.Size() * anchorMax};
}

void UiRect::FollowAnchors() {
    // Taken before anchorPoint changes, or the offset would be lost. With the point at 100 and the
    // object at 120 it is 20, so a point moved to 150 puts the object at 170. In a cell it is
    // zero.
    const Vec2 offset = assigned ? Vec2{0} : AnchoredPosition();
    const Rect span = assigned.value_or(AnchorSpan());
    const Vec2 point = span.min + span.Size() * pivot;
    // The second test matters in a cell: an object moved away by its Transform is put back though
    // the point is the same.
    if (point == anchorPoint && offset == AnchoredPosition()) return;
    anchorPoint = point;
    SetAnchoredPosition(offset);
}

}  // namespace Engine
