/*
 * Leaves a trail of frozen copies of the hero's figure behind it. Each frame samples the hero's
 * place at intervals, spawns a copy if the playing clip is inside its window, then ages the shown
 * copies and retires the expired ones. Copies move between two lists, `illus` for those showing
 * and `pool` for those waiting, so that they are reused instead of made anew.
 */
#include "hero/model/DashShadow.h"

#include "combat/movement/CharacterAnimation.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"

using namespace Engine;

void DashShadow::IllusionFrameData::Describe(Fields& fields) {
    fields.Required("animationClip", animationClip)("startFrame", startFrame)("endFrame", endFrame);
}

void DashShadow::Describe(Fields& fields) {
    fields.Required("shadowTemplate", shadowTemplate)("MaxInstances", MaxInstances)("Rate", Rate);
    fields("InstanceLiveTime", InstanceLiveTime)("ReservedTime", ReservedTime)("frameDatas", frameDatas);
    fields.Check(Rate > 0, "Rate", "must be positive");
}

void DashShadow::GetAnimationReference(XLQ::Combat::CharacterAnimation& animation) {
    anim = animation;
}

void DashShadow::OnStarted() {
    countCD = -1;
    // Keyed by clip name for ClipToCopy; if two entries name the same clip, the later one wins.
    for (const auto& data : frameDatas) mapFrameData[data.animationClip] = data;
}

namespace {

/// The copy template's figure: the clip player of its first child.
Ref<ClipPlayer> FigureOf(SceneObject& copy) {
    return copy.ChildCount() > 0 ? copy.Child(0).GetComponent<ClipPlayer>() : nullptr;
}

// Cuts the name at the first "-" and strips spaces at both ends: "dash - 2" becomes "dash".
// Without a "-" the whole name is kept, and a name of nothing but spaces gives an empty string.
std::string Trimmed(std::string_view clip) {
    clip = clip.substr(0, clip.find('-'));
    const auto first = clip.find_first_not_of(' '), last = clip.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(clip.substr(first, last - first + 1));
}

}  // namespace

std::string DashShadow::ClipToCopy() const {
    if (!anim) return {};
    const std::string playing = anim->PlayingAnim();
    const std::string clip = Trimmed(playing);
    const auto data = mapFrameData.find(clip);
    if (clip.empty() || data == mapFrameData.end()) return {};
    // Between the frames, not on them.
    const float t = anim->AnimTime(playing);
    // Frames become seconds at 30 to the second: frames 6 and 15 give 0.2 and 0.5. The product
    // below is negative only strictly between them: at 0.3 it is 0.1 * -0.2, at 0.2 it is 0.
    const float start = static_cast<float>(data->second.startFrame) / 30,
                end = static_cast<float>(data->second.endFrame) / 30;
    return (t - start) * (t - end) < 0 ? clip : std::string();
}

void DashShadow::OnFrame(float dt) {
    Cooldown2SpawnInstance = 1.0f / static_cast<float>(Rate);
    countCD -= dt;
    countReservedTime -= dt;
    // The place is sampled before any spawning, so the first copy already has one to stand on.
    // Between samples it stays put, which makes the copies lag behind the hero.
    if (countReservedTime < 0) {
        lastPos = GetTransform().Position();
        lastRot = GetTransform().Yaw();
        countReservedTime = ReservedTime;
    }
    if (countCD < 0) {
        if (const std::string clip = ClipToCopy(); !clip.empty()) {
            // The test runs before the new copy is added: with `MaxInstances` 5, a sixth copy
            // still joins five, and only when six are showing does the oldest go back to the pool
            // first.
            if (static_cast<int>(illus.size()) > MaxInstances) {
                illus.front().go->SetActive(false);
                pool.push_back(illus.front());
                illus.erase(illus.begin());
            }
            SpawnCopy(clip);
            // The cooldown restarts only after a spawn, so outside a window it stays run down and
            // the next window leaves its first copy at once.
            countCD = Cooldown2SpawnInstance;
        }
    }
    for (auto& illusion : illus) {
        illusion.duration -= dt;
        illusion.fadeTime -= dt;
    }
    for (auto it = illus.begin(); it != illus.end();) {
        if (it->duration >= 0) {
            ++it;
            continue;
        }
        if (it->go) it->go->SetActive(false);
        pool.push_back(*it);
        it = illus.erase(it);
    }
}

void DashShadow::SpawnCopy(const std::string& clip) {
    // Copies stand in the world, not under the hero, so that they stay where the hero was.
    if (pool.size() <= 1) {
        // A new copy joins the back, so the pool is never empty when its front is taken below. If
        // one was already waiting, that one is used and the new one stays in reserve.
        const auto made = shadowTemplate.InstantiateAt(lastPos);
        made->SetActive(false);
        pool.push_back({made});
    }
    Illusion copy = pool.front();
    pool.erase(pool.begin());
    if (!copy.go) return;
    copy.duration = copy.fadeTime = InstanceLiveTime;
    copy.go->GetTransform().SetPosition(lastPos);
    copy.go->GetTransform().SetYaw(lastRot);
    copy.go->SetActive(true);
    Pose(*copy.go, clip);
    illus.push_back(copy);
}

void DashShadow::Pose(SceneObject& copy, const std::string& clip) const {
    const auto figure = FigureOf(copy);
    if (!figure || !figure->HasClip(clip)) {
        Log::Error("name: {}", anim ? anim->PlayingAnim() : clip);
        return;
    }
    // `anim` is set here, because ClipToCopy gives no clip without it. The pose is carried over as
    // a fraction of the length: 0.3 s into a 0.6 s clip is 0.5, which lands at 0.6 s in a copy's
    // clip of 1.2 s. Speed 0 then holds that pose.
    const float length = anim->AnimTimeLength(anim->PlayingAnim());
    const float normalized = length > 0 ? anim->AnimTime(anim->PlayingAnim()) / length : 0;
    figure->Play(clip);
    figure->SetTime(clip, normalized * figure->Length(clip));
    figure->SetSpeed(clip, 0);
}

// Hides all copies and returns them to the pool, since OnFrame is what would otherwise age them.
// The cooldown is reset so that the trail can start again without a wait.
void DashShadow::OnDisabled() {
    countCD = -1;
    for (auto& illusion : illus) {
        if (illusion.go) illusion.go->SetActive(false);
        pool.push_back(illusion);
    }
    illus.clear();
}
