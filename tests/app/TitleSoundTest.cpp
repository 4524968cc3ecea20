#include "app/ComponentTable.h"
#include "core/entry/EntryPanel.h"
#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// The real title scene and intro movie, with the game's content.
class TitleSound : public EngineTest {
protected:
    TitleSound() : EngineTest(App::ComponentTable()) {}

    static std::vector<std::string> Playing() {
        std::vector<std::string> playing;
        for (const auto& source : Scenes::FindComponents<AudioSource>())
            if (source->IsPlaying()) playing.push_back(source->Clip().Name());
        return playing;
    }

    /// The title, and play pressed on it: a first run, so the intro movie.
    void PlayFromTitle() {
        Scenes::Load("Entry");
        RunFor(1);
        EXPECT_THAT(Playing(), testing::IsEmpty()) << "the title is silent";
        Scenes::FindComponent<XLQ::Entry::EntryPanel>()->OnPlay();
        RunFor(0.5f);
    }
};

TEST_F(TitleSound, TheTitleIsSilentAndTheMovieHasItsMusic) {
    PlayFromTitle();
    EXPECT_THAT(Playing(), testing::ElementsAre("TheLanternFalls"));
}

TEST_F(TitleSound, MutedMusicKeepsTheMovieSilent) {
    XLQ::Data::DataManager::Instance().PlayerSettingManager().SetIsMuteMusic(true);
    PlayFromTitle();
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

}  // namespace
