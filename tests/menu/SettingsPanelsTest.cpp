/*
 * Checks the settings, feedback and rating panels, with a fake backend in place of the network.
 * Replies are scripted before the action that asks for them, then frames are stepped so that they
 * arrive, and the test reads the widgets, the preferences and the requests the fake recorded.
 * Logging in through LogIn() talks to the server object directly, while the sign-in tests go
 * through the settings panel, which also stores the account id. Confirm questions are caught by
 * the tests that need them and answered by hand.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "data/player/UserManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "menu/settings/FeedbackPanelController.h"
#include "menu/settings/RatePanel.h"
#include "menu/settings/SettingPanelController.h"
#include "online/ServerUser.h"
#include "online/XLQServer.h"
#include "support/FakeBackendService.h"

using nlohmann::json;
using XLQ::Entry::MainMenuController;
using XLQ::Entry::Settings::FeedbackPanelController;
using XLQ::Entry::Settings::RatePanel;
using XLQ::Entry::Settings::SettingPanelController;

namespace {

// This is a plain character pointer, so it has to be wrapped in std::string before a path can be
// added to it.
constexpr auto ACCOUNT = "Panel/Body/Right/Account/";

class SettingsPanels : public MenuTest {
protected:
    // Order matters: the fake is installed in the initializer list, and the settings file with the
    // test addresses is written, before the server is asked for and the menu opens. The fixture
    // holds just a reference to the fake.
    SettingsPanels() : fake(FakeBackendService::Install()) {
        Engine::DataFolder::Write("settings.yaml",
                                  "feedbackUrl: https://feedback.test/form\nstoreUrl: https://store.test/lanternfall");
        XLQServer::Instance();
        OpenMenu();
    }

    void LogIn(int rank = 7, int highest = 9) {
        // A scripted reply is a pair of result and error; an empty second value means success. The
        // rank reply is queued up front as well, because the login goes on to ask for it within
        // the same few frames.
        fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
        fake.Script("getRankInfo", {{{"rank", {{"rank", rank}, {"max", highest}}}}, json()});
        XLQServer::Instance().RequestLogin("sa1", "token", [](const json&) {});
        Step(3);
    }

    SettingPanelController& OpenSettings() {
        MainMenu().OpenSettingPanel();
        Step();
        return *Settings().GetComponent<SettingPanelController>();
    }
    Engine::SceneObject& Settings() { return MainMenu().LoadPanel(MainMenuController::SETTING_PANEL); }
    bool Clickable(std::string_view path) {
        return Find(Settings(), path).GetComponent<Engine::Button>()->IsInteractable();
    }

    FakeBackendService& fake;
};

TEST_F(SettingsPanels, TheAccountViewFollowsTheSignedInUserAndItsCloudCopy) {
    // Without a user the sign-in button is the one that works; signing out and both cloud actions
    // need an account.
    OpenSettings();
    EXPECT_EQ(TextAt(Settings(), std::string(ACCOUNT) + "Name"), "Not signed in");
    EXPECT_TRUE(Clickable(std::string(ACCOUNT) + "Buttons/SignIn"));
    for (const char* button : {"Buttons/SignOut", "Cloud/Backup", "Cloud/Restore"})
        EXPECT_FALSE(Clickable(std::string(ACCOUNT) + button)) << button;

    LogIn();
    auto& panel = OpenSettings();
    // The panel was already open before the login, so its view is refreshed explicitly instead of
    // relying on it being opened.
    panel.CheckHasUser();
    EXPECT_EQ(TextAt(Settings(), std::string(ACCOUNT) + "Name"), "Mira");
    EXPECT_FALSE(Clickable(std::string(ACCOUNT) + "Buttons/SignIn"));
    EXPECT_TRUE(Clickable(std::string(ACCOUNT) + "Cloud/Backup"));
    EXPECT_FALSE(Clickable(std::string(ACCOUNT) + "Cloud/Restore")) << "no copy in the cloud yet";
    // An upload id filed under the save file's name is what marks a cloud copy as present. Nothing
    // is downloaded to find that out, so an invented id is enough here.
    XLQServer::Instance().MyUser()->dataIDs["StoryData.binary"] = "up1";
    panel.CheckHasUser();
    EXPECT_TRUE(Clickable(std::string(ACCOUNT) + "Cloud/Restore"));
}

TEST_F(SettingsPanels, AFinishedBackupCanBeRestoredAtOnce) {
    LogIn();
    auto& panel = OpenSettings();
    panel.CheckHasUser();
    // Restore has to start disabled, or the check at the end would say nothing about the backup.
    ASSERT_FALSE(Clickable(std::string(ACCOUNT) + "Cloud/Restore"));
    std::function<void()> accept;
    ScreenCover::onShowConfirm.Add(
        this, [&](const std::string&, const std::string&, const auto& yes, const auto&) { accept = yes; });
    // Gives the backup a file to send; the scripted reply then accepts the record of the uploaded
    // copies.
    Engine::DataFolder::Write("StoryData.binary", "saved");
    fake.Script("xlq_evt_save_data", {json::object(), json()});
    panel.BackupData();
    ASSERT_TRUE(accept);
    accept();
    RunFor(1);
    // An upload counts as finished when the backend pushes an event for it, so one is pushed for
    // each file sent. Posts with two form fields are the uploads; the second field carries the
    // file name, which the event must repeat. "StoryData.binary", for example, comes back with the
    // id "new-StoryData.binary".
    for (const auto& post : fake.SentWith("post"))
        if (post.form.size() == 2)
            fake.Push({{"type", "UploadComplete"},
                       {"data",
                        {{"uploadData",
                          {{"origFileName", post.form[1].fileName}, {"uploadId", "new-" + post.form[1].fileName}}}}}});
    Step(3);
    // The new ids are saved once, after the uploads are reported. Restore is then enabled without
    // another call to CheckHasUser().
    ASSERT_EQ(fake.CountOf("xlq_evt_save_data"), 1u);
    ASSERT_EQ(notices.size(), 1u);  // "Backup data successful"
    EXPECT_TRUE(Clickable(std::string(ACCOUNT) + "Cloud/Restore"));
}

TEST_F(SettingsPanels, TheRankShowsOnceTheArenaKnowsIt) {
    // A rank of -1 means that no rank is known, so the invitation takes its place and the text is
    // not compared. A best rank of -1 still shows the rank block but reads "Invalid", while 13 is
    // turned into "Gold IV".
    const struct {
        int rank, highest;
        bool shown;
        const char* best;
    } cases[] = {{-1, 3, false, ""}, {7, -1, true, "Invalid"}, {7, 13, true, "Gold IV"}};
    for (const auto& [rank, highest, shown, best] : cases) {
        LogIn(rank, highest);
        auto& panel = OpenSettings();
        panel.CheckRankInfo();
        EXPECT_EQ(IsShown(Settings(), "Panel/Body/Right/Arena/Rank"), shown) << rank;
        EXPECT_EQ(IsShown(Settings(), "Panel/Body/Right/Arena/Invite"), !shown) << rank;
        if (shown) {
            EXPECT_EQ(TextAt(Settings(), "Panel/Body/Right/Arena/Rank/Best/Value"), best) << highest;
        }
        // Hiding the panel lets the next round open it afresh with the next login's numbers.
        Settings().SetActive(false);
    }
}

TEST_F(SettingsPanels, TheMusicSwitchShowsAndFlipsTheStoredSetting) {
    // The call flips the setting, so it is made only when music is on; either way the test starts
    // muted. This happens before the panel opens, as the switch takes its state from the setting.
    // The switch is the inverse of the mute flag.
    if (!SoundManager::IsMuteMusic()) SoundManager::ToggleMusicSetting();
    OpenSettings();
    auto& music = *Find(Settings(), "Panel/Body/Left/Music").GetComponent<Engine::Toggle>();
    EXPECT_FALSE(music.IsOn()) << "muted music shows the switch off";
    music.SetOn(true);
    EXPECT_FALSE(SoundManager::IsMuteMusic());
    EXPECT_TRUE(music.IsOn());
}

TEST_F(SettingsPanels, ASignInStoresTheAccountOnlyOnceTheBackendTookIt) {
    auto& panel = OpenSettings();
    // An empty result with an error makes the backend refuse this login.
    fake.Script("authenticate", {json(), {{"message", "bad token"}}});
    panel.HandleLoginResponse(json{{"result", true}, {"userid", "sa9"}, {"name", "Mira"}, {"token", "tok"}});
    Step(4);
    // No account was kept before, so the panel registers first and authenticates afterwards.
    // Compare the last test, where a kept account skips that step.
    EXPECT_EQ(fake.CountOf("register"), 1u);
    ASSERT_EQ(fake.CountOf("authenticate"), 1u);
    EXPECT_EQ(fake.SentWith("authenticate")[0].attributes["password"], "tok") << "the token, never the id";
    EXPECT_EQ(Engine::Preferences::Get(SettingPanelController::USER_ID_KEY), "") << "a refused login is not kept";
    EXPECT_FALSE(XLQServer::Instance().MyUser());

    // The same sign-in is tried again, now with success. What gets stored is the social account id
    // "sa9", not the backend's own id "u9".
    fake.Script("authenticate", {{{"userId", "u9"}, {"displayName", "Mira"}}, json()});
    fake.Script("getRankInfo", {{{"rank", {{"rank", 0}, {"max", 0}}}}, json()});
    panel.HandleLoginResponse(json{{"result", true}, {"userid", "sa9"}, {"name", "Mira"}, {"token", "tok"}});
    Step(4);
    EXPECT_EQ(Engine::Preferences::Get(SettingPanelController::USER_ID_KEY), "sa9");
    RunFor(3.1f);
    EXPECT_EQ(TextAt(Settings(), std::string(ACCOUNT) + "Name"), "Mira") << "the view follows three seconds later";
}

TEST_F(SettingsPanels, SignOutForgetsTheAccountAndGoesBackToTheTitle) {
    LogIn();
    // LogIn() bypasses the panel and so stores no id; it is set by hand to give the sign-out
    // something to remove.
    Engine::Preferences::Set(SettingPanelController::USER_ID_KEY, "sa1");
    auto& panel = OpenSettings();
    std::vector<std::string> order;
    // Records the state at the very moment of the event: the stored id followed by whether a user
    // exists. An event sent too early would read "sa1+user", whereas "-user" proves that the id is
    // empty and the user gone.
    GameEvent::EventDispatcher::Instance().AddListener<XLQ::Events::SignOutEvent>(this, [&](const auto&) {
        order.push_back(Engine::Preferences::Get(SettingPanelController::USER_ID_KEY) +
                        (XLQServer::Instance().MyUser() ? "+user" : "-user"));
    });
    std::function<void()> accept;
    ScreenCover::onShowConfirm.Add(this,
                                   [&](const std::string& title, const std::string&, const auto& yes, const auto&) {
                                       // Filtering by title keeps another question from being
                                       // answered in place of this one.
                                       if (title == "Sign Out") accept = yes;
                                   });
    panel.SignOut();
    ASSERT_TRUE(accept);
    accept();
    EXPECT_THAT(order, testing::ElementsAre("-user")) << "the id and the user are gone before the event";
    // The event is checked before any frame passes; the change of scene needs a few.
    Step(3);
    EXPECT_EQ(Engine::Scenes::Active().Name(), "Entry");
}

TEST_F(SettingsPanels, FeedbackNeedsAnAddressAndAText) {
    MainMenu().OpenFeedbackPanel();
    Step();
    auto& panel = MainMenu().LoadPanel(MainMenuController::FEEDBACK_PANEL);
    auto& form = *panel.GetComponent<FeedbackPanelController>();
    auto& email = *Find(panel, "Panel/Email").GetComponent<Engine::InputField>();
    auto& text = *Find(panel, "Panel/Text").GetComponent<Engine::InputField>();
    // No address, an address without "@", no text, and a complete form. The complete one must come
    // last, because a successful send closes the panel that the other cases still need.
    const struct {
        const char *address, *message;
        bool sent;
    } cases[] = {{"", "Hi", false}, {"player.example.com", "Hi", false}, {"a@b.c", "", false}, {"a@b.c", "Hi", true}};
    for (const auto& [address, message, sent] : cases) {
        email.SetText(address);
        text.SetText(message);
        form.OnClickSendFeedback();
        Step(2);
        EXPECT_EQ(panel.IsActive(), !sent) << address << " / " << message;
    }
    // Three refusals give three toasts, and the single post below shows that none of them reached
    // the network.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Please give us your email and feedback"), 3);
    const auto posts = fake.SentWith("post");
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(posts[0].form.size(), 5u);
    // The text goes into the first field and the address into the second, the reverse of their
    // order in the cases above.
    EXPECT_EQ(posts[0].form[0].name, "entry.1309955986");
    EXPECT_EQ(posts[0].form[0].content, "Hi");
    EXPECT_EQ(posts[0].form[1].content, "a@b.c");
    EXPECT_THAT(toasts.back(), testing::HasSubstr("sent")) << "the root reports after the form has gone";
}

TEST_F(SettingsPanels, RatingFiveStarsOpensTheStoreAndAnyAnswerButLaterIsFinal) {
    auto& panel = MainMenu().LoadPopupPanel<RatePanel>(MainMenuController::RATE_PANEL);
    auto& slider = *Find(panel.Owner(), "Panel/Slider").GetComponent<Engine::Slider>();
    auto& vote = *Find(panel.Owner(), "Panel/Buttons/Vote").GetComponent<Engine::UiGroup>();
    // Opens the popup and sets the stars. The check in between also proves, on later calls, that
    // an earlier choice does not survive a reopening.
    const auto rate = [&](float stars) {
        panel.SetActive(true);
        Step();
        EXPECT_FALSE(vote.IsInteractable()) << "nothing chosen yet";
        slider.SetValue(stars);
        Step();
    };
    // Setting zero stars counts as no choice, so voting stays closed.
    rate(0);
    EXPECT_FALSE(vote.IsInteractable());
    EXPECT_EQ(panel.Point(), 0);

    rate(4);
    EXPECT_TRUE(vote.IsInteractable());
    EXPECT_TRUE(IsShown(panel.Owner(), "Panel/Stars/S4/Lit"));
    EXPECT_FALSE(IsShown(panel.Owner(), "Panel/Stars/S5/Lit"));
    panel.Later();
    EXPECT_FALSE(Data().UserManager().IsRated()) << "later stores nothing";
    // The back key says "later" and leaves the screen behind the question as it was.
    OpenSettings();
    rate(4);
    ApplicationHandler::InvokeBack();
    Step();
    EXPECT_FALSE(panel.Owner().IsActive());
    EXPECT_TRUE(Settings().IsActive());
    EXPECT_FALSE(Data().UserManager().IsRated());

    // Voting is final whatever the number of stars, but the store opens for five only. Four is
    // tried first, while the list of opened addresses is still empty.
    rate(4);
    panel.GoRate();
    EXPECT_TRUE(Data().UserManager().IsRated());
    EXPECT_TRUE(Engine::Device::RecordedUrls().empty()) << "four stars do not lead to the store";
    rate(5);
    panel.GoRate();
    EXPECT_THAT(Engine::Device::RecordedUrls(), testing::ElementsAre("https://store.test/lanternfall"));
    EXPECT_THAT(notices, testing::Each(testing::Eq("THANK YOU")));
}

}  // namespace

namespace {

TEST_F(SettingsPanels, ASignInWithAKeptAccountLogsInWithoutSigningUpAgain) {
    // The kept session and the stored id name the same account, "sa5", which is what lets the
    // sign-in reuse it.
    Engine::DataFolder::Write("social.session", R"({"userid": "sa5", "name": "Mira", "token": "tok5"})");
    Engine::Preferences::Set(SettingPanelController::USER_ID_KEY, "sa5");
    fake.Script("authenticate", {{{"userId", "u5"}, {"displayName", "Mira"}}, json()});
    fake.Script("getRankInfo", {{{"rank", {{"rank", 0}, {"max", 0}}}}, json()});
    OpenSettings().SignIn();
    Step(5);
    EXPECT_EQ(fake.CountOf("register"), 0u);
    ASSERT_EQ(fake.CountOf("authenticate"), 1u);
    // The password is the token from the session file, so the kept session was read and used.
    EXPECT_EQ(fake.SentWith("authenticate")[0].attributes["password"], "tok5");
    EXPECT_TRUE(XLQServer::Instance().MyUser());
}

}  // namespace
