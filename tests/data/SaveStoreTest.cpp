/*
 * Puts the player's save files through damage, garbage, a kill in the middle of a save, a full
 * disk, a read-only folder, sign-out and a restore. Records are changed through the hub's
 * managers, and the tests then compare the bytes in the data folder, or what a load from it gives,
 * with what the managers hold in memory. Those two can differ, and several tests depend on that.
 * Play fills the files for the tests that need them all.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "RecordsTest.h"
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "data/player/UserManager.h"
#include "data/quests/DailyQuestManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/rewards/RewardDataManager.h"
#include "data/save/SaveFiles.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/story/StoryDataManager.h"
#include "data/tower/TowerDataManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Random.h"
#include "engine/serial/Stream.h"

namespace {

using namespace XLQ::Data;
using namespace Engine;

class SaveStore : public RecordsTest {
protected:
    static constexpr std::string_view TOWER = TowerDataManager::TOWER_DATA_FILE;

    /// Leaves something in each of the eleven files.
    static void Play() {
        // Makes a new piece on each call, so the piece gained and the piece equipped below are
        // separate objects.
        const auto gear = [] {
            auto piece = std::make_shared<GearItemData>(2101);
            piece->AddAttributeState({});
            return piece;
        };
        Hub().StoryDataManager().RecordStagePoint(1, 1, 3);
        Hub().StoryDataManager().ClaimStoryStarRewardAtMilestone(1, 9);
        Hub().WeaponDataManager().UpgradeLevel(WeaponType::Sword);
        Hub().GainQuestProcess(Quest::QuestId::KillEnemy, 12);
        Hub().RewardDataManager().ClaimDailyReward(1, TimeHelper::Now());
        Hub().ShopItemDataManager().BuyItem(2);
        Hub().TowerDataManager().SetHighestFloorLevel(4);
        Hub().UserManager().SetIsRated(true);
        Hub().PlayerSettingManager().SetIsMuteSound(true);
        Hub().PlayerResourceManager().GainGearItem(gear());
        Hub().HeroDataManager().EquipGear(gear(), 0);
        Hub().HeroDataManager().LevelUpProperty(BaseStatProperty::HP, 0);
        Hub().SkinCharDataManager().UnlockCostume(0, 1);
    }

    static void SignOut() { GameEvent::EventDispatcher::Instance().Dispatch(XLQ::Events::SignOutEvent{}); }

    // Turns a ReadError into false and lets other exceptions through. The record is a local that
    // is dropped at the end, so nothing decoded here reaches the hub.
    template <class Record>
    static bool Loads(std::string_view bytes) {
        try {
            Record record;
            Serial::Codec<Record>::Read(Serial::ReadStream(bytes), record);
            return true;
        } catch (const Serial::ReadError&) {
            return false;
        }
    }

    /// Any exception but a ReadError, or a crash, fails the test.
    template <class Record>
    static void Damage(std::string_view fileName) {
        SCOPED_TRACE(fileName);
        // The file must exist by now, so Play has to run before any call of this.
        const std::string whole = DataFolder::Read(fileName).value();
        ASSERT_TRUE(Loads<Record>(whole));
        // Tries each shorter prefix, from no bytes to one byte short. A cut must be noticed
        // wherever it falls, even between two complete fields.
        for (std::size_t size = 0; size < whole.size(); ++size) ASSERT_FALSE(Loads<Record>(whole.substr(0, size)));

        // Seeded from the file's length rather than the time, so a failure can be met again with
        // the same file.
        RandomSource random(whole.size());
        for (int i = 0; i < 3000; ++i) {
            std::string bytes = whole;
            for (int edits = random.Range(1, 4); edits > 0; --edits) {
                const int at = random.Range(0, static_cast<int>(bytes.size()));
                // Small bytes are the format's codes and counts. Unequal lengths shift all that follows.
                const char byte = static_cast<char>(random.Range(0, i % 2 ? 16 : 256));
                // Two rounds in three swap one byte for one; each third round draws the removed
                // and inserted counts apart. Since the byte range goes by i % 2 and the lengths by
                // i % 3, six rounds in a row cover each pairing: round 1 has small bytes at equal
                // length, round 3 small bytes with lengths that may shift. A removal that reaches
                // past the end is harmless, as replace clamps it.
                const int removed = i % 3 ? 1 : random.Range(0, 5);
                bytes.replace(at, removed, i % 3 ? 1 : random.Range(0, 5), byte);
            }
            // The answer is not checked, since an edit can leave bytes that still decode.
            Loads<Record>(bytes);
        }
    }
};

TEST_F(SaveStore, EveryKindOfFileLoadsOrFailsCleanlyWhenDamaged) {
    Play();
    // An ASSERT that fails inside Damage returns from Damage alone, so the files after it are
    // still tried.
    Damage<StoryData>("StoryData.binary");
    Damage<WeaponData>("WeaponDataNew.binary");
    Damage<Quest::DailyQuestData>("DailyQuestData.binary");
    Damage<RewardData>("RewardData.binary");
    Damage<ShopItemData>("ShopItemData.binary");
    Damage<TowerData>("TowerData.binary");
    Damage<UserData>("UserData.binary");
    Damage<PlayerSettingData>("SettingData.binary");
    Damage<PlayerResource>("PlayerResource.binary");
    Damage<Character::CharacterData>("CharacterData.binary");
    Damage<SkinCharacterData>("SkinChatacterData.binary");
}

TEST_F(SaveStore, UnreadableFilesAreReportedAndKeptBesideTheirReplacements) {
    // The garbage has to lie there before Play, whose calls on the managers run into it and then
    // save new records.
    for (const auto name : SAVE_FILES) DataFolder::Write(name, "garbled");
    Play();
    EXPECT_EQ(TakeErrors().size(), SAVE_FILES.size() - 1) << "all but the shop's are logged";
    // The shop's file is kept like the others, though its loss is not logged.
    for (const auto name : SAVE_FILES) EXPECT_EQ(DataFolder::Read(std::string(name) + ".unreadable"), "garbled");

    // Another record's file is replaced without an error, and the first kept file stays.
    const std::string foreign = DataFolder::Read("UserData.binary").value();
    DataFolder::Write(TOWER, foreign);
    Restart();
    EXPECT_EQ(Hub().TowerDataManager().FirstClearHighestLevel(), 0);
    // A load that gives a value shows that a proper tower record has taken the place of the
    // foreign bytes.
    EXPECT_TRUE(DataManager::LoadData<TowerData>(TOWER));
    EXPECT_EQ(DataFolder::Read("TowerData.binary.unreadable"), "garbled");
    EXPECT_EQ(DataFolder::Read("TowerData.binary.unreadable2"), foreign);
}

TEST_F(SaveStore, AKillDuringSavesLeavesTheOldOrTheNewRecord) {
    RandomSource random(4);
    // Puts a record on disk for the first round, which reads its starting floor from there.
    Hub().TowerDataManager().SetHighestFloorLevel(0);
    for (int round = 0; round < 200; ++round) {
        // The child works on its own copy of the hub, so its floors never show in this process's
        // memory. The disk is the one place where both meet.
        const int before = DataManager::LoadData<TowerData>(TOWER).value().firstClearHighestLevel;
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One byte goes out as each save begins.
            for (int floor = before + 1; write(reports[1], "+", 1) == 1; ++floor)
                Hub().TowerDataManager().SetHighestFloorLevel(floor);
            // _exit skips the exit handlers and static destructors that the child inherited from
            // the test run.
            _exit(1);
        }
        // The parent must drop its own write end, or the counting loop after the kill would never
        // reach the end of the pipe and would block.
        close(reports[1]);
        char byte = 0;
        // Blocks until the child has begun its first save, so the kill cannot come before there is
        // something to interrupt.
        int begun = static_cast<int>(read(reports[0], &byte, 1));
        usleep(random.Range(0, 2000));
        kill(child, SIGKILL);
        // Once the child is reaped it can write no more, so the count and the file read below are
        // final.
        waitpid(child, nullptr, 0);
        while (read(reports[0], &byte, 1) == 1) ++begun;
        close(reports[0]);

        // If the file held 10 and three bytes came, the child had finished 11 and 12 and begun 13.
        // The file must now hold 12, which is begun - 1, or 13, which is begun. A torn file would
        // not load at all.
        const int saved = DataManager::LoadData<TowerData>(TOWER).value().firstClearHighestLevel - before;
        ASSERT_TRUE(saved == begun || saved == begun - 1) << saved << " of " << begun;
    }
}

TEST_F(SaveStore, AFullDiskIsLoggedAndLosesNothing) {
    auto& tower = Hub().TowerDataManager();
    tower.SetHighestFloorLevel(4);
    const auto old = DataFolder::Read(TOWER);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit on file size and keeps the hard one, so that the usual limit can be
    // put back without special rights.
    const rlimit full{40, usual.rlim_max};
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // save code can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    tower.SetHighestFloorLevel(5);
    // Restored before the checks, so that other files written from here on are not cut off at 40
    // bytes.
    setrlimit(RLIMIT_FSIZE, &usual);

    ExpectError("Could not save TowerData.binary");
    EXPECT_EQ(DataFolder::Read(TOWER), old);
    // The failed save left floor 5 in the manager's memory, so saving again without a new change
    // is enough to store it.
    tower.SaveData();
    EXPECT_EQ(DataManager::LoadData<TowerData>(TOWER).value().firstClearHighestLevel, 5);
}

TEST_F(SaveStore, AReadOnlyFolderIsLoggedAndLosesNothing) {
    namespace fs = std::filesystem;
    constexpr uid_t NOBODY = 65534;
    auto& tower = Hub().TowerDataManager();
    const auto old = DataFolder::Read(TOWER);

    const bool isRoot = geteuid() == 0;  // Whom no permission stops.
    // Done before the switch of user, while the process still has the right to change the folder.
    fs::permissions(folder / "data", fs::perms::owner_write, fs::perm_options::remove);
    ASSERT_TRUE(!isRoot || seteuid(NOBODY) == 0);
    tower.SetHighestFloorLevel(5);
    // seteuid changes the effective id and leaves the real one at 0, so root can switch back. It
    // has to do so before the folder's permission is restored.
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    fs::permissions(folder / "data", fs::perms::owner_write, fs::perm_options::add);

    ExpectError("Could not save TowerData.binary");
    EXPECT_EQ(DataFolder::Read(TOWER), old);
}

TEST_F(SaveStore, SigningOutIsAFirstStartEvenForRecordsNotYetRead) {
    Play();
    Restart();
    // After the restart two managers are touched and the rest are not. Sign-out must therefore
    // also clear records that are still just files, such as the story checked below.
    Hub().WeaponDataManager();
    Hub().ShopItemDataManager();
    SignOut();
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
    EXPECT_EQ(Hub().StoryDataManager().GetChapterPoint(1), 0);
    EXPECT_EQ(Hub().WeaponDataManager().GetWeapon(WeaponType::Sword).Level(), 0);
    EXPECT_FALSE(Hub().ShopItemDataManager().GetItemShopStatus(2).isSold);
}

TEST_F(SaveStore, TheHubThatFollowsARestoreReadsTheFilesAgain) {
    Hub().TowerDataManager().SetHighestFloorLevel(4);
    TowerData restored;
    restored.firstClearHighestLevel = 30;
    // Writes past the manager: the disk now says 30 while the running hub still holds 4.
    DataManager::SaveData(restored, TOWER);

    const auto second = SceneObject::Create("Second");
    second->AddComponent<DataManager>();
    Step();
    // A second hub removes itself within a step, and the first one keeps its records without
    // reading the files again.
    EXPECT_FALSE(second);
    EXPECT_EQ(Hub().TowerDataManager().FirstClearHighestLevel(), 4);

    Hub().SelfDestroy();
    // With the old hub gone, this call reaches a new one, which takes 30 from the disk. The
    // sign-out that follows must reach this new hub too.
    EXPECT_EQ(Hub().TowerDataManager().FirstClearHighestLevel(), 30);
    SignOut();
    EXPECT_EQ(Hub().TowerDataManager().FirstClearHighestLevel(), 0);
}

}  // namespace
