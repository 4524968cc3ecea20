#pragma once

#include "engine/scene/Component.h"

namespace XLQ::Common {

/// Switches its object off some time after each activation, which gives a pooled effect back to its pool.
class TimedAutoDisable final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void DisableObject();

private:
    void OnEnabled() override;

    float timeLife = -1;  ///< Seconds; 0 or less is never.
};

}  // namespace XLQ::Common
