#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Skeleton.h"

namespace Engine {

/// Plays the clips of the `Skeleton` beside it by name. Each clip loops as it was authored, and keeps the speed, layer
/// and mask it has been given from one play to the next.
class ClipPlayer final : public Component {
public:
    /// Offers the action `Play(clip)`.
    void Describe(Fields& fields) override;

    bool HasClip(std::string_view clip) const;
    /// Replaces what plays on the clip's layer. A clip that is playing already just goes on.
    void Play(const std::string& clip);
    void Stop();

    /// False again once a clip that does not loop has reached its end.
    bool IsPlaying(std::string_view clip) const;
    /// The playing clip of the lowest layer; empty when there is none.
    std::string_view PlayingClip() const;

    /// Seconds since the clip began; 0 once another has replaced it.
    float Time(std::string_view clip) const;
    void SetTime(std::string_view clip, float seconds);
    float Length(std::string_view clip) const;

    void SetSpeed(std::string_view clip, float speed);
    /// From its next play, the clip covers those of lower layers until it ends. Below `Skeleton::TRACK_COUNT`.
    void SetLayer(std::string_view clip, int layer);
    /// From its next play, the clip moves only `bone` and what hangs from it.
    void SetMask(std::string_view clip, std::string_view bone);

private:
    struct Settings {
        float speed = 1;
        int layer = 0;
        int mask = -1;
    };

    Skeleton& Figure() const { return Skeleton::Beside(*this); }
    Settings& SettingsOf(std::string_view clip);
    /// The track that holds the clip, finished or not, or null.
    Track* TrackOf(std::string_view clip) const;

    std::map<std::string, Settings, std::less<>> settings;
};

}  // namespace Engine
