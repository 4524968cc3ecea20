/*
 * Records the order in which components hear of creation, ticking, switching and destruction.
 * Probe appends "name.hook " to a shared trace, and TakeTrace returns that trace and empties it,
 * so each expectation covers what has happened since the last call. The probe's "on" table lets a
 * test act from inside a hook, which is how changes in the middle of a walk through the tree are
 * provoked.
 */
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

using namespace Engine;

namespace {

class Lifecycle : public EngineTest {
protected:
    // The trace outlives a single test, so whatever the one before left in it is dropped here.
    Lifecycle() : EngineTest(ComponentTypes().Add<Probe>("Probe")) { Probe::TakeTrace(); }

    void Load(const std::string& name, const std::string& yaml, LoadMode mode = LoadMode::Single) {
        WriteContent("scenes/" + name, yaml);
        Scenes::Load(name, mode);
        // A scene that was asked for wakes during the next step, after that step's ticks: its
        // objects are created and enabled here but first started in the step after.
        runtime->Step(0);
    }

    static Ref<Probe> ProbeAt(std::string_view path) { return Scenes::Find(path)->GetComponent<Probe>(); }
};

TEST_F(Lifecycle, HooksRunInAuthoredOrderThroughAFrame) {
    Load("One", "{B: {Probe: , children: {C: {Probe: }}}, A: {Probe: }}");
    EXPECT_EQ(Probe::TakeTrace(), "B.created B.enabled C.created C.enabled A.created A.enabled ");

    runtime->Step(Time::PHYSICS_STEP);
    // Parents come before their children and siblings in the order of the file, so B, C, A and not
    // the alphabet. Each phase finishes for the whole scene before the next begins.
    EXPECT_EQ(Probe::TakeTrace(),
              "B.started C.started A.started B.step C.step A.step B.frame C.frame A.frame B.late C.late A.late ");
}

TEST_F(Lifecycle, OnlyRealChangesRunHooksAndOnlyTheFirstActivationCreates) {
    Load("One", "A: {active: false, Probe: {enabled: false}, children: {B: {Probe: }, C: {active: false, Probe: }}}");
    const auto root = Scenes::Roots().front();
    EXPECT_EQ(Probe::TakeTrace(), "");

    root->SetActive(true);
    root->SetActive(true);
    // A's probe is created but not enabled, since it is switched off itself. C stays untouched
    // because its own object is inactive, and the second SetActive changes nothing.
    EXPECT_EQ(Probe::TakeTrace(), "A.created B.created B.enabled ");

    root->SetActive(false);
    // Enabling under an inactive object is silent. The hook follows when the object comes back,
    // and nothing is created a second time.
    root->GetComponent<Probe>()->SetEnabled(true);
    root->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "B.disabled A.enabled B.enabled ");

    runtime->Step(0);
    root->SetActive(false);
    root->SetActive(true);
    Probe::TakeTrace();
    runtime->Step(0);
    // B ticks ahead of A although A is now enabled first. B was enabled at the first activation
    // and A at the second, and being switched off and on does not cost B its place.
    EXPECT_EQ(Probe::TakeTrace(), "B.frame A.frame B.late A.late ") << "neither started again nor ticked twice";
}

TEST_F(Lifecycle, AnObjectThatSwitchesItselfOffWhileWakingLeavesTheRestAsleep) {
    const auto root = Spawn("{active: false, Probe: , children: {B: {Probe: }}}");
    root->SetName("A");
    root->GetComponent<Probe>()->on["created"] = [&] { root->SetActive(false); };
    root->SetActive(true);
    Step();
    // Neither A.enabled nor anything from B may follow, so the walk has to look again after each
    // hook whether the object is still active.
    EXPECT_EQ(Probe::TakeTrace(), "A.created ");
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameEndAndThenKillsEveryHandle) {
    Load("One", "A: {Probe: , children: {B: {Probe: }}}");
    const auto root = Scenes::Find("A");
    const auto child = ProbeAt("A/B");
    bool couldReachParent = false;
    child->on["destroyed"] = [&] { couldReachParent = bool(root); };
    runtime->Step(0);
    Probe::TakeTrace();

    root->Destroy();
    root->Destroy();
    // Destroy only marks the object: both probes get one more full frame, and the second call adds
    // nothing.
    EXPECT_TRUE(child);
    runtime->Step(0);
    EXPECT_EQ(Probe::TakeTrace(), "A.frame B.frame A.late B.late A.disabled B.disabled A.destroyed B.destroyed ");
    // Handles die after the last destroyed hook has run, so a child can still reach its parent
    // from its own.
    EXPECT_TRUE(couldReachParent);

    // New objects may take over the freed slots, and the old handles must not come to life by
    // pointing at them.
    for (int i = 0; i < 10; ++i) SceneObject::Create("Reuses a slot");
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->IsEnabled(), std::logic_error);
}

