/*
 * Keeps the best result of each stage and derives from it what the player may enter. Recording a
 * run or a claim changes the record and saves at once, while the queries only read or create blank
 * entries in memory. Stages open one after another, chapters by the stars of the chapter before.
 */
#include "data/story/StoryDataManager.h"

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "data/resources/Amounts.h"

namespace XLQ::Data {

StoryDataManager::StoryDataManager() : RecordManager(STORY_DATA_FILE, "StoryData Error: ") {}

void StoryDataManager::RecordStagePoint(int chapterId, int stageId, int stagePoint) {
    Story::StageData& stage = Stage(chapterId, stageId);
    // A tie or a worse run leaves the entry as it was. On a fresh stage 0 < 0 is false, which is
    // why a run without a point never marks it passed.
    if (stage.point < stagePoint) stage = {.isPassed = true, .point = stagePoint};
    SaveData();
}

int StoryDataManager::GetStagePoint(int chapterId, int stageId) {
    return Stage(chapterId, stageId).Point();
}

bool StoryDataManager::IsStagePassed(int chapterId, int stageId) {
    return Stage(chapterId, stageId).IsPassed();
}

int StoryDataManager::GetChapterPoint(int chaperId) const {
    // Looks up with find, as operator[] would insert a chapter and could not be used in a const
    // method.
    const auto chapter = record.storyChapterData.find(chaperId);
    if (chapter == record.storyChapterData.end()) return 0;
    int points = 0;
    for (const auto& [stageId, stage] : chapter->second.stageDataDictionary) points = Amounts::Add(points, stage.point);
    return points;
}

bool StoryDataManager::IsStageAvailable(int chapterId, int stageId) {
    const bool isInStory = (chapterId >= 1 && chapterId < MAX_AVAILABLE_CHAPTER) ||
                           (chapterId == MAX_AVAILABLE_CHAPTER && stageId <= MAX_STAGE_IN_MAX_CHAPTER);
    // The test tool opens stages within the story's limits only; IsChapterAvailable does not
    // consult it.
    if (isInStory && ConfigAssetRegistry::GameConfig()->IsEnableTestTool()) return true;
    return stageId <= 1 || IsStagePassed(chapterId, stageId - 1);
}

bool StoryDataManager::IsChapterAvailable(int chapterId) const {
    if (chapterId < 1 || chapterId > MAX_AVAILABLE_CHAPTER) return false;
    // Only the chapter directly before counts, so a surplus from earlier ones does not help.
    return chapterId == 1 || GetChapterPoint(chapterId - 1) >= PREVIOUS_CHAPTER_STAR_REQUIRE;
}

bool StoryDataManager::IsClaimedStarRewardAtMilestone(int chapterId, int starMilestone) {
    const std::vector<int>& claimed = record.storyChapterData[chapterId].listClaimedMilestoneRewards;
    return std::ranges::find(claimed, starMilestone) != claimed.end();
}

void StoryDataManager::ClaimStoryStarRewardAtMilestone(int chapterId, int starMilestone) {
    // Appends without looking for a duplicate, so ask IsClaimedStarRewardAtMilestone first.
    record.storyChapterData[chapterId].listClaimedMilestoneRewards.push_back(starMilestone);
    SaveData();
}

Story::StageData& StoryDataManager::Stage(int chapterId, int stageId) {
    return record.storyChapterData[chapterId].stageDataDictionary[stageId];
}

}  // namespace XLQ::Data
