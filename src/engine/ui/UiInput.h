#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/System.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

struct PointerEvent;

/// Whether a live component of `object` is a PointerHandler.
bool HandlesPointers(SceneObject& object);
/// The object that a press on `object` goes to: the nearest at or above it that handles pointers.
Ref<SceneObject> PointerReceiver(Ref<SceneObject> object);

/// Takes every finger and the mouse to the UI under it, whatever the time scale: `GetSystem<UiInput>()`.
class UiInput final : public System {
public:
    UiInput();

    /// The input switch. While it is off nothing reacts, and presses under way end without a click.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    /// Raised before each press is delivered, with the object that gets it, if any.
    Event<Ref<SceneObject>> onPress;

private:
    struct Track {
        Pointer pointer;
        Ref<SceneObject> hovered, pressed;
        std::vector<Ref<PointerHandler>> holders;  ///< Those that were told of the down.
        Ref<PointerHandler> dragger;
        bool mayClick = false;
    };

    void OnDeliver() override;
    void Deliver(const PointerEvent& event);
    void DeliverWheel(Vec2 position, Vec2 notches);

    Track& TrackOf(int id);
    static void Hover(Track& track, Ref<SceneObject> object);
    static void Press(Track& track);
    static void OfferDrag(Track& track);
    static void Release(Track& track, bool click);

    std::vector<Track> tracks;
    bool enabled = true;
};

}  // namespace Engine
