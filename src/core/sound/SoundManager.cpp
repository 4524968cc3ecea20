/*
 * Plays music and effects under two mute switches kept in `SoundState`, apart from the component,
 * so static calls such as `IsMuteSound` need no living manager. `CheckForInit` reads the switches
 * from the settings at first use. An effect goes through `PlayEffect`, which takes an idle source,
 * finds the clip and hands the source to `PlaySound`; music runs on one looping source and is
 * chosen by scene name. A toggle changes the state, then the settings, then raises an event.
 */
#include "core/sound/SoundManager.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/config/GameScenes.h"
#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

/// What the sound knows in this run.
struct SoundState final : System {
    // Once this is true, the switches change only through the two toggles.
    bool isInited = false;
    bool isMuteSound = false, isMuteMusic = false;
    Event<bool> onToggleMusic, onToggleSound;
    std::map<SfxUI, AudioClip> dictAudioClipUI;
    std::map<SfxCharacter, AudioClip> dictAudioClipCharacter;
    std::map<SfxGameplay, AudioClip> dictAudioClipGameplay;
    std::map<SfxEnemy, AudioClip> dictAudioClipEnemy;

    // The argument's value is unused: its type picks the map at compile time, so one `PlayEffect`
    // body serves the four lists. A further list needs its own overload here.
    auto& Clips(SfxUI) { return dictAudioClipUI; }
    auto& Clips(SfxCharacter) { return dictAudioClipCharacter; }
    auto& Clips(SfxGameplay) { return dictAudioClipGameplay; }
    auto& Clips(SfxEnemy) { return dictAudioClipEnemy; }
};

SoundState& State() {
    return GetSystem<SoundState>();
}

XLQ::Data::PlayerSettingManager& Settings() {
    return XLQ::Data::DataManager::Instance().PlayerSettingManager();
}

/// Reads the mute switches from the player's settings, once per run.
SoundState& CheckForInit() {
    auto& state = State();
    if (!state.isInited) {
        state.isInited = true;
        state.isMuteSound = Settings().IsMuteSound();
        state.isMuteMusic = Settings().IsMuteMusic();
    }
    return state;
}

}  // namespace

SoundManager& SoundManager::Instance() {
    // A manager placed in the scene may not have registered itself yet, so it is looked for before
    // a new one is made.
    if (!instance) instance = Scenes::FindComponent<SoundManager>();
    if (!instance) {
        const auto object = SceneObject::Create("SoundManager - Singleton");
        object->KeepAcrossScenes();
        object->AddComponent<SoundManager>();
    }
    // Relies on `OnCreated` having set `instance` by the time `AddComponent` returns.
    return *instance;
}

void SoundManager::OnCreated() {
    if (instance && instance.Get() != this) return Owner().Destroy();
    instance = this;

    sceneMusic = Owner().AddComponent<AudioSource>();
    sceneMusic->SetLoop(true);
    oneshotSource = Owner().AddComponent<AudioSource>();

    Scenes::Loaded().Add(this, [this](Scene& scene, LoadMode mode) {
        if (mode == LoadMode::Single) PlaySceneMusic(scene.Name());
    });
    OnToggleMusic().Add(this, &SoundManager::OnMusicToggled);
    CheckForInit();
    // The listener above may have missed the load of the scene already open, so its music is
    // started here.
    PlaySceneMusic(Scenes::Active().Name());
}

void SoundManager::OnDestroyed() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the manager that
    // lives on.
    if (instance.Get() == this) instance = nullptr;
    OnToggleMusic().Remove(this, &SoundManager::OnMusicToggled);
}

void SoundManager::PlaySfxUI(SfxUI sfxUi) {
    PlayEffect(sfxUi, SFX_UI_PATH);
}

void SoundManager::PlaySfxCharacter(SfxCharacter sfxCharacter, bool isLoop) {
    PlayEffect(sfxCharacter, SFX_CHARACTER_PATH, isLoop);
}

void SoundManager::PlaySfxGameplay(SfxGameplay sfxGameplay) {
    PlayEffect(sfxGameplay, SFX_GAMEPLAY_PATH);
}

void SoundManager::PlaySfxEnemy(SfxEnemy sfxEnemy) {
    PlayEffect(sfxEnemy, SFX_ENEMY_PATH);
}