TEST_F(Lifecycle, HooksMayDestroyTheirOwnTreeAtOnce) {
    Load("One", "{A: {Probe: , children: {B: {Probe: }, C: {Probe: }}}, D: {Probe: }}");
    const auto root = Scenes::Find("A"), child = Scenes::Find("A/B");
    ProbeAt("A/B")->on["frame"] = [&] { child->DestroyNow(); };
    // The child's teardown sets off that of its whole tree. B is still disabled and destroyed just
    // once, C loses the frame it had not reached yet, and D carries on as usual.
    ProbeAt("A/B")->on["disabled"] = [&] { root->DestroyNow(); };
    Probe::TakeTrace();

    runtime->Step(0);
    EXPECT_EQ(Probe::TakeTrace(),
              "A.started B.started C.started D.started A.frame B.frame B.disabled A.disabled C.disabled "
              "A.destroyed B.destroyed C.destroyed D.frame D.late ");
}

TEST_F(Lifecycle, ARemovedComponentLeavesItsObject) {
    const auto object = SceneObject::Create("A");
    const auto probe = object->AddComponent<Probe>();
    probe->DestroyComponent();
    runtime->Step(0);
    EXPECT_TRUE(Probe::TakeTrace().ends_with("A.disabled A.destroyed "));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object->GetComponent<Probe>());
}

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Load("One", "{A: {Probe: }, B: {Probe: }}");
    ProbeAt("A")->on["frame"] = [] { throw std::runtime_error("broken"); };
    runtime->Step(0);
    ExpectError("broken");
    EXPECT_TRUE(Probe::TakeTrace().ends_with("A.frame B.frame A.late B.late "));
}

TEST_F(Lifecycle, ASingleLoadTearsDownAllButWhatIsKeptBeforeTheNewSceneWakes) {
    Load("One", "{Old: {Probe: }, Kept: {}}");
    Load("Level", "Extra: {Probe: }", LoadMode::Additive);
    // An additive load does not change where new objects go: they still join the first scene.
    EXPECT_EQ(SceneObject::Create("Made")->GetScene().Name(), "One");
    Scenes::Find("Kept")->KeepAcrossScenes();

    std::string atNotice;
    // Taking the trace inside the callback proves that the old scenes were gone and the new one
    // awake before the notice went out.
    Scenes::Loaded().Add(this, [&](Scene& scene, LoadMode) { atNotice = Probe::TakeTrace() + scene.Name(); });
    Load("Two", "New: {Probe: }");

    EXPECT_TRUE(
        atNotice.ends_with("Extra.disabled Extra.destroyed Old.disabled Old.destroyed New.created New.enabled Two"))
        << atNotice;
    EXPECT_TRUE(Scenes::Find("Kept"));
    EXPECT_FALSE(Scenes::Find("Made"));
}

TEST_F(Lifecycle, ABadSceneLeavesTheRunningOneAlone) {
    Load("One", "A: {}");
    // A missing file throws at the call itself, while a faulty one is logged during the step with
    // its path and line.
    EXPECT_THROW(Scenes::Load("Missing"), ContentError);
    Load("Bad", "B: {Nonsense: }");
    ExpectError("content/scenes/Bad.yaml:1");
    EXPECT_TRUE(Scenes::Find("A"));
}

TEST_F(Lifecycle, PauseResumeAndQuitAreAnnouncedOncePerChange) {
    Load("One", "A: {Probe: }");
    Probe::TakeTrace();
    for (const bool paused : {true, true, false}) runtime->SetPaused(paused);
    runtime->Quit();
    runtime->Quit();
    runtime.reset();
    EXPECT_EQ(Probe::TakeTrace(), "A.paused A.resumed A.quit A.disabled A.destroyed ");
}

}  // namespace
