/*
 * Pins down which handlers an event calls when its list changes, by letting listeners append their
 * marks to a shared string whose order shows the order of the calls.
 */
#include "engine/scene/Event.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Listener : Tracked {
    explicit Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Once() { heard += mark; }
    void Twice() { heard.append(2, mark); }

    std::string& heard;
    char mark;
};

TEST(Event, RemovalMatchesBothTargetAndMethod) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<> event;
    event.Add(&a, &Listener::Once);
    event.Add(&b, &Listener::Once);
    event.Add(&a, &Listener::Twice);
    // This pair was never added, so b's Once has to survive. What remains is b once, then a twice:
    // "baa".
    event.Remove(&b, &Listener::Twice);
    event.Remove(&a, &Listener::Once);
    event.Raise();
    EXPECT_EQ(heard, "baa");
}

TEST(Event, ARaiseRunsOverASnapshotButSkipsTheDead) {
    std::string heard;
    Listener first(heard, 'f'), removed(heard, 'r'), added(heard, 'a');
    auto destroyed = std::make_unique<Listener>(heard, 'd');
    Event<> event;
    // The handler removes itself while it is running and writes no mark. In the same raise the
    // removed listener is still called, the added one is not yet, and the destroyed one is skipped
    // although nobody took it off the list.
    event.Add(&first, [&] {
        event.RemoveAll(&first);
        event.Remove(&removed, &Listener::Once);
        event.Add(&added, &Listener::Once);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Once);
    event.Add(destroyed.get(), &Listener::Once);

    event.Raise();
    EXPECT_EQ(heard, "r");
    event.Raise();
    EXPECT_EQ(heard, "ra");
}

}  // namespace
