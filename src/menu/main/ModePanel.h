#pragma once

#include "engine/content/EnumNames.h"

/// The full-screen panel of the menu that is open; `None` is the main page.
enum class ModePanel { None, Story, Tower, Character, Inventory, ShopItem, GearInventory, GearChest, PvP };

constexpr auto EnumNames(ModePanel) {
    using enum ModePanel;
    return std::to_array<Engine::Named<ModePanel>>({
        {"None", None},
        {"Story", Story},
        {"Tower", Tower},
        {"Character", Character},
        {"Inventory", Inventory},
        {"ShopItem", ShopItem},
        {"GearInventory", GearInventory},
        {"GearChest", GearChest},
        {"PvP", PvP},
    });
}
