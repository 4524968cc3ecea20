/*
 * Plays the clips of a small rig through two effect players and checks which event lists run, in
 * what order. The fixture writes the rig, and Make puts a Tally, a Skeleton and the wanted player
 * on one object, with the player's lists wired to Tally actions. The tests then start a clip, let
 * time run and empty the tally between phases, so that each expectation covers just the time since
 * the last one.
 */
#include "app/ComponentTable.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "combat/text/SkeletalUIEffectAnimEventTrigger.h"
#include "engine/animation/Skeleton.h"
#include "engine/content/Fields.h"
#include "support/EngineTest.h"

using namespace Engine;
using XLQ::Combat::SkeletalEffectAnimationEventTrigger;
using XLQ::Combat::SkeletalUIEffectAnimEventTrigger;

namespace {

/// Writes down which of an effect's lists ran.
class Tally final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Action("One", this, &Tally::One).Action("Two", this, &Tally::Two).Action("Other", this, &Tally::Other);
        fields.Action("Timed", this, &Tally::Timed);
    }

    // Hands over what was heard and leaves the list empty, so a second call reports only newer
    // events.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    void One() { heard.push_back("1"); }
    void Two() { heard.push_back("2"); }
    void Other() { heard.push_back("other"); }
    void Timed() { heard.push_back("timed"); }

    std::vector<std::string> heard;
};

class EffectPlayer : public EngineTest {
protected:
    EffectPlayer() : EngineTest(App::ComponentTable().Add<Tally>("Tally")) {
        WriteContent("scenes/Empty", "{}");
        WriteContent("rigs/Burst", R"(
bones: {core: {}}
clips:
  Flare: {length: 1, keys: {0.1: {event: "1"}, 0.2: {event: "2"}, 0.3: {event: "4"}, 0.4: {event: spark}}}
  Quiet: {length: 1, keys: {0.1: {event: "1"}}}
)");
        Scenes::Load("Empty");
        Step();
    }

    // The type is given twice, as a template argument for the lookup and as text for the scene
    // description, and both must name the same component. The Tally is kept in the fixture for the
    // expectations.
    template <class Player>
    Ref<Player> Make(std::string_view type) {
        const auto object = Spawn("Tally: {}\nSkeleton: {rig: Burst}\n" + std::string(type) +
                                  ": {defaultAnim: Flare, eventName1: Tally.One, eventName2: Tally.Two, "
                                  "otherEvent: Tally.Other, listAnimEvent: [{timeTrigger: 0, triggerEvent: "
                                  "Tally.Timed}, {timeTrigger: 0.5, triggerEvent: Tally.Timed}]}");
        tally = object->GetComponent<Tally>();
        return object->GetComponent<Player>();
    }

    Ref<Tally> tally;
};

TEST_F(EffectPlayer, EventsRunTheListOfTheirName) {
    const auto effect = Make<SkeletalEffectAnimationEventTrigger>("SkeletalEffectAnimationEventTrigger");
    Step();
    effect->PlayDefinedDefaultAnimation(true, false);
    RunFor(0.45f);
    EXPECT_EQ(tally->Take(), (std::vector<std::string>{"timed", "1", "2", "other", "other"}))
        << "'4' and any other name run the other list; a timed entry at 0 fires on the first frame";
    // The clock goes from 0.45 to 0.65 s and so passes the timed entry at 0.5. The clip's last key
    // was at 0.4, so nothing else is heard.
    RunFor(0.2f);
    EXPECT_EQ(tally->Take(), (std::vector<std::string>{"timed"}));

    effect->PlayDefinedDefaultAnimation(true, false);
    RunFor(1);
    EXPECT_EQ(tally->Take(), (std::vector<std::string>{"1", "2", "other", "other"})) << "timed entries fire once";
}

TEST_F(EffectPlayer, OnlyTheHookedPlayRaisesItsEvents) {
    const auto effect = Make<SkeletalUIEffectAnimEventTrigger>("SkeletalUIEffectAnimEventTrigger");
    effect->SetAnimation("Quiet", false);
    // Flare takes over before any time has passed, so Quiet never gets to its key at 0.1. Only the
    // two timed entries, at 0 and 0.5, remain to be heard.
    effect->SetTrackEntryAnimation(true, "Flare", false);
    RunFor(1);
    EXPECT_EQ(tally->Take(), (std::vector<std::string>{"timed", "timed"}))
        << "the play without a hook reaches no list, nor does the play it replaced";
    EXPECT_GT(effect->GetTrackTime(), 0.9f);
    effect->ClearTracks();
    EXPECT_FALSE(Skeleton::Beside(*effect).GetTrack(0).GetClip());
}

TEST_F(EffectPlayer, TheWorldPlayerNeedsItsStartOrInitBeforeACachedPlay) {
    const auto effect = Make<SkeletalEffectAnimationEventTrigger>("SkeletalEffectAnimationEventTrigger");
    // No frame has run since the spawn, so the player has not had its start yet. The frames of the
    // RunFor below make the same call work later.
    EXPECT_THROW(effect->SetAnimation("Flare", false), std::logic_error);
    effect->SetAnimationWithoutAnimState(true, "Quiet", false);
    RunFor(0.2f);
    EXPECT_EQ(tally->Take(), (std::vector<std::string>{"timed", "1"})) << "reading the skeleton at the call works";
    effect->SetAnimation("Quiet", false);
    RunFor(0.2f);
    // The timed entry at 0 was used up by the first play, so Quiet's own key is the only thing
    // left to hear.
    EXPECT_EQ(tally->Take(), (std::vector<std::string>{"1"}));
}

}  // namespace