template <class Sfx>
void SoundManager::PlayEffect(Sfx sfx, std::string_view folder, std::optional<bool> loop) {
    // While muted, no source is taken and no clip is looked up, so a missing clip throws only when
    // effects are heard.
    if (CheckForInit().isMuteSound) return;
    auto& source = FreeSource();

    auto& clips = State().Clips(sfx);
    auto cached = clips.find(sfx);
    if (cached == clips.end()) {
        const std::string_view name = NameOf(sfx);
        // Folder and name join into the path: `SfxCharacter::Dash` asks for
        // "SoundAndMusic/Character/Dash".
        auto clip = AudioClip::Find(std::string(folder).append(name));
        if (!clip) throw std::invalid_argument(fmt::format("{}: there is no clip {}{}", name, folder, name));
        cached = clips.emplace(sfx, std::move(clip)).first;
    }

    source.SetClip(cached->second);
    if (loop) source.SetLoop(*loop);
    PlaySound(source);
}

AudioSource& SoundManager::FreeSource() {
    for (const auto& source : audioSourcePool)
        if (!source->IsPlaying()) return *source;
    auto& added = audioSourcePool.emplace_back(Owner().AddComponent<AudioSource>());
    // The one-shot source holds the pitch last set, so a source added during slow motion matches
    // the others.
    added->SetPitch(oneshotSource->Pitch());
    return *added;
}

void SoundManager::PlayOneShot(const AudioClip& clip) {
    if (!CheckForInit().isMuteSound) oneshotSource->PlayOneShot(clip);
}

void SoundManager::PlaySound(AudioSource& source) {
    if (!CheckForInit().isMuteSound) source.Play();
}

void SoundManager::StopSound(AudioSource& source) {
    source.Stop();
}

void SoundManager::PlaySceneMusic(std::string_view sceneName) {
    if (CheckForInit().isMuteMusic) return;
    // The old piece stops before the name is looked at, so a scene without music, or an empty
    // folder, ends in silence.
    StopSceneMusic();

    AudioClip piece;
    if (sceneName == GameScenes::MAIN_SCENE) {
        const auto pieces = AudioClip::AllIn(MUSIC_MENU_PATH);
        if (!pieces.empty()) piece = pieces.front();
    } else if (sceneName == GameScenes::GAMEPLAY) {
        // Which stage piece plays is only for the ear, so it leaves the game's own random stream alone.
        const auto pieces = AudioClip::AllIn(MUSIC_GAMEPLAY_PATH);
        // The index relies on `Range` leaving out its upper end: 3 pieces give 0, 1 or 2.
        if (!pieces.empty()) piece = pieces[Random::Cosmetic().Range(0, static_cast<int>(pieces.size()))];
    }
    if (!piece) return;
    sceneMusic->SetClip(piece);
    sceneMusic->Play();
}

void SoundManager::StopSceneMusic() {
    if (sceneMusic->IsPlaying()) sceneMusic->Stop();
}

AudioClip SoundManager::SceneMusic() const {
    return sceneMusic->IsPlaying() ? sceneMusic->Clip() : AudioClip();
}

void SoundManager::SetPitch(float pitch) {
    oneshotSource->SetPitch(pitch);
    for (const auto& source : audioSourcePool) source->SetPitch(pitch);
}

// Unmuting chooses a piece anew instead of resuming, so a stage may come back with different
// music.
void SoundManager::OnMusicToggled(bool isMuted) {
    if (isMuted)
        StopSceneMusic();
    else
        PlaySceneMusic(Scenes::Active().Name());
}

void SoundManager::ToggleMusicSetting() {
    auto& state = CheckForInit();
    state.isMuteMusic = !state.isMuteMusic;
    Settings().SetIsMuteMusic(state.isMuteMusic);
    // Raised after the state has changed, because `OnMusicToggled` leads to `PlaySceneMusic`,
    // which would return at once if the state still said muted.
    state.onToggleMusic.Raise(state.isMuteMusic);
}

void SoundManager::ToggleSoundSetting() {
    auto& state = CheckForInit();
    state.isMuteSound = !state.isMuteSound;
    Settings().SetIsMuteSound(state.isMuteSound);
    state.onToggleSound.Raise(state.isMuteSound);
}

bool SoundManager::IsMuteSound() {
    return CheckForInit().isMuteSound;
}

bool SoundManager::IsMuteMusic() {
    return CheckForInit().isMuteMusic;
}

Event<bool>& SoundManager::OnToggleMusic() {
    return State().onToggleMusic;
}

Event<bool>& SoundManager::OnToggleSound() {
    return State().onToggleSound;
}
