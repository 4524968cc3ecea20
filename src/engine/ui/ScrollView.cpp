/*
 * Scrolls by setting the local position of the content inside its parent, which serves as the
 * viewport. Limits gives the allowed positions, and dragging, the wheel, jumps and coasting all
 * end in MoveTo, which leaves a locked axis alone. A drag leaves its measured velocity to Coast,
 * which OnLateFrame runs while no pointer holds the list. Layout has y up, so scrolling right
 * lowers x while scrolling down raises y.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Lengths are layout pixels, and rates are per second.
constexpr float DRAG_THRESHOLD = 10;
constexpr float WHEEL_STEP = 72;
constexpr float LONGEST_STRETCH = 140;
constexpr float CATCH_SPEED = 200;  ///< A press on a list this fast stops it and clicks nothing.
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.5f;
constexpr float FRICTION_RATE = 3;
constexpr float EDGE_FRICTION_RATE = 30;
constexpr float SPRING_RATE = 14;
constexpr float SAMPLING_RATE = 25;

/// What is left of something that dies away at `rate`.
float Decay(float rate, float dt) {
    // Independent of the frame rate: two steps of dt / 2 multiply to the same factor as one of dt.
    return std::exp(-rate * dt);
}

Vec2 Clamp(Vec2 point, const Rect& limits) {
    return glm::clamp(point, limits.min, limits.max);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields("thumb", thumb)("horizontal", horizontal)("vertical", vertical);
    fields("onDragBegin", onDragBegin)("onDragEnd", onDragEnd);
}

Vec2 ScrollView::Progress() const {
    const Rect limits = Limits();
    const Vec2 travelled{limits.max.x - Position().x, Position().y - limits.min.y};
    return glm::clamp(travelled / glm::max(limits.Size(), REST_DISTANCE), 0.0f, 1.0f);
}

void ScrollView::SetProgress(Vec2 progress) {
    content->LayOut();
    const Rect limits = Limits();
    JumpTo(limits.min + limits.Size() * Vec2{1 - progress.x, progress.y});
}

void ScrollView::Reveal(const UiRect& item) {
    content->LayOut();
    const Rect view = UiRect::AreaOf(Viewport());
    const Rect bounds = Viewport().GetTransform().Matrix().Inverse().Bounds(item.Bounds());
    // With a view from 0 to 300 and an item from 320 to 360, the second term gives a shift of -60;
    // an item already in view gives 0.
    JumpTo(Position() + glm::max(view.min - bounds.min, 0.0f) + glm::min(view.max - bounds.max, 0.0f));
}

void ScrollView::OnLateFrame(float) {
    const float dt = Time::RealDelta();
    // During a drag the velocity is a running average, so one uneven frame does not decide the
    // flick. At 60 frames a second the old value keeps about 66% of the weight.
    if (!dragger)
        Coast(dt);
    else if (dt > 0)
        velocity = Lerp((Position() - lastPosition) / dt, velocity, Decay(SAMPLING_RATE, dt));
    lastPosition = Position();
    if (thumb) PlaceThumb();
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 travel = (pointer.position - pointer.pressPosition) * Axes();
    // Travel along a locked axis does not count, which leaves a sideways swipe over a vertical
    // list to a handler above.
    return !dragger && (glm::length(travel) > DRAG_THRESHOLD || glm::length(velocity) > CATCH_SPEED);
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    dragger = pointer.id;
    // Taken from where the press began, so the first OnDrag also makes up the distance travelled
    // before the drag was accepted.
    grip = Position() - Pointer{.position = pointer.pressPosition}.PositionIn(Viewport());
    lastPosition = Position();
    StopMovement();
    onDragBegin.Raise();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 wanted = pointer.PositionIn(Viewport()) + grip;
    const Vec2 allowed = Clamp(wanted, Limits());
    const Vec2 pull = wanted - allowed;
    // Past a limit the content follows at half the pull at first and stays short of 140 pixels: a
    // pull of 280 gives 280 * 140 / 560 = 70.
    MoveTo(allowed + pull * LONGEST_STRETCH / (glm::abs(pull) + 2 * LONGEST_STRETCH));
}

void ScrollView::OnDragEnd(const Pointer&) {
    dragger.reset();
    onDragEnd.Raise();
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (Limits().Size() * Axes() == Vec2{0}) return false;
    // Most mice have one wheel, so it also moves a list that only goes sideways.
    const Vec2 push = vertical ? -notches : Vec2{notches.y - notches.x, 0};
    JumpTo(Position() + push * WHEEL_STEP);
    return true;
}

SceneObject& ScrollView::Viewport() const {
    return *content->Owner().Parent();
}

Rect ScrollView::Limits() const {
    const Rect view = UiRect::AreaOf(Viewport());
    const Rect extent = Affine::From(Vec2{0}, 0, content->GetTransform().LocalScale()).Bounds(content->Area());
    // Content of height 1000 in a view of 400 has a range of 600. Content that fits has 0, so both
    // limits meet and it rests at the top-left.
    const Vec2 range = glm::max(extent.Size() - view.Size(), 0.0f);
    const Vec2 start{view.min.x - extent.min.x, view.max.y - extent.max.y};
    return {start - Vec2{range.x, 0}, start + Vec2{0, range.y}};
}

Vec2 ScrollView::Position() const {
    return content->GetTransform().LocalPosition();
}

Vec2 ScrollView::Overshoot() const {
    // A locked axis must not count: MoveTo cannot correct it, so Coast would find no rest.
    return (Position() - Clamp(Position(), Limits())) * Axes();
}

void ScrollView::MoveTo(Vec2 position) {
    content->GetTransform().SetLocalPosition(
        {horizontal ? position.x : Position().x, vertical ? position.y : Position().y});
}

void ScrollView::JumpTo(Vec2 position) {
    StopMovement();
    MoveTo(Clamp(position, Limits()));
}

void ScrollView::Coast(float dt) {
    if (velocity == Vec2{0} && Overshoot() == Vec2{0}) return;
    content->LayOut();  // It may have been filled and scrolled in this very frame.

    const Vec2 overshoot = Overshoot();
    // The shrunken stretch replaces the old overshoot, as it is added to the clamped position
    // below. Under half a pixel it becomes zero, which lands the content on the limit.
    const Vec2 stretch = glm::length(overshoot) > REST_DISTANCE ? overshoot * Decay(SPRING_RATE, dt) : Vec2{0};
    for (const int axis : {0, 1})
        velocity[axis] *= Decay(overshoot[axis] == 0 ? FRICTION_RATE : EDGE_FRICTION_RATE, dt);
    if (glm::length(velocity) < REST_SPEED) StopMovement();
    MoveTo(Clamp(Position(), Limits()) + stretch + velocity * dt);
}

void ScrollView::PlaceThumb() {
    const int axis = vertical ? 1 : 0;
    const float range = Limits().Size()[axis];
    thumb->Owner().SetActive(range > REST_DISTANCE);
    if (range <= REST_DISTANCE) return;

    // The thumb spans the share in view: a range of 600 and a view of 400 hide 0.6, so it takes
    // 0.4 of the track, from 0.6 to 1 at the top of a vertical list.
    const float hidden = range / (range + UiRect::AreaOf(Viewport()).Size()[axis]);
    Vec2 min = thumb->AnchorMin(), max = thumb->AnchorMax();
    min[axis] = hidden * (vertical ? 1 - Progress().y : Progress().x);
    max[axis] = min[axis] + 1 - hidden;
    thumb->SetAnchors(min, max);
}

}  // namespace Engine
