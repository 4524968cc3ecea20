#pragma once

#include <string_view>

class DontDestroyObjectItem;
class EnemyCollection;
class GameConfig;
class GameplayConfig;
class LoadingContentConfig;
class WeaponCollection;
class WeaponUpgradeResourceConfig;

namespace XLQ::Online {
class PvpRankingConfig;
}

namespace XLQ::Story {
class StoryMissison;
}

namespace XLQ::Gameplay {
class GameLootConfig;
class GameplayTemplates;
}  // namespace XLQ::Gameplay

namespace XLQ::Data {
class DailyLoginRewardConfig;
class GearChestConfig;
class GearItemCreator;
class HeroConfig;
class HeroPropertyConfig;
class ItemDatabase;
class PropertyUpgradeConfig;
class SkinCharacterCollection;
class TowerConfig;
class VideoRewardConfig;
namespace Quest {
class DailyQuestConfig;
}
namespace Shop {
class GroupItemShopConfig;
class ShopItemConfig;
}  // namespace Shop
}  // namespace XLQ::Data

/// The one way to the game's tunable data under `content/config/`. Each asset is read on first use and every caller
/// gets that same object for the rest of the run. A getter gives null only when its file is missing.
class ConfigAssetRegistry {
public:
    static constexpr std::string_view FOLDER = "config/";

    ConfigAssetRegistry() = delete;

    /// The only asset that changes: the menus write the next stage's parameters into it.
    static ::GameplayConfig* GameplayConfig();
    static const ::GameConfig* GameConfig();
    static const ::LoadingContentConfig* LoadingContentConfig();
    static const ::DontDestroyObjectItem* DontDestroyObjectItem();
    /// The stage's pooled pieces and its enemy templates.
    static const XLQ::Gameplay::GameplayTemplates* GameplayTemplates();
    /// The stages' loot tables.
    static const XLQ::Gameplay::GameLootConfig* GameLootConfig();

    static const XLQ::Story::StoryMissison* StoryMission();
    static const XLQ::Data::TowerConfig* TowerConfig();
    static const XLQ::Data::Quest::DailyQuestConfig* DailyQuestConfig();
    static const XLQ::Data::DailyLoginRewardConfig* DailyLoginRewardConfig();
    static const XLQ::Data::VideoRewardConfig* VideoRewardConfig();
    static const XLQ::Online::PvpRankingConfig* PvpRankingConfig();
    static const XLQ::Data::Shop::ShopItemConfig* ShopItemConfig();
    static const XLQ::Data::Shop::GroupItemShopConfig* ItemShopCollection();

    static const XLQ::Data::ItemDatabase* ItemDatabase();
    static const XLQ::Data::GearItemCreator* GearItemCreator();
    static const XLQ::Data::GearChestConfig* GearChestConfig();

    /// Gathered from all enemy records; never null.
    static const ::EnemyCollection* EnemyCollection();

    static const ::WeaponCollection* WeaponCollection();
    static const ::WeaponUpgradeResourceConfig* WeaponUpgradeResourceConfig();

    static const XLQ::Data::PropertyUpgradeConfig* PropertyUpgradeConfig();
    static const XLQ::Data::SkinCharacterCollection* CostumeCharacterCollection();
    /// An unknown hero gives null, and an error in the log the first time.
    static const XLQ::Data::HeroConfig* GetHeroConfig(int heroId);
    static const XLQ::Data::HeroPropertyConfig* GetHeroPropertyConfig(int heroId);
};
