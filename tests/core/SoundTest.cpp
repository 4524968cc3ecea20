/*
 * Checks which music plays in which scene, how effects share their audio sources, and how the two
 * mute switches act and are saved. The first fixture builds a small audio folder from copies of a
 * few real clips, so folder contents and missing clips are known exactly. Tests that follow the
 * music ask for the manager first, because it is made on demand and has to exist before the scene
 * loads it reacts to. The last part leaves that folder aside and checks that the game's real audio
 * has a clip for every named effect.
 */
#include "core/sound/AudioPlayer.h"
#include "core/sound/SfxUIButtonPlayer.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Runs on a baked folder of its own: two menu pieces, three stage pieces and only some of the UI effects.
class Sound : public EngineTest {
protected:
    Sound()
        : EngineTest(ComponentTypes()
                         .Add<AudioSource>("AudioSource")
                         .Add<AudioPlayer>("AudioPlayer")
                         .Add<SfxUIButtonPlayer>("SfxUIButtonPlayer")
                         .Add<SoundManager>("SoundManager")) {
        const auto real = runtime->Options().bakedFolder / "audio/SoundAndMusic";
        const auto mine = folder / "baked/audio/SoundAndMusic";
        // Each pair gives the real clip and the name it gets here. Short effects serve as music
        // too, since the tests look at a piece's name and not its sound. Reward is left out of
        // SfxUI on purpose, for the test of a missing clip.
        const std::pair<const char*, const char*> clips[] = {
            {"SfxUI/Click", "SfxUI/Click"},         {"SfxUI/Sell", "SfxUI/Sell"},
            {"SfxUI/Sell", "MenuMusic/B"},          {"SfxUI/Click", "MenuMusic/A"},
            {"SfxUI/Reward", "GameplayMusic/One"},  {"SfxUI/Sell", "GameplayMusic/Two"},
            {"SfxUI/Click", "GameplayMusic/Three"},
        };
        for (const auto& [from, to] : clips) {
            std::filesystem::create_directories((mine / to).parent_path());
            std::filesystem::copy_file(real / (std::string(from) + ".wav"), mine / (std::string(to) + ".wav"));
        }
        for (const char* scene : {"Entry", "Main", "Gameplay", "Level"})
            WriteContent(std::string("scenes/") + scene, "{}");

        // The baked folder is one of the runtime's options, so the runtime is built again after
        // the clips and scenes are in place.
        auto options = runtime->Options();
        options.bakedFolder = folder / "baked";
        runtime.emplace(std::move(options));
    }

    static XLQ::Data::PlayerSettingManager& Settings() {
        return XLQ::Data::DataManager::Instance().PlayerSettingManager();
    }

    void Load(std::string_view scene, LoadMode mode = LoadMode::Single) {
        Scenes::Load(scene, mode);
        Step();
    }

    // Gives an empty name while no music plays, which the tests use as the sign of silence.
    static std::string Music() { return SoundManager::Instance().SceneMusic().Name(); }

    // Counts the sources on the manager's object that are playing and do not loop; the music
    // loops, so it is left out.
    static int PlayingEffects() {
        int playing = 0;
        for (const auto& source : SoundManager::Instance().Owner().GetComponents<AudioSource>())
            playing += source->IsPlaying() && !source->Loop();
        return playing;
    }

    // Timing is taken from the clip itself, so the tests hold if the sound is made longer or
    // shorter.
    static float ClickLength() { return AudioClip::Find("SoundAndMusic/SfxUI/Click").Length(); }
};

TEST_F(Sound, MusicFollowsSingleLoadsOnly) {
    SoundManager::Instance();
    EXPECT_EQ(Music(), "") << "the title is silent";
    Load("Main");
    EXPECT_EQ(Music(), "A") << "the menu plays the first piece of its folder";

    std::set<std::string> heard;
    // If the three pieces are picked evenly and independently, twelve equal picks in a row would
    // come up about once in 177,147 runs, so the check for more than one piece hardly ever fails
    // by chance.
    for (int entry = 0; entry < 12; ++entry) {
        Load("Gameplay");
        const std::string piece = Music();
        heard.insert(piece);
        Load("Level", LoadMode::Additive);
        EXPECT_EQ(Music(), piece) << "a level loaded on top keeps the stage's piece";
    }
    EXPECT_GT(heard.size(), 1u);
    EXPECT_FALSE(heard.contains(""));

    Load("Entry");
    EXPECT_EQ(Music(), "");
}

TEST_F(Sound, MutedMusicWaitsForTheSwitchAndTheSwitchIsSaved) {
    // Muted before the manager is made, so it has to start up silent from the saved setting.
    Settings().SetIsMuteMusic(true);
    SoundManager::Instance();
    Load("Main");
    EXPECT_EQ(Music(), "");

    // The scene is not loaded again, so the manager must know which music belongs to the current
    // scene and start it at the switch.
    SoundManager::ToggleMusicSetting();
    EXPECT_FALSE(SoundManager::IsMuteMusic());
    EXPECT_EQ(Music(), "A");
    SoundManager::ToggleMusicSetting();
    EXPECT_EQ(Music(), "");

    // The last switch left the music muted. The restart shows that this was saved, and that the
    // setting for effects is kept apart from it.
    Restart();
    EXPECT_TRUE(SoundManager::IsMuteMusic());
    EXPECT_FALSE(SoundManager::IsMuteSound());
}

