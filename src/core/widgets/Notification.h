#pragma once

#include "core/events/NotifyEvents.h"
#include "engine/scene/Component.h"

namespace XLQ::Notification {

/// The red dot of a menu button: it shows while the feature behind the button has something to claim or do. Put it
/// on the button, with the dot as a child: `Notification: {notifyType: DailyQuest, notifyDot: Dot}`. It tests again
/// each time it is shown, on every `UpdateDotNotifyEvent`, and on each `NotifyEvent` of its own kind.
class Notification final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateNotiStatus(const UpdateDotNotifyEvent& = {});
    bool IsAvailableToNoti() const;
    Engine::SceneObject& DotObject() const { return *notifyDot; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Handler(const NotifyEvent& event);

    NotifyType notifyType = NotifyType::VideoReward;
    Engine::Ref<Engine::SceneObject> notifyDot;
};

}  // namespace XLQ::Notification
