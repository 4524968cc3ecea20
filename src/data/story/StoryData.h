#pragma once

#include <map>
#include <vector>

#include "data/save/DataObject.h"

namespace XLQ::Data {
namespace Story {

/// The best result of one stage. A point is a star: a mission target that was met.
struct StageData {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Story.StageData";

    void Serialize(Engine::Serial::Members& members) { members("isPassed", isPassed)("point", point); }

    bool IsPassed() const { return isPassed; }
    int Point() const { return point; }

    bool isPassed = false;
    int point = 0;
};

struct StoryChapterData {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Story.StoryChapterData";

    void Serialize(Engine::Serial::Members& members) {
        members("missionPoint", missionPoint);
        members.AddedLater("stageDataDictionary", stageDataDictionary);
        members.AddedLater("listClaimedMilestoneRewards", listClaimedMilestoneRewards);
    }

    std::map<int, int> missionPoint;               ///< Only carried by the file.
    std::map<int, StageData> stageDataDictionary;  ///< By stage id, from 1.
    std::vector<int> listClaimedMilestoneRewards;  ///< Star counts, in the order claimed.
};

}  // namespace Story

struct StoryData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.StoryData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override { members("storyChapterData", storyChapterData); }

    std::map<int, Story::StoryChapterData> storyChapterData;  ///< By chapter id, from 1.
};

}  // namespace XLQ::Data
