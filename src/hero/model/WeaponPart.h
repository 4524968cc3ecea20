#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Skeleton;
}

namespace XLQ::Combat {

/// One part of a weapon model: while it is shown, the costume's figure draws `sprite` on its `piece` (the near hand's
/// "weapon" unless said otherwise), in the figure's own drawing order, whatever its clips show there. Hidden, it gives
/// the piece back to the clips.
class WeaponPart final : public Engine::Component {
public:
    /// `sprite`, `piece`.
    void Describe(Engine::Fields& fields) override;

    const std::string& Piece() const { return piece; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Sprite sprite;
    std::string piece = "weapon";
    Engine::Ref<Engine::Skeleton> figure;  ///< The figure it drew on last.
};

}  // namespace XLQ::Combat
