#pragma once

#include "engine/scene/Event.h"

namespace Engine {
class Fields;
}

namespace XLQ::Combat {

/// An action that an effect player runs once, `timeTrigger` seconds after its default play.
struct SkeletalAnimEventStruct {
    void Describe(Engine::Fields& fields);

    Engine::Event<> triggerEvent;
    bool isTriggered = false;  ///< Never cleared: each entry fires at most once in the effect's life.
    float timeTrigger = 0;
};

}  // namespace XLQ::Combat
