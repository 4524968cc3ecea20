/*
 * Walks the title scene from start-up through the play button and the movie, then back to the
 * title, by stepping the clock and reading which objects are active. The fixture writes a small
 * scene, the managers' template and a canvas as content, so the real components run on objects
 * that hold almost nothing. The panel does not exist until about half a second after the scene
 * loads, so a test has to let that time pass before it touches the canvas. The later tests cover
 * the two ways to cut the movie short and the two conditions under which it is left out.
 */
#include <fstream>
#include <regex>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/entry/EntryPanel.h"
#include "core/entry/GameInitController.h"
#include "core/entry/MoviePlayer.h"
#include "core/entry/PersistAcrossScenes.h"
#include "core/input/ApplicationHandler.h"
#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using XLQ::Entry::EntryPanel;

namespace {

/// The title scene with its real components on a small canvas: a play button and a movie of one empty object.
class Entry : public EngineTest {
protected:
    Entry()
        : EngineTest(ComponentTypes()
                         .Add<GameInitController>("GameInitController")
                         .Add<EntryPanel>("EntryPanel")
                         .Add<XLQ::UI::MoviePlayer>("MoviePlayer")
                         .Add<PersistAcrossScenes>("PersistAcrossScenes")
                         .Add<ApplicationHandler>("ApplicationHandler")) {
        WriteContent("scenes/Entry", "Start: {GameInitController: {gameInitTemplate: Managers}}");
        WriteContent("templates/Managers", "PersistAcrossScenes: {}\nApplicationHandler: {}");
        WriteContent("templates/TestMovie", "{}");
        // Play and Movie are authored inactive, so seeing either one active proves that running
        // code turned it on. Skip is not authored inactive, so its absence early in the movie
        // comes from running code as well.
        WriteContent("templates/UI/EntryCanvas", R"(
EntryPanel: {btnPlayWithAuthentication: Title/Play}
children:
  Title: {children: {Play: {active: false}}}
  Movie:
    active: false
    MoviePlayer: {movieTemplatePath: TestMovie, btnSkip: Skip}
    children: {Skip: {}}
)");
        Scenes::Load("Entry");
        Step();
    }

    // Dereferences the search result, so it may be called only once the panel has been made.
    static EntryPanel& Canvas() { return *Scenes::FindComponent<EntryPanel>(); }
    static SceneObject& Find(std::string_view path) { return *Canvas().Owner().Find(path); }
    static bool IsShown(std::string_view path) { return Find(path).IsActive(); }
    /// Starts up and presses play.
    void Play() {
        // 0.6 s is past the half-second start-up wait, so the panel exists when Canvas() looks for
        // it.
        RunFor(0.6f);
        Canvas().OnPlay();
        Step();
    }
};

TEST_F(Entry, StartUpShowsPlayAfterHalfASecondAndMakesTheManagersOncePerRun) {
    EXPECT_EQ(Time::TargetFrameRate(), GameInitController::TARGET_FRAME_RATE);
    // 0.45 s plus the constructor's one step stays short of the half second, and the next 0.1 s
    // crosses it.
    RunFor(0.45f);
    EXPECT_FALSE(Scenes::FindComponent<EntryPanel>());
    EXPECT_FALSE(GameInitController::IsInited());
    RunFor(0.1f);
    EXPECT_TRUE(IsShown("Title/Play"));
    EXPECT_EQ(Scenes::FindComponents<ApplicationHandler>().size(), 1u);

    // The Ref reads as false once its object is destroyed, which shows below that the second load
    // made a new canvas.
    const Ref<EntryPanel> first = Canvas();
    Scenes::Load("Entry");
    RunFor(0.6f);
    EXPECT_FALSE(first) << "the canvas belongs to its scene";
    EXPECT_TRUE(IsShown("Title/Play"));
    EXPECT_EQ(Scenes::FindComponents<ApplicationHandler>().size(), 1u) << "the managers outlast the scene";
}

TEST_F(Entry, TheMovieOffersSkipAfterTwoSecondsAndEndsThirtySecondsLater) {
    Play();
    EXPECT_TRUE(IsShown("Movie"));
    EXPECT_FALSE(IsShown("Title"));
    ASSERT_EQ(Find("Movie").ChildCount(), 2) << "the movie's copy and the skip button";
    // Held so that the end of the movie can be shown to destroy the copy, not just hide it.
    const Ref<SceneObject> copy = &Find("Movie").Child(0);

    // Counted from Play(), the checks fall at about 1.95 s and 2.05 s, either side of the
    // two-second mark, then at 31.85 s and 32.05 s, either side of the end at 32 s.
    RunFor(1.95f);
    EXPECT_FALSE(IsShown("Movie/Skip"));
    RunFor(0.1f);
    EXPECT_TRUE(IsShown("Movie/Skip"));
    RunFor(29.8f);
    EXPECT_TRUE(IsShown("Movie"));
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("Movie"));
    EXPECT_FALSE(copy);
    EXPECT_TRUE(IsShown("Title/Play")) << "a title without a menu to hand over to comes back";

    const auto& next = *ConfigAssetRegistry::GameplayConfig();
    EXPECT_EQ(next.GameMode(), GameMode::Story);
    EXPECT_EQ(next.ChapterId(), 1);
    EXPECT_EQ(next.MissionId(), 1);
}

TEST_F(Entry, TheBackKeyEndsTheMovieOnceTheSkipButtonShows) {
    Play();
    // At one second the button is still hidden and the back key must do nothing; 1.1 s more brings
    // the movie to about 2.1 s, where the same key ends it.
    RunFor(1);
    ApplicationHandler::InvokeBack();
    Step();
    EXPECT_TRUE(IsShown("Movie"));
    RunFor(1.1f);
    ApplicationHandler::InvokeBack();
    Step();
    EXPECT_FALSE(IsShown("Movie"));
    EXPECT_TRUE(IsShown("Title"));

    // The panel already exists here, so OnPlay is called directly without the start-up wait of
    // Play().
    Canvas().OnPlay();
    RunFor(2.1f);
    Canvas().OnSkipVideo();
    Step();
    EXPECT_FALSE(IsShown("Movie")) << "the movie plays again on each play, and skips the same way";
}

TEST_F(Entry, PlayGoesStraightOnOnceTheMovieWasSeenOrForDevelopers) {
    // Starts from the authored config so that the developer case changes one flag and keeps the
    // remaining values.
    std::ifstream authored(runtime->Options().contentFolders.back() / "config/GameConfig.yaml");
    const std::string config{std::istreambuf_iterator<char>(authored), {}};
    // regex_replace returns its input unchanged when nothing matches, so without this check the
    // developer case could quietly run with the flag still off.
    ASSERT_NE(config.find("isEnableTestTool: false"), std::string::npos);

    const struct { bool seen, developers; } cases[] = {{true, false}, {false, true}};
    for (const auto& [seen, developers] : cases) {
        // The setting carries over Restart(), so the second case has to write false to undo the
        // true of the first. Otherwise the movie would be skipped for the wrong reason.
        XLQ::Data::DataManager::Instance().PlayerSettingManager().SetHasShowStoryMovie(seen);
        WriteContent("config/GameConfig", developers ? std::regex_replace(config, std::regex("isEnableTestTool: false"),
                                                                          "isEnableTestTool: true")
                                                     : config);
        Restart();
        Scenes::Load("Entry");
        Play();
        EXPECT_FALSE(IsShown("Movie")) << "seen " << seen << ", developers " << developers;
        EXPECT_TRUE(IsShown("Title/Play"));
    }
}

}  // namespace
