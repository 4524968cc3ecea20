/*
 * Loads config assets by name and hands out plain pointers to them. Each getter supplies a type
 * and a name; `Get` or `GetOfHero` looks in the shared `Cache` and turns to `Load` when nothing is
 * there. The cache holds the owning pointers, so callers must not free what they receive. The two
 * helpers treat a missing file differently: `Get` looks for it again on the next call, while
 * `GetOfHero` remembers the miss.
 */
#include "core/config/ConfigAssetRegistry.h"

#include <map>
#include <memory>
#include <string>

#include "core/config/DontDestroyObjectItem.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/config/LoadingContentConfig.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/PropertyUpgradeConfig.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/items/GearChestConfig.h"
#include "data/items/GearItemCreator.h"
#include "data/items/ItemDatabase.h"
#include "data/quests/DailyQuestConfig.h"
#include "data/rewards/DailyLoginRewardConfig.h"
#include "data/rewards/VideoRewardConfig.h"
#include "data/shop/ShopItemConfig.h"
#include "data/story/StoryMissison.h"
#include "data/tower/TowerConfig.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponUpgradeResourceConfig.h"
#include "engine/content/Content.h"
#include "engine/platform/Log.h"
#include "engine/scene/System.h"
#include "online/arena/PvpRankingConfig.h"
#include "stage/GameplayTemplates.h"
#include "stage/loot/GameLootConfig.h"

using namespace XLQ::Data;

namespace {

/// What has been asked for in this run, so that a getter is cheap enough to call in every frame.
struct Cache final : Engine::System {
    // The type is erased here and cast back on the way out without a check, so a name must be
    // requested with one and the same type everywhere. `shared_ptr<void>` still destroys the
    // object as the type it was created with.
    std::map<std::string_view, std::shared_ptr<void>> assets;
    // The prefix is part of the key because one hero has a separate asset under each prefix.
    std::map<std::pair<std::string_view, int>, std::shared_ptr<void>> heroAssets;  ///< Remembers the missing too.
};

// `name` is relative to `FOLDER`: "ItemDatabase" becomes "config/ItemDatabase". A missing file
// gives null instead of reaching the content loader.
template <class Asset>
std::shared_ptr<Asset> Load(std::string_view name) {
    const std::string path = std::string(ConfigAssetRegistry::FOLDER).append(name);
    return Engine::Content::Exists(path) ? Engine::Content::Load<Asset>(path) : nullptr;
}

/// `name` must be a constant.
template <class Asset>
Asset* Get(std::string_view name) {
    // The map keeps the view, not a copy of its characters, so a name built on the fly would leave
    // a dangling key. `[]` adds an empty entry for a new name; if the file is missing the entry
    // stays empty, and the next call tries again.
    auto& asset = Engine::GetSystem<Cache>().assets[name];
    if (!asset) asset = Load<Asset>(name);
    return static_cast<Asset*>(asset.get());
}

/// The asset named `prefix`, a constant, followed by the hero's id.
template <class Asset>
const Asset* GetOfHero(std::string_view prefix, int heroId) {
    auto& assets = Engine::GetSystem<Cache>().heroAssets;
    auto found = assets.find({prefix, heroId});
    // An entry that holds null still counts as found, so a missing hero file is looked up and
    // logged once, not on every call.
    if (found == assets.end()) {
        // Prefix "HeroConfig/HeroConfig_" with id 7 loads "HeroConfig/HeroConfig_7". That text
        // lives only for this call, which is why the key is made of the constant prefix and the
        // number.
        found = assets.emplace(std::pair(prefix, heroId), Load<Asset>(fmt::format("{}{}", prefix, heroId))).first;
        if (!found->second) Engine::Log::Error("Cannnot get hero property config id {}", heroId);
    }
    return static_cast<const Asset*>(found->second.get());
}

}  // namespace

GameplayConfig* ConfigAssetRegistry::GameplayConfig() {
    // Inside a member function the bare name would find the getter itself, so the type is written
    // with its namespace; the same holds for the other getters named after their type. The pointer
    // stays non-const here, while the other getters add `const` through their return type.
    return Get<::GameplayConfig>("GameplayConfig");
}

