/*
 * Checks how the event bus delivers typed events: at once, in the order of registration, and only
 * to listeners of that event's class. Handlers append marks to one string, so a single comparison
 * shows both who was called and in what order. Each registration names an owner, and its handler
 * is no longer called after that owner is destroyed.
 */
#include "core/events/EventDispatcher.h"

#include "core/events/AccountEvents.h"
#include "core/events/CpUpdateEvent.h"
#include "support/EngineTest.h"

namespace {

using GameEvent::EventDispatcher;
using XLQ::Events::DataRestoredEvent;
using XLQ::Events::SignOutEvent;

struct Listener : Engine::Tracked {
    // Keeps a reference to the test's string, so what was heard can still be read after the
    // listener is destroyed.
    explicit Listener(std::string& heard) : heard(heard) {}
    void OnCp(const CpUpdateEvent& event) { heard += std::to_string(event.HeroId()); }

    std::string& heard;
};

struct EventBus : EngineTest {
    template <class TEvent>
    void Note(char mark) {
        bus.AddListener<TEvent>(this, [this, mark](const TEvent&) { heard += mark; });
    }

    EventDispatcher& bus = EventDispatcher::Instance();
    std::string heard;
};

TEST_F(EventBus, ReachesOnlyItsOwnClassInOrderAndNestedDispatchesFinishFirst) {
    Note<SignOutEvent>('a');
    // Raises a second event from inside a handler. The result is "arb"; a bus that queued nested
    // events would give "abr".
    bus.AddListener<SignOutEvent>(this, [&](const SignOutEvent&) { bus.Dispatch(DataRestoredEvent{}); });
    Note<SignOutEvent>('b');
    Note<DataRestoredEvent>('r');
    bus.Dispatch(CpUpdateEvent(0));
    bus.Dispatch(SignOutEvent{});
    EXPECT_EQ(heard, "arb");
}

TEST_F(EventBus, EachRegistrationNeedsItsOwnRemovalUnlessTheListenerIsGone) {
    auto listener = std::make_unique<Listener>(heard);
    // Removing something that was never added is harmless and does not cancel a later
    // registration. Event 1 is then heard twice, event 2 once after one removal, and event 3 not
    // at all, which gives "112".
    bus.RemoveListener<CpUpdateEvent>(listener.get(), &Listener::OnCp);
    bus.AddListener<CpUpdateEvent>(listener.get(), &Listener::OnCp);
    bus.AddListener<CpUpdateEvent>(listener.get(), &Listener::OnCp);
    bus.Dispatch(CpUpdateEvent(1));
    bus.RemoveListener<CpUpdateEvent>(listener.get(), &Listener::OnCp);
    bus.Dispatch(CpUpdateEvent(2));
    listener.reset();
    bus.Dispatch(CpUpdateEvent(3));
    EXPECT_EQ(heard, "112");
}

TEST_F(EventBus, ChangesDuringADispatchCountFromTheNextOne) {
    bus.AddListener<SignOutEvent>(this, [&](const SignOutEvent&) {
        // The running dispatch still reaches 'o' although it was just removed, and does not reach
        // the new 'n'. The second dispatch finds only 'n', hence "on".
        bus.RemoveAllListeners();
        Note<SignOutEvent>('n');
    });
    Note<SignOutEvent>('o');
    bus.Dispatch(SignOutEvent{});
    bus.Dispatch(SignOutEvent{});
    EXPECT_EQ(heard, "on");
}

TEST_F(EventBus, AListenersErrorEndsTheDispatchAndReachesTheRaiser) {
    Note<SignOutEvent>('a');
    bus.AddListener<SignOutEvent>(this, [](const SignOutEvent&) { throw std::runtime_error("broken"); });
    Note<SignOutEvent>('b');
    EXPECT_THROW(bus.Dispatch(SignOutEvent{}), std::runtime_error);
    EXPECT_EQ(heard, "a");
}

TEST_F(EventBus, RefusesToDispatchOnceDisposed) {
    // Instance() is asked again afterwards to show that it does not hand out a fresh, working bus
    // in place of the disposed one.
    bus.Dispose();
    EXPECT_THROW(EventDispatcher::Instance().Dispatch(SignOutEvent{}), std::logic_error);
}

}  // namespace
