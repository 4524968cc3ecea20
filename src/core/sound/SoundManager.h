#pragma once

#include <string_view>
#include <vector>

#include "core/sound/SfxNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Event.h"

/// Plays every sound of the game: the music of the menu and of the stage, and the short effects of the four name
/// lists. It honours the player's two mute switches, which live in the player settings record.
///
/// `Instance` makes one that outlasts scenes. A manager placed in a scene while another lives destroys its own object;
/// one placed in a scene when there is none serves until that scene ends. Effects share a pool of sources that grows
/// to the most that have played at once, and every clip is loaded once per run.
///
/// Music follows single-mode scene loads: "Main" plays the first piece of the menu folder, "Gameplay" a random one
/// of the stage folder, and every other scene is silent. Additive loads leave it alone.
class SoundManager final : public Engine::Component {
public:
    static constexpr std::string_view SFX_UI_PATH = "SoundAndMusic/SfxUI/";
    static constexpr std::string_view SFX_CHARACTER_PATH = "SoundAndMusic/Character/";
    static constexpr std::string_view SFX_ENEMY_PATH = "SoundAndMusic/SfxEnemy/";
    static constexpr std::string_view MUSIC_MENU_PATH = "SoundAndMusic/MenuMusic/";
    static constexpr std::string_view MUSIC_GAMEPLAY_PATH = "SoundAndMusic/GameplayMusic/";
    static constexpr std::string_view SFX_GAMEPLAY_PATH = "SoundAndMusic/SfxGameplay/";

    static SoundManager& Instance();

    // Effects are silent while muted. A value without its clip throws `std::invalid_argument` naming the value.
    void PlaySfxUI(SfxUI sfxUi);
    /// Every caller passes false for `isLoop`; a looping effect holds its source until the manager stops it.
    void PlaySfxCharacter(SfxCharacter sfxCharacter, bool isLoop = false);
    void PlaySfxGameplay(SfxGameplay sfxGameplay);
    void PlaySfxEnemy(SfxEnemy sfxEnemy);
    /// Plays an authored clip once over the other one-shots.
    void PlayOneShot(const Engine::AudioClip& clip);

    /// Plays `source` unless effects are muted.
    static void PlaySound(Engine::AudioSource& source);
    static void StopSound(Engine::AudioSource& source);

    void PlaySceneMusic(std::string_view sceneName);
    void StopSceneMusic();
    /// The music playing now; no clip when it is silent.
    Engine::AudioClip SceneMusic() const;

    /// The speed of the effects and one-shots, for slow motion; the music keeps its pitch.
    void SetPitch(float pitch);
    /// How many sources the effects have; it only grows.
    int EffectSourceCount() const { return static_cast<int>(audioSourcePool.size()); }

    // The switches save the player settings and then tell their listeners the new state: true is muted.
    static void ToggleMusicSetting();
    static void ToggleSoundSetting();
    static bool IsMuteSound();
    static bool IsMuteMusic();
    static Engine::Event<bool>& OnToggleMusic();
    static Engine::Event<bool>& OnToggleSound();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    template <class Sfx>
    void PlayEffect(Sfx sfx, std::string_view folder, std::optional<bool> loop = std::nullopt);
    Engine::AudioSource& FreeSource();
    void OnMusicToggled(bool isMuted);

    static inline Engine::Ref<SoundManager> instance;

    std::vector<Engine::Ref<Engine::AudioSource>> audioSourcePool;
    Engine::Ref<Engine::AudioSource> sceneMusic, oneshotSource;
};
