#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

class Node;

/// Room kept free inside the edges of a rectangle. Authored as [left, top, right, bottom], or one number for all.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets FromContent(const Node& node);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// A component that knows how much room it needs, so that its UiRect can fit it.
class UiContent {
public:
    /// `width` is the room there is, or nothing when the width is free to follow the content.
    virtual Vec2 PreferredSize(std::optional<float> width) const = 0;

protected:
    ~UiContent() = default;
};

/// The rectangle of a UI object, in layout pixels with y up.
///
/// Two anchors mark a point or a span of the parent's rectangle, in fractions from its bottom-left. The object's
/// Transform stands at the pivot and is carried along as the anchors move, so it can be moved, turned and scaled
/// like any other; the authored `position` is the offset from the anchors. An object without a UiRect shares the
/// rectangle of its parent.
class UiRect final : public Component {
public:
    enum class Fit { None, Width, Height, Both };

    /// The rectangle that `object` has or shares, in its own coordinates.
    static Rect AreaOf(const SceneObject& object);

    void Describe(Fields& fields) override;

    /// In the object's own coordinates, the pivot at the origin.
    Rect Area() const;
    Vec2 Size() const { return Area().Size(); }
    /// Upright bounds in the canvas's space: logical screen coordinates, or the world.
    Rect Bounds() const;

    /// The size beyond the span of the anchors; where they meet, simply the size.
    Vec2 OwnSize() const { return ownSize; }
    void SetOwnSize(Vec2 value) { ownSize = value; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Taken off the parent's rectangle before the anchors are placed in it.
    const Insets& Margin() const { return margin; }
    void SetMargin(const Insets& value);

    /// Whether what lies below it is cut off at its edges, for the eye and for pointers.
    bool Clips() const { return clip; }
    /// Its share of the room that a row or column has left over.
    float Grow() const { return grow; }
    bool IgnoresLayout() const { return ignoreLayout; }

    /// For layouts: puts it at `cell` of the parent's rectangle, whatever its anchors and position say.
    void Assign(const Rect& cell) { assigned = cell; }
    /// Brings this rectangle and all below it up to date. Every frame ends with this; call it to read sizes sooner.
    void LayOut();

private:
    void OnCreated() override;

    /// One pass down the tree. These return whether a rectangle was fitted anew, which calls for another pass.
    static bool LayOutChildren(SceneObject& object, const Rect& area, bool arranged);
    bool LayOutOnce();
    bool FitToContent();

    Rect ParentArea() const;
    Rect AnchorSpan() const;
    void FollowAnchors();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, ownSize{0};
    Insets margin;
    Fit fit = Fit::None;
    float grow = 0;
    bool clip = false, ignoreLayout = false;

    Rect parentArea;
    std::optional<Rect> assigned;
    Vec2 anchorPoint{0};  ///< The part of the local position that comes from the anchors.
};

}  // namespace Engine
