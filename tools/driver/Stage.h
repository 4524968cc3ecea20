#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/weapons/WeaponType.h"

#include "Words.h"

/// Starts stages as their menus would, and tells what is on the running one.
namespace Driver::Stage {

/// `test`, `story CHAPTER STAGE` or `tower FLOOR`: writes the stage's parameters with the selected hero's saved
/// loadout, loads the stage scene without any menu's gate and runs frames until the hero has spawned. While the game
/// has no hero template for the loadout, until play has started without one.
void Start(Words& words);

/// `hero ID [WEAPON]`: selects that hero in the player's records, unlocking it first as buying it would, and with a
/// kind of weapon (Sword, Spear, Claw, TSwords) unlocks and equips it as the weapon page does. The next `stage` starts
/// with that loadout, which carries the hero's other weapon too once it may be used.
void Select(Words& words);
/// What `select` does, for a hero id and the name of a kind of weapon, which may be empty.
void Choose(int heroId, const std::string& weapon);
/// The kind of weapon of that name, which the hero must be able to use.
WeaponType UsableWeapon(int heroId, const std::string& name);

/// The player's hero as JSON, or null outside a stage.
nlohmann::ordered_json Hero();

/// Listens for the end of the running stage, however it was started; each frame calls it.
void WatchVerdict();
/// Whether the player won the running stage, once it is decided; nothing before then and outside a stage.
std::optional<bool> Verdict();
/// The stars of the running story stage, once it is won.
std::optional<int> Stars();

}  // namespace Driver::Stage
