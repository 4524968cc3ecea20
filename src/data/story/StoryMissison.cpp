/*
 * Reads the story's star conditions and star rewards from content and answers lookups by ids that
 * count from 1. Parsing rejects malformed stages and an empty reward table, which the lookups rely
 * on. Mission lookups throw for an unknown id, whereas reward lookups fall back to the first
 * chapter or milestone.
 */
#include "data/story/StoryMissison.h"

#include <set>

#include "core/config/GameConfig.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"

namespace XLQ::Story {
namespace {

/// Whether a list that counts from 1 has that entry.
bool HasEntry(const auto& list, int id) {
    // The signed size keeps the comparison with a signed id free of unsigned conversion.
    return id >= 1 && id <= std::ssize(list);
}

}  // namespace

MissionTarget MissionTarget::FromContent(const Engine::Node& node) {
    const auto [type, target] = Engine::Fields::Parse<std::pair<TargetType, int>>(node);
    return {type, target};
}

Mission Mission::FromContent(const Engine::Node& node) {
    Mission mission;
    mission.missionTargets = Engine::Fields::Parse<std::vector<MissionTarget>>(node);
    // The stage keeps one target of each type, so a repeated type would lose a condition.
    std::set<TargetType> types;
    for (const MissionTarget& target : mission.missionTargets) types.insert(target.Type());
    // Both tests are needed: Kills, Kills, Time, Soul has three distinct types and passes the
    // first, but its four targets fail the second.
    if (types.size() != GameConfig::MAX_STAR_PER_STAGE || types.size() != mission.missionTargets.size())
        node.Fail("a stage needs three targets of different types");
    return mission;
}

void ChapterMission::Describe(Engine::Fields& fields) {
    fields.Required("chapterTittle", chapterTittle).Required("levelMissions", levelMissions);
}

void ChapterStarReward::Describe(Engine::Fields& fields) {
    fields("milestone1", milestone1)("milestone2", milestone2)("milestone3", milestone3)("milestone4", milestone4);
}

void StoryStarReward::Describe(Engine::Fields& fields) {
    fields("chapterStarRewards", chapterStarRewards);
    // GetListRewardAtStar falls back to index 0, so the list must hold at least one chapter.
    fields.Check(!chapterStarRewards.empty(), "chapterStarRewards", "needs a chapter");
}

void StoryMissison::Describe(Engine::Fields& fields) {
    fields.Required("chapterMissions", chapterMissions).Required("storyStarReward", storyStarReward);
}

const std::vector<MissionTarget>& StoryMissison::GetStoryMissionData(int chapterId, int levelId) const {
    if (!HasEntry(chapterMissions, chapterId)) throw std::out_of_range(fmt::format("香港章 {}", chapterId));
    const std::vector<Mission>& missions = chapterMissions[chapterId - 1].LevelMissions();
    // The level is checked against its own chapter's list, so chapters may differ in length.
    if (!HasEntry(missions, levelId)) throw std::out_of_range(fmt::format("章节 {0}  关卡 {1}", chapterId, levelId));
    return missions[levelId - 1].MissionTargets();
}

const ChapterMission& StoryMissison::GetChapterMission(int chapterId) const {
    // Stricter than GetStoryMissionData: a chapter authored beyond the available maximum throws
    // here, though its missions can still be fetched there.
    if (!HasEntry(chapterMissions, chapterId) || chapterId > Data::StoryDataManager::MAX_AVAILABLE_CHAPTER)
        throw std::out_of_range(fmt::format("没有章节{}", chapterId));
    return chapterMissions[chapterId - 1];
}

const std::vector<Data::AssetStruct>& StoryMissison::GetListRewardAtStar(int chapterId, int starMilestone) const {
    const std::vector<ChapterStarReward>& chapters = storyStarReward.chapterStarRewards;
    // With four chapters authored, chapter 3 reads index 2, and chapter 0 or 9 reads index 0.
    const ChapterStarReward& rewards = chapters[HasEntry(chapters, chapterId) ? chapterId - 1 : 0];
    // Matches exact star counts and does not round down: 27 finds the third reward, but 30 falls
    // to the default and gets the first.
    switch (starMilestone) {
        case STAR_REWARD_MILESTONE_2:
            return rewards.milestone2;
        case STAR_REWARD_MILESTONE_3:
            return rewards.milestone3;
        case STAR_REWARD_MILESTONE_4:
            return rewards.milestone4;
        default:
            return rewards.milestone1;
    }
}

// The result suits the starMilestone argument of GetListRewardAtStar: index 2 gives 27, which
// selects milestone3. The index counts from 0, unlike chapter and stage ids.
int StoryMissison::GetStarMilestoneByIndex(int milestoneIndex) {
    switch (milestoneIndex) {
        case 1:
            return STAR_REWARD_MILESTONE_2;
        case 2:
            return STAR_REWARD_MILESTONE_3;
        case 3:
            return STAR_REWARD_MILESTONE_4;
        default:
            return STAR_REWARD_MILESTONE_1;
    }
}

}  // namespace XLQ::Story
