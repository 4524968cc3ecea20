#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/save/DataObject.h"
#include "data/save/IObjectDataManager.h"
#include "data/stats/HeroAttributeSet.h"
#include "data/stats/Stats.h"
#include "engine/scene/Component.h"

namespace XLQ::Events {
struct SignOutEvent;
}

namespace XLQ::Online {
class PvpDataManager;
}

namespace XLQ::Data {

namespace Character {
class HeroDataManager;
}

namespace Quest {
class DailyQuestManager;
enum class QuestId;
}  // namespace Quest

class PlayerResourceManager;
class PlayerSettingManager;
class RewardDataManager;
class ShopItemDataManager;
class SkinCharacterDataManager;
class StoryDataManager;
class TowerDataManager;
class UserManager;
class WeaponDataManager;

/// The hub of the player's progress: it owns one manager for each save file and outlives scene loads.
///
/// Every change is written at once; nothing waits for a timer, a pause or the exit. Do not keep a manager beyond the
/// present call: a cloud restore replaces the hub with all of them.
class DataManager final : public Engine::Component {
public:
    /// The live hub, which is made when there is none.
    static DataManager& Instance();

    /// Destroys this hub at once, so that the next one reads every file again.
    void SelfDestroy();

    // Each manager is made, and reads its file, on first use.
    Data::StoryDataManager& StoryDataManager();
    Data::WeaponDataManager& WeaponDataManager();
    Quest::DailyQuestManager& DailyQuestManager();
    Data::RewardDataManager& RewardDataManager();
    Data::ShopItemDataManager& ShopItemDataManager();
    Data::TowerDataManager& TowerDataManager();
    Data::UserManager& UserManager();
    Data::PlayerSettingManager& PlayerSettingManager();
    Data::PlayerResourceManager& PlayerResourceManager();
    Character::HeroDataManager& HeroDataManager();
    SkinCharacterDataManager& SkinCharDataManager();
    /// The arena season of this run. It is kept in memory only, so it is not among the managers of save files.
    Online::PvpDataManager& PvpDataManager();

    /// Starts a new quest week or day if one is due. Runs by itself at creation and on return from the background.
    void CheckIn();
    /// Adds progress to a daily quest and refreshes the red dots.
    void GainQuestProcess(Quest::QuestId questId, int gainValue);
    /// Makes every red dot test itself again.
    void UpdateDotNotifyStatus();

    /// Replaces the file in one step. When that fails it throws, and the old file is whole.
    static void SaveData(DataObject& obj, std::string_view fileName);

    /// The file's record; nothing when there is no file or it holds another class. Throws when it is unreadable.
    template <class T>
    static std::optional<T> LoadData(std::string_view fileName) {
        T record;
        if (!LoadData(record, fileName)) return std::nullopt;
        return record;
    }

    /// The same into a blank record, which may be half filled after a throw. Returns whether there was one.
    static bool LoadData(DataObject& obj, std::string_view fileName);
    static void DeleteData(std::string_view fileName);

    /// The loadout that the player's records add up to. An id below 0 means the selected hero.
    HeroAttributeSet GetPlayerHeroAttributeSet(int heroId);

    /// Properties, costume, the weapon in hand and gear, summed. Throws on an id that the catalogues lack.
    static Combat::Stats CalculateStatsFromHeroAttributeSet(const HeroAttributeSet& attributeSet);
    static int CalculateCpFromAttributeSet(const HeroAttributeSet& attributeSet);

    // The terms of that sum. Each bonus is only what is added, without `baseStats`.
    static Combat::Stats GetBaseStatsFromHeroProperties(int heroId,
                                                        const std::vector<BaseStatPropertyLevel>& propertiesLevel);
    static Combat::Stats GetBonusStatsFromBonusRatio(const Combat::Stats& baseStats,
                                                     const std::vector<BonusStatByRatio>& bonusStatByRatios);
    static Combat::Stats GetBonusStatsFromEquipedWeapon(const std::vector<EquipedWeaponStruct>& equipedWeaponStructs,
                                                        WeaponType defaultWeaponType);
    static Combat::Stats GetBonusStatsFromGears(const Combat::Stats& baseStats, const GearBySlot& gearItemDatas);
    static Combat::Stats GetBonusStatsFromAttributeStat(const Combat::Stats& baseStats,
                                                        const AttributeStat& attributeStat);

private:
    void OnCreated() override;
    void OnAppPaused(bool paused) override;
    void OnSignOut(const Events::SignOutEvent&);

    /// The one manager of that class. It is listed only once its load has ended.
    template <class Manager>
    Manager& ManagerOf() {
        for (const auto& listed : listObjectDataManager)
            if (auto* manager = dynamic_cast<Manager*>(listed.get())) return *manager;
        auto manager = std::make_unique<Manager>();
        manager->LoadData();
        return static_cast<Manager&>(*listObjectDataManager.emplace_back(std::move(manager)));
    }

    static Engine::Ref<DataManager> instance;

    std::vector<std::unique_ptr<IObjectDataManager>> listObjectDataManager;  ///< In the order they were made.
};

}  // namespace XLQ::Data
