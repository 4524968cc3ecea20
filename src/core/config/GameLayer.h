/*
 * Keeps layer numbers and names in one place and puts objects on the layer of their side. Bodies
 * and attackers are kept apart, so each side takes two numbers: an ally's body goes on 10 and its
 * hit box on 11, an enemy's on 12 and 13.
 */
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// The physics layers of the two sides, and the names of the drawing layers.
namespace GameLayer {

inline constexpr int ALLY_COL_LAYER_ID = 10;
inline constexpr int ALLY_ATTACKER_LAYER_ID = 11;
inline constexpr int ENEMY_COL_LAYER_ID = 12;
inline constexpr int ENEMY_ATTACKER_LAYER_ID = 13;

inline constexpr std::string_view GAMEPLAY = "Gameplay";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view OVERLAY = "Overlay";
inline constexpr std::string_view EFFECT = "Effect";

inline void SetBodyLayerIdBaseOnTeam(Engine::SceneObject& body, bool isAlly) {
    body.SetLayer(isAlly ? ALLY_COL_LAYER_ID : ENEMY_COL_LAYER_ID);
}

inline void SetAttackerLayerIdBaseOnTeam(Engine::SceneObject& hitBox, bool isAlly) {
    hitBox.SetLayer(isAlly ? ALLY_ATTACKER_LAYER_ID : ENEMY_ATTACKER_LAYER_ID);
}

}  // namespace GameLayer
