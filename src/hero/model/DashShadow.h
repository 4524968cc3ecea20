#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Template.h"

namespace XLQ::Combat {
class CharacterAnimation;
}

/// A dash trail for a hero whose figure plays clips by name: while the hero plays one of the clips of `frameDatas`
/// between its start and end frames (30 to a second), copies of the figure, posed as the hero was up to `ReservedTime`
/// earlier, appear `Rate` times a second and each shows for `InstanceLiveTime` seconds. At most `MaxInstances` + 1
/// show at once. It shows nothing until `GetAnimationReference` gives it the hero's animation.
class DashShadow final : public Engine::Component {
public:
    /// A clip of the hero and the frames of it that leave copies.
    struct IllusionFrameData {
        void Describe(Engine::Fields& fields);

        std::string animationClip;
        int startFrame = 0, endFrame = 0;
    };

    /// `shadowTemplate`, whose first child holds a figure with a clip player; `MaxInstances`, `Rate`,
    /// `InstanceLiveTime`, `ReservedTime`, `frameDatas`.
    void Describe(Engine::Fields& fields) override;

    void GetAnimationReference(XLQ::Combat::CharacterAnimation& anim);
    int ShowingCount() const { return static_cast<int>(illus.size()); }

private:
    struct Illusion {
        Engine::Ref<Engine::SceneObject> go;
        float duration = 0, fadeTime = 0;
    };

    void OnStarted() override;
    void OnFrame(float dt) override;
    void OnDisabled() override;

    /// The clip of the hero that leaves copies now, trimmed of what follows a "-"; empty when none does.
    std::string ClipToCopy() const;
    void SpawnCopy(const std::string& clip);
    void Pose(Engine::SceneObject& copy, const std::string& clip) const;

    Engine::Template shadowTemplate;
    int MaxInstances = 5;
    int Rate = 60;  ///< Copies a second.
    float InstanceLiveTime = 1;
    float ReservedTime = 0.05f;  ///< Seconds between samples of where the hero is.
    std::vector<IllusionFrameData> frameDatas;

    std::vector<Illusion> illus, pool;
    float Cooldown2SpawnInstance = 0, countCD = -1, countReservedTime = 0;
    Engine::Ref<XLQ::Combat::CharacterAnimation> anim;
    Engine::Vec2 lastPos{0};
    float lastRot = 0;
    std::map<std::string, IllusionFrameData, std::less<>> mapFrameData;
};