const GameConfig* ConfigAssetRegistry::GameConfig() {
    return Get<::GameConfig>("GameConfig");
}

const LoadingContentConfig* ConfigAssetRegistry::LoadingContentConfig() {
    return Get<::LoadingContentConfig>("LoadingContentConfig");
}

const DontDestroyObjectItem* ConfigAssetRegistry::DontDestroyObjectItem() {
    return Get<::DontDestroyObjectItem>("DontDestroyObjectItem");
}

const XLQ::Gameplay::GameplayTemplates* ConfigAssetRegistry::GameplayTemplates() {
    return Get<XLQ::Gameplay::GameplayTemplates>("GameplayTemplates");
}

const XLQ::Gameplay::GameLootConfig* ConfigAssetRegistry::GameLootConfig() {
    return Get<XLQ::Gameplay::GameLootConfig>("GameLootConfig");
}

const XLQ::Story::StoryMissison* ConfigAssetRegistry::StoryMission() {
    return Get<XLQ::Story::StoryMissison>("StoryMission");
}

const TowerConfig* ConfigAssetRegistry::TowerConfig() {
    return Get<XLQ::Data::TowerConfig>("TowerConfig");
}

const Quest::DailyQuestConfig* ConfigAssetRegistry::DailyQuestConfig() {
    return Get<Quest::DailyQuestConfig>("DailyQuestConfig");
}

const DailyLoginRewardConfig* ConfigAssetRegistry::DailyLoginRewardConfig() {
    return Get<XLQ::Data::DailyLoginRewardConfig>("DailyLoginRewardConfig");
}

const VideoRewardConfig* ConfigAssetRegistry::VideoRewardConfig() {
    return Get<XLQ::Data::VideoRewardConfig>("VideoRewardConfig");
}

const XLQ::Online::PvpRankingConfig* ConfigAssetRegistry::PvpRankingConfig() {
    return Get<XLQ::Online::PvpRankingConfig>("PvpRankingConfig");
}

const Shop::ShopItemConfig* ConfigAssetRegistry::ShopItemConfig() {
    return Get<Shop::ShopItemConfig>("ShopItemConfig");
}

const Shop::GroupItemShopConfig* ConfigAssetRegistry::ItemShopCollection() {
    // Names may contain subfolders; this one resolves to
    // "config/ItemShopConfig/ItemShopCollection".
    return Get<Shop::GroupItemShopConfig>("ItemShopConfig/ItemShopCollection");
}

const ItemDatabase* ConfigAssetRegistry::ItemDatabase() {
    return Get<XLQ::Data::ItemDatabase>("ItemDatabase");
}

const GearItemCreator* ConfigAssetRegistry::GearItemCreator() {
    return Get<XLQ::Data::GearItemCreator>("GearItemCreator");
}

const GearChestConfig* ConfigAssetRegistry::GearChestConfig() {
    return Get<XLQ::Data::GearChestConfig>("GearChestConfig");
}

const WeaponCollection* ConfigAssetRegistry::WeaponCollection() {
    return Get<::WeaponCollection>("WeaponConfig/WeaponCollection");
}

const WeaponUpgradeResourceConfig* ConfigAssetRegistry::WeaponUpgradeResourceConfig() {
    return Get<::WeaponUpgradeResourceConfig>("WeaponConfig/WeaponUpgradeResourceConfig");
}

const PropertyUpgradeConfig* ConfigAssetRegistry::PropertyUpgradeConfig() {
    return Get<XLQ::Data::PropertyUpgradeConfig>("PropertyUpgradeConfig");
}

const SkinCharacterCollection* ConfigAssetRegistry::CostumeCharacterCollection() {
    // The getter's name differs from the type's, so the type needs no qualification here.
    return Get<SkinCharacterCollection>("SkinConfig/SkinCharacterCollection");
}

const HeroConfig* ConfigAssetRegistry::GetHeroConfig(int heroId) {
    return GetOfHero<HeroConfig>("HeroConfig/HeroConfig_", heroId);
}

const HeroPropertyConfig* ConfigAssetRegistry::GetHeroPropertyConfig(int heroId) {
    return GetOfHero<HeroPropertyConfig>("HeroPropertyConfig/HeroPropertyConfig_", heroId);
}
