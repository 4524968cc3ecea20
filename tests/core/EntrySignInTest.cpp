/*
 * Runs the title screen's sign-in against a scripted backend and checks the status text, the
 * buttons, the stored account and the requests sent. The social login comes first, and its id and
 * token then serve for registering and authenticating. Each scripted reply is a pair of result and
 * error, with an empty json for the half that does not apply. Replies have to be scripted before
 * the sign-in or restart that asks for them.
 */
#include <gmock/gmock.h>

#include "core/entry/EntryPanel.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "online/ServerUser.h"
#include "online/SocialSignIn.h"
#include "online/XLQServer.h"
#include "support/EngineTest.h"
#include "support/FakeBackendService.h"

using namespace Engine;
using nlohmann::json;
using XLQ::Entry::EntryPanel;

namespace {

/// The title canvas's sign-in area on its own, with a scripted backend.
class EntrySignIn : public EngineTest {
protected:
    EntrySignIn()
        : EngineTest(ComponentTypes().Add<EntryPanel>("EntryPanel").Add<UiText>("UiText")),
          fake(FakeBackendService::Install()) {
        // The dialog's template can stay empty because the tests answer it through SocialSignIn
        // directly.
        WriteContent("templates/UI/SocialSignIn", "{}");
        // Play starts hidden and sign-in shown, so a visible Play button later on is the panel's
        // doing.
        WriteContent("templates/Canvas", R"(
EntryPanel: {btnPlayWithAuthentication: Title/Play, btnSignIn: Title/SignIn, debugText: Title/Status}
children:
  Title: {children: {Play: {active: false}, SignIn: {}, Status: {UiText: {}}}}
)");
        Restart();
    }

    // Hides the base class's Restart: this one only spawns a new panel and leaves preferences and
    // the rest of the engine as they are. The two steps let the panel start.
    void Restart() {
        panel = Spawn("extends: Canvas")->GetComponent<EntryPanel>();
        Step(2);
    }

    std::string Status() { return panel->Owner().Find("Title/Status")->GetComponent<UiText>()->Text(); }
    bool IsShown(std::string_view path) { return panel->Owner().Find(path)->IsActive(); }

    /// Presses sign-in and gives the dialog a name and a passphrase.
    void SignInAs(const std::string& name) {
        // The dialog must be open before it is answered, hence the step in between. The half
        // second afterwards leaves time for the chain of replies to run through.
        panel->SignIn();
        Step();
        SocialSignIn::Instance().Submit(name, "moth lantern");
        RunFor(0.5f);
    }

    FakeBackendService& fake;
    Ref<EntryPanel> panel;
};

TEST_F(EntrySignIn, ASuccessfulLoginNamesTheAccountAndSendsTheTokenNeverTheId) {
    fake.Script("social", {{{"userid", "sa7"}, {"name", "Mira"}, {"token", "t0k3n"}}, json()});
    // Registering an account that exists already fails, and the login must carry on regardless:
    // authentication decides the outcome.
    fake.Script("register", {json(), {{"message", "The account exists already"}}});
    fake.Script("authenticate", {{{"userId", "u7"}, {"displayName", "Mira"}}, json()});
    fake.Script("getRankInfo", {{{"rank", {{"rank", 0}, {"max", 0}}}}, json()});
    SignInAs("Mira");

    EXPECT_EQ(Status(), "Login Successfull");
    // The stored id is the one from the social login, sa7, and not the backend's own u7.
    EXPECT_EQ(Preferences::Get(EntryPanel::USER_ID_KEY), "sa7");
    EXPECT_FALSE(IsShown("Title/SignIn"));
    EXPECT_TRUE(IsShown("Title/Play"));
    // Both requests must carry the social id as the user name and the token as the password.
    for (const char* request : {"register", "authenticate"}) {
        const auto sent = fake.SentWith(request).at(0).attributes;
        EXPECT_EQ(sent["userName"], "sa7");
        EXPECT_EQ(sent["password"], "t0k3n");
    }
    EXPECT_EQ(XLQServer::Instance().MyUser()->name, "Mira");
}

TEST_F(EntrySignIn, AFailedLoginStoresNoAccountSoTheNextTryCanSignUp) {
    fake.Script("social", {{{"userid", "sa7"}, {"name", "Mira"}, {"token", "t0k3n"}}, json()});
    fake.Script("register", {json(), {{"message", "The sign-in could not be verified"}}});
    fake.Script("authenticate", {json(), {{"message", "The sign-in could not be verified"}}});
    SignInAs("Mira");

    EXPECT_EQ(Status(), "Login Error: username or password is wrong");
    // Accepts a key that is absent as well as one that is present but empty, since either means no
    // account is stored.
    EXPECT_FALSE(Preferences::Has(EntryPanel::USER_ID_KEY) && !Preferences::Get(EntryPanel::USER_ID_KEY).empty());
    EXPECT_FALSE(XLQServer::Instance().MyUser());
    EXPECT_TRUE(IsShown("Title/Play"));
}

TEST_F(EntrySignIn, ABackendThatCannotBeReachedIsSaidSoAndPlayStaysOpen) {
    // The social login still answers while the backend is away, so the failure falls on the
    // sign-up. Neither of its requests may go out.
    fake.SetAvailable(false);
    fake.Script("social", {{{"userid", "sa7"}, {"name", "Mira"}, {"token", "t0k3n"}}, json()});
    SignInAs("Mira");
    RunFor(5.5f);  // the sign-up waits a while for the backend to come
    EXPECT_EQ(Status(), "Login Error: Server not available!");
    EXPECT_EQ(fake.CountOf("register") + fake.CountOf("authenticate"), 0u);
    EXPECT_TRUE(Preferences::Get(EntryPanel::USER_ID_KEY).empty());
    EXPECT_TRUE(IsShown("Title/Play"));
}

TEST_F(EntrySignIn, AGivenUpSocialLoginLeavesThePlayerSignedOut) {
    panel->SignIn();
    Step();
    // Giving up in the dialog ends the attempt before any registration is sent.
    SocialSignIn::Instance().Cancel();
    Step();
    EXPECT_EQ(Status(), "Social login failed");
    EXPECT_TRUE(IsShown("Title/Play"));
    EXPECT_EQ(fake.CountOf("register"), 0u);
}

TEST_F(EntrySignIn, ThePlayerOfTheLastRunIsLoggedInAgainByItself) {
    // Register and authenticate are not scripted here, and the login still succeeds on the fake's
    // own replies.
    fake.Script("social", {{{"userid", "sa7"}, {"name", "Mira"}, {"token", "t0k3n"}}, json()});
    fake.Script("getRankInfo", {{{"rank", {{"rank", 0}, {"max", 0}}}}, json()});
    SignInAs("Mira");
    ASSERT_EQ(Status(), "Login Successfull");

    // Forgets the user held in memory and removes the panel, so the next login can draw only on
    // what was stored.
    XLQServer::Instance().ClearnUser();
    panel->Owner().Destroy();
    // Empties the request log, so the counts and the first authenticate request below belong to
    // the second run.
    fake.sent.clear();
    fake.Script("getRankInfo", {{{"rank", {{"rank", 0}, {"max", 0}}}}, json()});
    // SignIn is not called after this; the new panel has to log the player in as it starts.
    Restart();
    RunFor(0.5f);
    EXPECT_EQ(Status(), "Login Successfull");
    EXPECT_EQ(fake.CountOf("social"), 0u);  // the kept token, not the dialog
    EXPECT_EQ(fake.SentWith("authenticate").at(0).attributes["password"], "t0k3n");
}

}  // namespace