TEST_F(Sound, MutedEffectsPlayNothingAndStopAPlayingAudioPlayer) {
    // The clip loops so that it cannot run out by itself; when the source stops, the switch must
    // have stopped it.
    const auto object =
        Spawn("AudioSource: {clip: SoundAndMusic/MenuMusic/A, loop: true}\nAudioPlayer: {audioSource: .}");
    const auto player = object->GetComponent<AudioPlayer>();
    const auto source = object->GetComponent<AudioSource>();
    player->Play();
    EXPECT_TRUE(source->IsPlaying());

    SoundManager::ToggleSoundSetting();
    EXPECT_FALSE(source->IsPlaying());
    // Tries all three ways to start an effect while muted: the AudioPlayer, a named UI effect and
    // a clip passed directly.
    player->Play();
    SoundManager::Instance().PlaySfxUI(SfxUI::Click);
    SoundManager::Instance().PlayOneShot(AudioClip::Find("SoundAndMusic/SfxUI/Sell"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_TRUE(Settings().IsMuteSound());

    SoundManager::ToggleSoundSetting();
    player->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sound, EffectSourcesGrowToThePeakAndAreReused) {
    auto& sound = SoundManager::Instance();
    // No time passes between these calls, so the sounds overlap and each needs its own source:
    // three clicks and two sells make five.
    for (int i = 0; i < 3; ++i) sound.PlaySfxUI(SfxUI::Click);
    EXPECT_EQ(sound.EffectSourceCount(), 3);
    sound.PlaySfxUI(SfxUI::Sell);
    sound.PlaySfxUI(SfxUI::Sell);
    EXPECT_EQ(sound.EffectSourceCount(), 5);
    EXPECT_EQ(PlayingEffects(), 5);

    // Long enough for the clicks to end, whatever the length of the sells. That frees at least
    // three sources, and the two new clicks need no more.
    RunFor(ClickLength() + 0.05f);
    sound.PlaySfxUI(SfxUI::Click);
    sound.PlaySfxUI(SfxUI::Click);
    EXPECT_EQ(sound.EffectSourceCount(), 5) << "idle sources are taken again";
}

TEST_F(Sound, SlowMotionSlowsEffectsButNotTheMusic) {
    auto& sound = SoundManager::Instance();
    Load("Main");
    // Half pitch doubles the playing time: the click still sounds after 1.5 lengths, when it would
    // have ended at normal pitch, and is over by 2.2 lengths.
    sound.SetPitch(0.5f);
    sound.PlaySfxUI(SfxUI::Click);
    RunFor(ClickLength() * 1.5f);
    EXPECT_EQ(PlayingEffects(), 1);
    RunFor(ClickLength() * 0.7f);
    EXPECT_EQ(PlayingEffects(), 0);

    for (const auto& source : sound.Owner().GetComponents<AudioSource>()) {
        if (source->Loop()) {
            EXPECT_EQ(source->Pitch(), 1) << "the music";
        }
    }
}

TEST_F(Sound, AnEffectWithoutItsClipIsAnErrorThatNamesIt) {
    // Caught by hand because the message is checked too: it has to name the missing effect.
    try {
        SoundManager::Instance().PlaySfxUI(SfxUI::Reward);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Reward"));
    }
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(Sound, ASecondManagerPlacedInASceneRemovesItself) {
    auto& first = SoundManager::Instance();
    const auto second = Spawn("SoundManager: {}");
    // The second manager removes itself by the end of this step, and the Ref to it then reads as
    // false.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&SoundManager::Instance(), &first);
    Load("Main");
    EXPECT_EQ(&SoundManager::Instance(), &first) << "the one made on demand outlasts scenes";
}

TEST_F(Sound, AButtonGetsItsClickSound) {
    // Spawned without a Button, so the component has to add one and connect its sound to that
    // button's click.
    const auto object = Spawn("SfxUIButtonPlayer: {sfxUi: Sell}");
    Step();
    const auto button = object->GetComponent<Button>();
    ASSERT_TRUE(button) << "it adds the button it lacks";
    button->onClick.Raise();
    EXPECT_EQ(PlayingEffects(), 1);
}

}  // namespace

namespace {

// Returns the names of all effects without a clip, so one failure lists everything that is absent.
// A clip's file carries the name of its enum value. The name is appended to the folder as it
// stands, so the folder must end with its own slash.
template <class Sfx>
std::vector<std::string> MissingClips(std::string_view folder) {
    std::vector<std::string> missing;
    for (const auto& [name, value] : EnumNames(Sfx{}))
        if (!AudioClip::Find(std::string(folder).append(name))) missing.emplace_back(name);
    return missing;
}

// Changes no options, so the tests below look at the game's baked audio and not at the small
// folder used above.
class GameSounds : public EngineTest {};

TEST_F(GameSounds, EveryNamedEffectHasItsClipAndTheStageHasMusic) {
    EXPECT_THAT(MissingClips<SfxUI>(SoundManager::SFX_UI_PATH), testing::IsEmpty());
    EXPECT_THAT(MissingClips<SfxCharacter>(SoundManager::SFX_CHARACTER_PATH), testing::IsEmpty());
    EXPECT_THAT(MissingClips<SfxGameplay>(SoundManager::SFX_GAMEPLAY_PATH), testing::IsEmpty());
    EXPECT_THAT(MissingClips<SfxEnemy>(SoundManager::SFX_ENEMY_PATH), testing::IsEmpty());

    // Three pieces are the least the stage needs, and each has to last at least 60 seconds; the
    // menu folder just must not be empty.
    const auto stagePieces = AudioClip::AllIn(SoundManager::MUSIC_GAMEPLAY_PATH);
    EXPECT_GE(stagePieces.size(), 3u);
    for (const auto& piece : stagePieces) EXPECT_GE(piece.Length(), 60) << piece.Name();
    EXPECT_FALSE(AudioClip::AllIn(SoundManager::MUSIC_MENU_PATH).empty());
}

}  // namespace
