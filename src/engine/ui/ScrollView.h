#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// Moves its content within the content's parent, which should clip: by drag, by wheel, and by coasting after a
/// flick, all in real time. It takes over a drag that began on a button. Content pulled past its end springs back.
class ScrollView final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    Ref<UiRect> Content() const { return content; }
    /// How far it has scrolled: (0, 0) shows the content's top-left and (1, 1) its bottom-right.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress);
    /// Scrolls no further than it takes to show `item`, which lies in the content.
    void Reveal(const UiRect& item);

    /// Layout pixels a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2{0}; }
    bool IsDragging() const { return dragger.has_value(); }

    Event<> onDragBegin, onDragEnd;

private:
    void OnDisabled() override { StopMovement(); }
    void OnLateFrame(float) override;
    bool WantsDrag(const Pointer& pointer) const override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

    SceneObject& Viewport() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// The content's local positions that leave no gap at an edge.
    Rect Limits() const;
    Vec2 Position() const;
    Vec2 Overshoot() const;
    void MoveTo(Vec2 position);
    void JumpTo(Vec2 position);
    void Coast(float dt);
    void PlaceThumb();

    Ref<UiRect> content;
    Ref<UiRect> thumb;  ///< Optional; its anchors show the part in view.
    bool horizontal = false, vertical = true;

    std::optional<int> dragger;
    Vec2 grip{0};  ///< From the dragging pointer to the content.
    Vec2 lastPosition{0}, velocity{0};
};

}  // namespace Engine
