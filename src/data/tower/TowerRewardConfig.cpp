/*
 * Computes tower rewards from the floor number alone, with no stored table. The floor's place in
 * its group of five picks the materials, and its height sets the amounts, which are worked out in
 * 64 bits and clamped when a stack is built.
 */
#include "data/tower/TowerRewardConfig.h"

#include <algorithm>
#include <array>
#include <span>

namespace XLQ::Entry::Tower {
namespace {

using Data::AssetStruct;

constexpr std::array GUARDIAN_MATERIALS{7, 9};
constexpr std::array FIRST_MATERIALS{1, 2, 3, 10};
constexpr std::array SECOND_MATERIALS{4, 5, 6, 11};

/// Every tenth floor holds a boss, and the fifth in between a mini-boss.
bool HasGuardian(int floor) {
    // True for boss floors too, so HasBoss is asked only to tell the two apart.
    return floor % 5 == 0;
}

bool HasBoss(int floor) {
    return floor % 10 == 0;
}

std::span<const int> MaterialsOf(int floor) {
    if (HasGuardian(floor)) return GUARDIAN_MATERIALS;
    // Floors 1, 3, 6 and 8 take the first set; 2, 4, 7 and 9 the second.
    return floor % 5 % 2 == 1 ? FIRST_MATERIALS : SECOND_MATERIALS;
}

void AddMaterials(std::vector<AssetStruct>& stacks, int floor, std::int64_t amount) {
    // Each item gets the full amount; it is not shared out.
    for (const int itemId : MaterialsOf(floor))
        stacks.emplace_back(AssetType::Item, itemId, Data::Amounts::Clamp(amount));
}

AssetStruct Currency(int id, std::int64_t amount) {
    return {AssetType::Asset, id, Data::Amounts::Clamp(amount)};
}

}  // namespace

std::vector<AssetStruct> TowerRewardConfig::GetClearReward(int towerLevel) {
    if (towerLevel % 10 < 0) return {};
    std::vector<AssetStruct> rewards;
    // Floor 20 starts from 4 and, as a boss floor, gives 12 of each material; floor 5 starts from
    // the minimum 3 and gives 6.
    std::int64_t materials = std::max(towerLevel / 5, 3);
    if (HasGuardian(towerLevel)) {
        rewards.push_back(Currency(ResourceConfig::GEM_ID, std::max(towerLevel / 5, 2)));
        materials *= HasBoss(towerLevel) ? 3 : 2;
    }
    AddMaterials(rewards, towerLevel, materials);
    return rewards;
}

std::vector<AssetStruct> TowerRewardConfig::GetObtainableItems(int towerLevel) {
    if (towerLevel % 10 < 0) return {};
    // Rises on the boss floor itself: floor 9 has 1, floor 10 has 2 and so lists 20 gems and 100
    // of each material.
    const std::int64_t decade = towerLevel / 10 + 1;
    std::vector<AssetStruct> items;
    if (HasGuardian(towerLevel)) {
        const std::int64_t factor = HasBoss(towerLevel) ? 10 : 5;
        items.push_back(Currency(ResourceConfig::GEM_ID, factor * decade));
        AddMaterials(items, towerLevel, factor * towerLevel);
    } else {
        items.push_back(Currency(ResourceConfig::GOLD_ID, 1000 * decade));
        AddMaterials(items, towerLevel, towerLevel);
    }
    return items;
}

}  // namespace XLQ::Entry::Tower
