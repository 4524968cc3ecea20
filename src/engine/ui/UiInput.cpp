/*
 * Turns the frame's pointer events into calls on the PointerHandlers of scene objects. Each
 * pointer has a Track with what it hovers, what it pressed, who was told of the press and who
 * drags. Deliver updates the hover first, because Press takes its target from there; moves may
 * then start a drag, and Release ends the press. Handlers may destroy objects or switch input off,
 * so references are checked again after calls.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachHandler(SceneObject& object, Visit visit) {
    object.Notify([&](Component& component) {
        if (auto* handler = dynamic_cast<PointerHandler*>(&component); handler && component.IsLive()) visit(*handler);
    });
}

/// The first handler at or above `object` that `accepts`.
template <class Accepts>
Ref<PointerHandler> Offer(Ref<SceneObject> object, Accepts accepts) {
    Ref<PointerHandler> taker;
    // The object is tested again after its handlers ran, since one of them may have destroyed it.
    for (; object && !taker; object = object ? object->Parent() : nullptr)
        ForEachHandler(*object, [&](PointerHandler& handler) {
            // The visit goes on after a match, so this keeps the first taker and spares later
            // handlers the question.
            if (!taker && accepts(handler)) taker = handler;
        });
    return taker;
}

void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*hook)(const Pointer&), const Pointer& pointer) {
    if (handler) Log::Guard([&] { (*handler.*hook)(pointer); });
}

Ref<SceneObject> UsableReceiverAt(Vec2 position) {
    const auto receiver = PointerReceiver(GetSystem<Canvases>().ObjectAt(position));
    // A receiver in a switched-off group yields null rather than something behind it, so the press
    // stops there.
    return receiver && UiGroup::AllowsUseOf(*receiver) ? receiver : nullptr;
}

}  // namespace

Vec2 Pointer::PositionIn(const SceneObject& object) const {
    const auto canvas = object.GetComponentInParent<Canvas>();
    // A canvas in world space is seen through the camera, so its view must be undone along with
    // the object's transform.
    const Affine view = canvas && canvas->GetSpace() == Space::World ? Camera::MainView() : Affine{};
    return (view * object.GetTransform().Matrix()).Inverse().Point(position);
}

bool HandlesPointers(SceneObject& object) {
    bool found = false;
    ForEachHandler(object, [&](PointerHandler&) { found = true; });
    return found;
}

Ref<SceneObject> PointerReceiver(Ref<SceneObject> object) {
    while (object && !HandlesPointers(*object)) object = object->Parent();
    return object;
}

UiInput::UiInput() {
    GetSystem<Input>();
}

void UiInput::OnDeliver() {
    const Input& input = GetSystem<Input>();
    for (Track& track : tracks) {
        // A press whose object was destroyed or deactivated ends here without a click, even if the
        // pointer sends no event.
        if (!enabled || !track.pressed || !track.pressed->IsActive()) Release(track, false);
        if (!enabled) Hover(track, nullptr);
    }
    // A click may switch input off, which must hold for the rest of this frame's events.
    for (const PointerEvent& event : input.PointerEvents()) {
        if (enabled)
            Deliver(event);
        else
            Release(TrackOf(event.id), false);
    }
    if (enabled && input.Wheel() != Vec2{0}) DeliverWheel(input.MousePosition(), input.Wheel());
    // Tracks are removed only here, after delivery, because Deliver works on a reference into the
    // vector.
    std::erase_if(tracks, [](const Track& track) { return !track.hovered && track.holders.empty(); });
}

void UiInput::Deliver(const PointerEvent& event) {
    Track& track = TrackOf(event.id);
    // A finger may come down far from its last position, so a press starts with no movement.
    track.pointer.delta = event.phase == PointerPhase::Down ? Vec2{0} : event.position - track.pointer.position;
    track.pointer.position = event.position;
    Hover(track, UsableReceiverAt(event.position));

    switch (event.phase) {
        case PointerPhase::Down:
            onPress.Raise(track.hovered);
            Press(track);
            break;
        case PointerPhase::Move:
            // Offered again on each move until a handler accepts, such as a list once the travel
            // passes its threshold. The new dragger gets its first OnDrag in the same event.
            if (!track.dragger) OfferDrag(track);
            Tell(track.dragger, &PointerHandler::OnDrag, track.pointer);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            // A click needs the pointer to come up over the object it pressed, with the press not
            // taken by a dragger above. A cancel gives no click.
            Release(track, event.phase == PointerPhase::Up && track.mayClick && track.hovered == track.pressed);
            if (event.id != MousePointer) Hover(track, nullptr);
            break;
    }
}

void UiInput::DeliverWheel(Vec2 position, Vec2 notches) {
    Offer(UsableReceiverAt(position), [&](PointerHandler& handler) { return handler.OnWheel(notches); });
}

UiInput::Track& UiInput::TrackOf(int id) {
    const auto found = std::ranges::find(tracks, id, [](const Track& track) { return track.pointer.id; });
    // Adding a track may move the others, so a reference obtained earlier must not be used after a
    // call with a new id.
    return found != tracks.end() ? *found : tracks.emplace_back(Track{.pointer = {.id = id}});
}

void UiInput::Hover(Track& track, Ref<SceneObject> object) {
    if (object == track.hovered) return;
    if (const auto left = std::exchange(track.hovered, object))
        ForEachHandler(*left, [&](PointerHandler& handler) { handler.OnPointerExit(track.pointer); });
    if (object) ForEachHandler(*object, [&](PointerHandler& handler) { handler.OnPointerEnter(track.pointer); });
}

void UiInput::Press(Track& track) {
    if (!track.hovered) return;
    track.pointer.pressPosition = track.pointer.position;
    track.pressed = track.hovered;
    track.mayClick = true;
    ForEachHandler(*track.pressed, [&](PointerHandler& handler) {
        track.holders.emplace_back(handler);
        handler.OnPointerDown(track.pointer);
    });
    // Asked at once, so that a slider reacts to the press itself and a fast list is caught without
    // any travel.
    OfferDrag(track);
}

void UiInput::OfferDrag(Track& track) {
    track.dragger = Offer(track.pressed, [&](PointerHandler& handler) { return handler.WantsDrag(track.pointer); });
    if (!track.dragger) return;
    // A dragger that was not told of the press sits above the pressed object. Moving a finger 12
    // pixels on a button in a list thus cancels the button's click, yet the button stays a holder
    // and still gets its OnPointerUp.
    if (std::ranges::find(track.holders, track.dragger) == track.holders.end()) {
        track.mayClick = false;
        track.pressed = track.dragger.As<Component>()->Owner();  // A long list may recycle the row that was pressed.
        for (const auto& holder : track.holders) Tell(holder, &PointerHandler::OnPressTaken, track.pointer);
    }
    Tell(track.dragger, &PointerHandler::OnDragBegin, track.pointer);
}

void UiInput::Release(Track& track, bool click) {
    // Handlers hear of the up, then the end of the drag, then the click; the track forgets them
    // afterwards, because these calls still need its references.
    for (const auto& holder : track.holders) Tell(holder, &PointerHandler::OnPointerUp, track.pointer);
    Tell(track.dragger, &PointerHandler::OnDragEnd, track.pointer);
    if (click && track.pressed)
        ForEachHandler(*track.pressed, [&](PointerHandler& handler) { handler.OnClick(track.pointer); });
    track.holders.clear();
    track.pressed = nullptr;
    track.dragger = nullptr;
}

}  // namespace Engine
