/*
 * Plays clips through sources and through the mixer, and checks how long they sound, how loud they
 * are and which of them stay in memory. The timing tests step frames until IsPlaying turns false
 * and compare the seconds counted with the clip's length. Two tests open an OpenAL Soft device
 * instead, chosen by a config file that must be written and named in the environment before
 * OpenDevice is called. Recorded and baked files are both judged by Peak, which reads all their
 * samples.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/content/Node.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// The loudest sample, from 0 to 1.
float Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    // Widening to int comes before abs, because -32768 has no positive counterpart in 16 bits; it
    // counts as 32768 and gives a peak of exactly 1.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return static_cast<float>(peak) / 32768;
}

float Peak(const std::filesystem::path& file) {
    return Peak(SoundFile(file).ReadAll());
}

class AudioTest : public EngineTest {
protected:
    AudioTest() : EngineTest(ComponentTypes().Add<AudioSource>("AudioSource")) {}

    Ref<AudioSource> MakeSource(std::string_view fields = "") {
        // Doubled braces come out of fmt::format as single ones. Without extra fields the text
        // ends in ", }", which YAML accepts in a flow mapping.
        return Spawn(fmt::format("AudioSource: {{clip: SoundAndMusic/SfxUI/Reward, {}}}", fields))
            ->GetComponent<AudioSource>();
    }

    /// Runs frames until the source is silent, for at most 20 s.
    float SecondsUntilSilent(Ref<AudioSource> source) {
        // A source that is silent already gives 0. The limit turns a sound that never ends into a
        // failed comparison rather than a hanging test.
        float seconds = 0;
        for (; source->IsPlaying() && seconds < 20; seconds += FRAME) Step();
        return seconds;
    }
};

TEST_F(AudioTest, ClipsAreFoundByPathAndByFolder) {
    const auto clips = AudioClip::AllIn("SoundAndMusic/SfxUI/");
    EXPECT_TRUE(std::ranges::is_sorted(clips, {}, &AudioClip::Name));
    EXPECT_THAT(clips, testing::Contains(AudioClip::Find("SoundAndMusic/SfxUI/Sell")));

    EXPECT_FALSE(AudioClip::Find("SoundAndMusic/SfxUI/Nothing"));
    EXPECT_TRUE(AudioClip::AllIn("Nowhere").empty());
    EXPECT_THAT([] { AudioClip::FromContent(Node::Parse("\nNothing", "Bell.yaml")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Bell.yaml:2: unknown sound 'Nothing'")));
}

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    // At pitch 0.5 a clip takes twice its length and at pitch 2 half of it. The last case stops
    // game time altogether, and the clip must still end on schedule.
    const struct { float pitch, timeScale; } cases[] = {{1, 1}, {0.5f, 1}, {2, 1}, {1, 0}};
    const auto source = MakeSource();
    for (const auto& [pitch, timeScale] : cases) {
        Time::SetScale(timeScale);
        source->Play();
        // The pitch is set after Play, so it has to reach a sound that has already started.
        source->SetPitch(pitch);
        EXPECT_NEAR(SecondsUntilSilent(source), source->Clip().Length() / pitch, 2 * FRAME) << pitch;
    }
}

TEST_F(AudioTest, ALoopGoesOnUntilItIsLetRunOut) {
    const auto source = MakeSource("loop: true, playOnEnable: true");
    const float length = source->Clip().Length();
    // Two and a half lengths end in the middle of the third pass. With looping off, that pass
    // plays out, which leaves half a length.
    RunFor(2.5f * length);
    source->SetLoop(false);
    EXPECT_NEAR(SecondsUntilSilent(source), length / 2, 3 * FRAME);
}

TEST_F(AudioTest, OneShotsOverlapAndNeverLoop) {
    const auto source = MakeSource("loop: true");
    // The source is set to loop, yet its one-shots must end. They sound together: played in turn,
    // the two clips would last for the sum of their lengths. The empty clip must add no time.
    source->PlayOneShot(source->Clip());
    source->PlayOneShot(AudioClip::Find("SoundAndMusic/SfxUI/Click"));
    source->PlayOneShot({});
    EXPECT_NEAR(SecondsUntilSilent(source), source->Clip().Length(), 2 * FRAME);
}

TEST_F(AudioTest, AnInactiveSourceIsSilent) {
    const auto source = MakeSource("playOnEnable: true");
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Play on an inactive source must not start it. The sound after reactivation comes from
    // playOnEnable.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->Owner().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsASoundAtItsVolumeUntilItStops) {
    const auto recording = folder / "heard.wav";
    // The stream is a temporary that closes at the end of the statement, so the config is complete
    // on disk before the device reads it. OpenAL Soft's wave driver writes what would be heard to
    // a file.
    std::ofstream(folder / "device.conf")
        << "drivers = wave\nsample-type = int16\n[wave]\nfile = " << recording.string();
    setenv("ALSOFT_CONF", (folder / "device.conf").c_str(), true);
    // This variable would take precedence over the drivers line of the config file.
    unsetenv("ALSOFT_DRIVERS");

    ASSERT_TRUE(GetSystem<Mixer>().OpenDevice());
    const auto source = MakeSource("volume: 0.5, loop: true");
    source->SetClip(AudioClip::Find("SoundAndMusic/SfxUI/Click"));
    source->Play();
    // The device mixes on its own clock, so real time has to pass here; stepping frames would not
    // fill the recording. The loop repeats the short click during the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    source->Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Restart();

    // A mono clip is shared between two speakers, which takes a little off each.
    const float asked = 0.5f * Peak(runtime->Options().bakedFolder / "audio/SoundAndMusic/SfxUI/Click.wav");
    EXPECT_THAT(Peak(recording), testing::AllOf(testing::Gt(0.55f * asked), testing::Lt(1.05f * asked)));
    const auto heard = SoundFile(recording).ReadAll();
    // About 1.5 s are recorded and the last 1 s follows Stop, so the final tenth lies well inside
    // the silence.
    EXPECT_LT(Peak(std::span(heard).last(heard.size() / 10)), 0.001f);
}

TEST_F(AudioTest, ATuneLetsGoOfItsSamplesOnceAnotherStartsAfterItAndShortSoundsKeepTheirs) {
    // The null driver lets the device open without sound hardware.
    std::ofstream(folder / "device.conf") << "drivers = null\n";
    setenv("ALSOFT_CONF", (folder / "device.conf").c_str(), true);
    unsetenv("ALSOFT_DRIVERS");
    auto& mixer = GetSystem<Mixer>();
    ASSERT_TRUE(mixer.OpenDevice());

    const auto menuTune = AudioClip::Find("SoundAndMusic/MenuMusic/LanternsOnTheRiver");
    const auto stageTune = AudioClip::Find("SoundAndMusic/GameplayMusic/WindThroughTheBamboo");
    const auto click = AudioClip::Find("SoundAndMusic/SfxUI/Click");
    // The test needs a long clip here, as short sounds are kept under a different rule.
    ASSERT_GT(menuTune.Length(), 10);
    mixer.Stop(mixer.Start(click, 1, 1, false));
    // The tune is stopped but stays held until the next one starts, so the order of these starts
    // decides the count below.
    mixer.Stop(mixer.Start(menuTune, 1, 1, true));
    const auto stage = mixer.Start(stageTune, 1, 1, true);
    EXPECT_EQ(mixer.HeldClips(), 2u) << "the click, and the tune that plays";

    const auto menu = mixer.Start(menuTune, 1, 1, true);
    EXPECT_NE(menu, Mixer::Channel::None) << "a tune let go of is read again";
    EXPECT_EQ(mixer.HeldClips(), 3u) << "both tunes sound";
    mixer.Stop(menu);
    mixer.Stop(stage);
}

TEST_F(AudioTest, EveryBakedSoundIsAudibleAndDoesNotClip) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime->Options().bakedFolder / "audio")) {
        if (!entry.is_regular_file()) continue;
        EXPECT_THAT(Peak(entry.path()), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.9f))) << entry;
        ++count;
    }
    // Without this check an empty folder would pass, since the loop would test nothing.
    EXPECT_GT(count, 0);
}

}  // namespace
