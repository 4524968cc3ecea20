/*
 * Turns clip names into calls on the neighbouring `Skeleton` and remembers speed, layer and mask
 * for each clip. `Play` copies those settings onto the track it starts, while queries go through
 * `TrackOf`, which finds the track by the clip it holds. No playback state is kept here: what is
 * playing is read from the skeleton's tracks on each call.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Fields.h"

namespace Engine {

void ClipPlayer::Describe(Fields& fields) {
    fields.Action("Play", this, &ClipPlayer::Play);
}

bool ClipPlayer::HasClip(std::string_view clip) const {
    return Figure().GetRig()->HasClip(clip);
}

void ClipPlayer::Play(const std::string& clip) {
    if (IsPlaying(clip)) return;
    // Stays valid through the calls below, since a `std::map` does not move its entries.
    const Settings& chosen = SettingsOf(clip);
    Skeleton& figure = Figure();
    Track& track = figure.Play(clip, figure.GetRig()->ClipNamed(clip).loop, chosen.layer);
    track.speed = chosen.speed;
    track.mask = chosen.mask;
    // A finished one-shot on an upper layer is removed so that it stops covering the layers below.
    // The layer is captured by value because `SetLayer` may change the setting before the clip
    // ends.
    if (chosen.layer > 0 && !track.GetClip()->loop)
        track.onComplete.Add(this, [this, layer = chosen.layer] { Figure().ClearTrack(layer); });
}

void ClipPlayer::Stop() {
    Figure().ClearTracks();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    const Track* track = TrackOf(clip);
    return track && !track->IsFinished();
}

std::string_view ClipPlayer::PlayingClip() const {
    for (int layer = 0; layer < Skeleton::TRACK_COUNT; ++layer) {
        const Track& track = Figure().GetTrack(layer);
        if (track.GetClip() && !track.IsFinished()) return track.GetClip()->name;
    }
    return {};
}

float ClipPlayer::Time(std::string_view clip) const {
    const Track* track = TrackOf(clip);
    return track ? track->Time() : 0;
}

void ClipPlayer::SetTime(std::string_view clip, float seconds) {
    if (Track* track = TrackOf(clip)) track->SetTime(seconds);
}

float ClipPlayer::Length(std::string_view clip) const {
    return Figure().ClipLength(clip);
}

void ClipPlayer::SetSpeed(std::string_view clip, float speed) {
    SettingsOf(clip).speed = speed;
    if (Track* track = TrackOf(clip)) track->speed = speed;
}

void ClipPlayer::SetLayer(std::string_view clip, int layer) {
    SettingsOf(clip).layer = layer;
}

void ClipPlayer::SetMask(std::string_view clip, std::string_view bone) {
    SettingsOf(clip).mask = Figure().GetRig()->BoneIndex(bone);
}

ClipPlayer::Settings& ClipPlayer::SettingsOf(std::string_view clip) {
    // Keyed by the rig's own name for the clip; a first request creates the defaults: speed 1,
    // layer 0, mask -1.
    return settings[Figure().GetRig()->ClipNamed(clip).name];
}

Track* ClipPlayer::TrackOf(std::string_view clip) const {
    Skeleton& figure = Figure();
    // `ClipNamed` throws on an unknown name, so null here means that the clip exists but is on no
    // track.
    const Clip* sought = &figure.GetRig()->ClipNamed(clip);
    for (int layer = 0; layer < Skeleton::TRACK_COUNT; ++layer)
        if (Track& track = figure.GetTrack(layer); track.GetClip() == sought) return &track;
    return nullptr;
}

}  // namespace Engine
