#pragma once

#include "engine/scene/Component.h"

/// The master switch of UI input. While it is off no button, toggle or slider reacts and the back key is not heard;
/// busy covers, effects that must not be tapped through and the end of a stage switch it off for a while.
///
/// It stands for the engine's `UiInput` switch, which exists whether or not this component does, so `Enable` and
/// `SetEnable` work without it; `DisableInTime` needs the one on the persistent managers.
class GameEventSysten final : public Engine::Component {
public:
    /// The one that came alive last; empty before that.
    static Engine::Ref<GameEventSysten> Instance();

    /// Whether UI input is on.
    static bool Enable();
    /// Switches UI input and the back key together.
    static void SetEnable(bool value);

    /// Switches input off now and on again after `time` seconds of game time. A second call before then adds a second
    /// switch-on; the first still comes at its time.
    void DisableInTime(int time);
    void EnableSystem() { SetEnable(true); }

private:
    void OnCreated() override;

    static inline Engine::Ref<GameEventSysten> instance;
};
