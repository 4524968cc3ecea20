/*
 * Mixes the clips on a skeleton's tracks into one pose, once per animation phase and again on
 * demand. Whatever changes the tracks or aims marks the pose stale, and CurrentPose rebuilds it
 * when next asked: setup values, then the tracks from low to high, then what is left of a
 * cross-fade. Public methods go through Prepare first, so the authored rig, skin and clip are in
 * effect before a caller's change lands on top. Event handlers run in the middle of Advance and
 * may replace plays or the rig, which is why state is checked again after them.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/scene/System.h"
#include "engine/time/Time.h"

namespace Engine {

/// Advances the live skeletons in the frame's animation phase.
class AnimationSystem final : public System {
public:
    void Add(Skeleton& skeleton) {
        if (!std::exchange(skeleton.listed, true)) skeletons.emplace_back(skeleton);
    }

    void OnAnimate(float dt) override {
        // By index: an event may wake another skeleton.
        for (std::size_t i = 0; i < skeletons.size(); ++i) {
            Skeleton* skeleton = skeletons[i].Get();
            if (skeleton && skeleton->IsLive())
                Log::Guard([&] { skeleton->Advance(skeleton->realTime ? Time::RealDelta() : dt); });
        }
        // Clearing `listed` on a skeleton that is no longer live lets OnEnabled add it again
        // later.
        std::erase_if(skeletons, [](const Ref<Skeleton>& skeleton) {
            if (skeleton) skeleton->listed = skeleton->IsLive();
            return !skeleton || !skeleton->listed;
        });
    }

private:
    std::vector<Ref<Skeleton>> skeletons;
};

Skeleton& Skeleton::Beside(const Component& component) {
    const auto skeleton = component.GetComponent<Skeleton>();
    if (!skeleton) throw std::logic_error(component.Owner().Path() + " needs a Skeleton");
    return *skeleton;
}

void Skeleton::Describe(Fields& fields) {
    fields("rig", rig)("skin", firstSkin)("clip", firstClip)("events", boundActions);
    fields("fade", usualFade)("timeScale", timeScale)("realTime", realTime);
    fields.Check(firstSkin.empty() || (rig && IndexOfName(rig->skins, firstSkin) >= 0), "skin", "is not in the rig");
    fields.Check(firstClip.empty() || (rig && rig->HasClip(firstClip)), "clip", "is not in the rig");
}

void Skeleton::OnEnabled() {
    GetSystem<AnimationSystem>().Add(*this);
}

void Skeleton::Prepare() {
    // The flag is set before the work, because SetSkin and Play call Prepare themselves and would
    // otherwise recurse.
    if (std::exchange(prepared, true)) return;
    if (!boundActions.empty()) onEvent.Add(this, &Skeleton::RunBoundActions);
    if (rig) pose = Pose(rig);
    if (!firstSkin.empty()) SetSkin(firstSkin);
    if (!firstClip.empty()) Play(firstClip, rig->ClipNamed(firstClip).loop);
}

void Skeleton::SetRig(Rig value) {
    // Has to come first: it prepares the authored state while the old rig is still there, ends any
    // fade, and drops the tracks' pointers to the old rig's clips.
    ClearTracks();
    // The objects go back to how they were authored, which is what the next rig's keys are relative to.
    for (const AnimatedObject& object : std::exchange(objects, {})) object.Apply(CurrentPose());
    aimers.clear();
    rig = std::move(value);
    pose = rig ? Pose(rig) : Pose();
}

Track& Skeleton::GetTrack(int track) {
    Prepare();
    // The caller gets a track it can change, for instance with SetTime, so the pose is assumed
    // outdated. An index outside 0 to 3 throws.
    poseIsStale = true;
    return tracks.at(track);
}

Track& Skeleton::Play(std::string_view clip, bool loop, int track, std::optional<float> fade) {
    // Looked up before anything changes, so an unknown name leaves the current play and fade
    // alone.
    const Clip& next = rig->ClipNamed(clip);
    // Must precede Start, since it captures the pose that the old play still shows.
    BeginFade(fade);
    Track& play = GetTrack(track);
    play.Start(&next, loop);
    return play;
}

void Skeleton::ClearTrack(int track, std::optional<float> fade) {
    BeginFade(fade);
    GetTrack(track).Start(nullptr, false);
}

void Skeleton::ClearTracks() {
    for (int track = 0; track < TRACK_COUNT; ++track) ClearTrack(track, 0);
}

void Skeleton::BeginFade(std::optional<float> seconds) {
    Prepare();
    // With no clip on any track the length is 0, whatever was asked for, which also ends a fade in
    // progress.
    const float length = std::ranges::any_of(tracks, &Track::GetClip) ? seconds.value_or(usualFade) : 0;
    if (length > 0) {
        // The copy includes a fade still under way, so a new play in the middle of one starts from
        // what is on screen. The fade's own lengths may change only after it.
        const auto shown = CurrentPose().Channels();
        fadeFrom.assign(shown.begin(), shown.end());
    }
    fadeLength = fadeLeft = length;
}

void Skeleton::SetSkin(std::string_view name) {
    Prepare();
    pose.SetSkin(rig->SkinIndex(name));
}

void Skeleton::Attach(std::string_view piece, std::string_view bone) {
    Prepare();
    pose.Attach(rig->PieceIndex(piece), rig->BoneIndex(bone));
}

void Skeleton::SetSprite(std::string_view piece, std::optional<Sprite> sprite) {
    Prepare();
    pose.SetSprite(rig->PieceIndex(piece), sprite);
}

void Skeleton::Aim(int bone, Ref<Transform> target, float axis) {
    Prepare();
    std::erase_if(aimers, [&](const Aimer& aimer) { return aimer.bone == bone; });
    aimers.push_back({bone, target, axis});
    FollowAimTargets();
}

void Skeleton::StopAiming(Ref<Transform> target) {
    // The entry is emptied, not erased, so that FollowAimTargets still reaches the bone and tells
    // the pose to let go of it.
    for (Aimer& aimer : aimers)
        if (aimer.target == target) aimer.target = nullptr;
    FollowAimTargets();
}

void Skeleton::FollowAimTargets() {
    for (const auto& [bone, target, axis] : aimers) {
        if (target)
            pose.Aim(bone, GetTransform().Matrix().Inverse().Point(target->Position()) * PixelsPerUnit, axis);
        else
            pose.StopAiming(bone);
    }
    poseIsStale = true;
}

const Pose& Skeleton::CurrentPose() {
    Prepare();
    if (rig && std::exchange(poseIsStale, false)) {
        BlendChannels();
        pose.PlaceBones();
    }
    return pose;
}

void Skeleton::BlendChannels() {
    const std::span<float> channels = pose.Channels();
    std::ranges::copy(rig->setup, channels.begin());
    for (const Track& track : tracks) track.Apply(*rig, channels);
    if (!IsFading()) return;

    for (std::size_t i = 0; i < channels.size(); ++i) {
        const std::size_t property = i % RigData::PropertyCount;
        // A choice cannot be mixed, so it switches at once when the fade begins.
        if (property == RigData::Choice) continue;
        float gap = fadeFrom[i] - channels[i];
        // The short way round, or a figure would unwind after a somersault.
        if (property == RigData::Angle) gap = std::remainder(gap, 360.0f);
        // Halfway through a fade from 30 to 10 the gap is 20 and the result 20. For angles from
        // 350 to 10, the gap of 340 becomes -20, which gives 0 at the halfway point.
        channels[i] += gap * fadeLeft / fadeLength;
    }
}

Affine Skeleton::BoneToWorld(int bone) {
    Affine placement = CurrentPose().BoneMatrix(bone);
    // Only the origin is a length in pixels; rotation and scale have no unit.
    placement.origin /= PixelsPerUnit;
    return GetTransform().Matrix() * placement;
}

void Skeleton::Advance(float dt) {
    Prepare();
    if (!rig) return;
    onBeforeAdvance.Raise();
    // Scaled after onBeforeAdvance, so a time scale set there counts in this frame. It slows the
    // fade along with the tracks.
    dt *= timeScale;
    fadeLeft = std::max(0.0f, fadeLeft - dt);
    for (Track& track : tracks) {
        // Set again for each track, because an event handler of the previous one may have asked
        // for the pose and cleared the flag.
        poseIsStale = true;
        track.Advance(dt, onEvent);
    }
    // The handlers may have destroyed this skeleton or taken its rig away.
    if (!IsAlive() || !rig) return;
    FollowAimTargets();
    ApplyToObjects();
}

void Skeleton::ApplyToObjects() {
    while (objects.size() < rig->objects.size()) objects.emplace_back(rig->objects[objects.size()], Owner());
    // By index: switching an object runs its hooks, and those may replace the rig.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i].Apply(CurrentPose());
}

void Skeleton::RunBoundActions(std::string_view event) {
    if (const auto bound = boundActions.find(event); bound != boundActions.end()) bound->second.Raise();
}

}  // namespace Engine
