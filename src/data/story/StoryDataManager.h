#pragma once

#include "data/save/RecordManager.h"
#include "data/story/StoryData.h"

namespace XLQ::Data {

/// The player's stars in the story, and the chapters and stages that they open. Ids count from 1.
/// A query that is not const adds the entries it asks about; they reach the file with the next save.
class StoryDataManager final : public RecordManager<StoryData> {
public:
    static constexpr int MAX_AVAILABLE_CHAPTER = 4;
    static constexpr int MAX_STAGE_IN_MAX_CHAPTER = 12;
    static constexpr int PREVIOUS_CHAPTER_STAR_REQUIRE = 24;
    static constexpr std::string_view STORY_DATA_FILE = "StoryData.binary";

    StoryDataManager();

    /// Records a won run and keeps the best. A run without a point does not pass the stage.
    void RecordStagePoint(int chapterId, int stageId, int stagePoint);

    int GetStagePoint(int chapterId, int stageId);
    bool IsStagePassed(int chapterId, int stageId);
    int GetChapterPoint(int chaperId) const;

    /// Whether the stage before it is passed. Whether its chapter is open is a separate question.
    bool IsStageAvailable(int chapterId, int stageId);
    bool IsChapterAvailable(int chapterId) const;

    bool IsClaimedStarRewardAtMilestone(int chapterId, int starMilestone);
    /// Only records the claim: the caller checks that it is due and grants the reward.
    void ClaimStoryStarRewardAtMilestone(int chapterId, int starMilestone);

private:
    Story::StageData& Stage(int chapterId, int stageId);
};

}  // namespace XLQ::Data
