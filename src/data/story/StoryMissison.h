#pragma once

#include <string>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "data/story/MissionTarget.h"

namespace Engine {
class Fields;
}

namespace XLQ::Story {

/// The star conditions of one stage. Authored as a list of three targets, each of another type.
class Mission {
public:
    static Mission FromContent(const Engine::Node& node);

    const std::vector<MissionTarget>& MissionTargets() const { return missionTargets; }

private:
    std::vector<MissionTarget> missionTargets;
};

class ChapterMission {
public:
    void Describe(Engine::Fields& fields);

    const std::string& ChapterTittle() const { return chapterTittle; }
    /// From stage 1 on.
    const std::vector<Mission>& LevelMissions() const { return levelMissions; }

private:
    std::string chapterTittle;
    std::vector<Mission> levelMissions;
};

/// What a chapter pays at 9, 18, 27 and 36 stars.
struct ChapterStarReward {
    void Describe(Engine::Fields& fields);

    std::vector<Data::AssetStruct> milestone1, milestone2, milestone3, milestone4;
};

struct StoryStarReward {
    void Describe(Engine::Fields& fields);

    std::vector<ChapterStarReward> chapterStarRewards;  ///< From chapter 1 on.
};

/// The story's table of star conditions and star rewards. Chapter and stage ids count from 1.
class StoryMissison {
public:
    static constexpr int STAR_REWARD_MILESTONE_1 = 9;
    static constexpr int STAR_REWARD_MILESTONE_2 = 18;
    static constexpr int STAR_REWARD_MILESTONE_3 = 27;
    static constexpr int STAR_REWARD_MILESTONE_4 = 36;

    void Describe(Engine::Fields& fields);

    /// These two throw `std::out_of_range` for an id that the table lacks.
    const std::vector<MissionTarget>& GetStoryMissionData(int chapterId, int levelId) const;
    const ChapterMission& GetChapterMission(int chapterId) const;

    /// An unknown chapter or milestone counts as the first.
    const std::vector<Data::AssetStruct>& GetListRewardAtStar(int chapterId, int starMilestone) const;
    /// The stars of milestone 0 to 3; any other index counts as 0.
    static int GetStarMilestoneByIndex(int milestoneIndex);

private:
    std::vector<ChapterMission> chapterMissions;
    StoryStarReward storyStarReward;
};

}  // namespace XLQ::Story
