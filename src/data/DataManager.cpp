/*
 * Keeps one hub alive across scenes and hands out the managers, which are made one by one as the
 * getters ask for them. Creation and the return from the background both pass through CheckIn, so
 * quests are brought up to date before other code uses them. Signing out deletes the save files
 * first and then resets the managers already in memory.
 */
#include "data/DataManager.h"

#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "data/player/PlayerSettingManager.h"
#include "data/player/UserManager.h"
#include "data/quests/DailyQuestManager.h"
#include "data/rewards/RewardDataManager.h"
#include "data/save/SaveFiles.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/story/StoryDataManager.h"
#include "data/tower/TowerDataManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Data {

using GameEvent::EventDispatcher;

Engine::Ref<DataManager> DataManager::instance;

DataManager& DataManager::Instance() {
    // AddComponent must have run OnCreated by the time it returns, since instance is set there and
    // dereferenced below.
    if (!instance) Engine::SceneObject::Create("DataManager")->AddComponent<DataManager>();
    return *instance;
}

void DataManager::SelfDestroy() {
    Owner().DestroyNow();
}

void DataManager::OnCreated() {
    // A second hub removes itself and returns before it listens or checks in, so the first one's
    // data is left alone.
    if (instance) {
        Owner().Destroy();
        return;
    }
    // Set before CheckIn, so that code reached from there finds this hub through Instance()
    // instead of making another.
    instance = this;
    Owner().KeepAcrossScenes();
    EventDispatcher::Instance().AddListener<Events::SignOutEvent>(this, &DataManager::OnSignOut);
    CheckIn();
}

void DataManager::OnAppPaused(bool paused) {
    if (!paused && instance == this) CheckIn();
}

void DataManager::OnSignOut(const Events::SignOutEvent&) {
    // Goes by the list of names, because a file whose manager was not used in this run has no
    // entry in listObjectDataManager.
    for (const std::string_view fileName : SAVE_FILES) Engine::Log::Guard([&] { DeleteData(fileName); });
    // By index, since making one fresh record may bring another manager into the list.
    for (std::size_t i = 0; i < listObjectDataManager.size(); ++i) listObjectDataManager[i]->DeleteData();
}

void DataManager::CheckIn() {
    Quest::DailyQuestManager& quests = DailyQuestManager();
    const Engine::DateTime now = TimeHelper::Now();
    // The week is tested first and only one branch runs, so a day that is due together with a week
    // is left to ResetWeeklyChallenge.
    if (quests.IsPassWeekyCheckIn())
        quests.ResetWeeklyChallenge(now);
    else if (quests.IsPassDailyCheckIn(now))
        quests.ResetDailyQuest(now);
    else
        quests.CheckIn(now);
}

void DataManager::GainQuestProcess(Quest::QuestId questId, int gainValue) {
    DailyQuestManager().GainQuestProcess(questId, gainValue);
    // Comes after the progress, because the dots read the quest state when they test themselves.
    UpdateDotNotifyStatus();
}

void DataManager::UpdateDotNotifyStatus() {
    EventDispatcher::Instance().Dispatch(Notification::UpdateDotNotifyEvent{});
}

StoryDataManager& DataManager::StoryDataManager() {
    // The type needs its Data:: here: inside the member function the bare name means the getter
    // itself. The same holds for the getters below.
    return ManagerOf<Data::StoryDataManager>();
}

WeaponDataManager& DataManager::WeaponDataManager() {
    return ManagerOf<Data::WeaponDataManager>();
}

Quest::DailyQuestManager& DataManager::DailyQuestManager() {
    return ManagerOf<Quest::DailyQuestManager>();
}

RewardDataManager& DataManager::RewardDataManager() {
    return ManagerOf<Data::RewardDataManager>();
}

ShopItemDataManager& DataManager::ShopItemDataManager() {
    return ManagerOf<Data::ShopItemDataManager>();
}

TowerDataManager& DataManager::TowerDataManager() {
    return ManagerOf<Data::TowerDataManager>();
}

UserManager& DataManager::UserManager() {
    return ManagerOf<Data::UserManager>();
}

PlayerSettingManager& DataManager::PlayerSettingManager() {
    return ManagerOf<Data::PlayerSettingManager>();
}

}  // namespace XLQ::Data
