/*
 * Pins down how long objects live and when their handlers run: during dispatch, in posted and
 * background work, and after disposal. Handlers append a character to one shared trace, so a
 * single string shows which ran, how often and in what order. Objects that nothing refers to any
 * more go when the loop turns, not at the moment of release, which several tests rely on.
 */
#include "base/Log.h"
#include "platform/loop/EventLoop.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;

struct Witness : EventDispatcher {
    explicit Witness(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void note() { trace += mark; }
    EventDispatcher* eventParent() const override { return parent.get(); }

    std::string& trace;
    char mark;
    // Weak, so that a child does not keep its parent alive; the tests hold parents in variables of
    // their own.
    Weak<Witness> parent;
};

struct Lifetime : testing::Test {
    Ref<Witness> listening(char mark, int priority = 0) {
        const auto witness = make<Witness>(trace, mark);
        source->addEventListener("ping", {witness, &Witness::note}, priority);
        return witness;
    }

    // Declared before `source`, which is built with a reference to it.
    std::string trace;
    Ref<Witness> source = make<Witness>(trace, 's');
    Ref<EventLoop> loop = EventLoop::instance();
};

} // namespace

// The handler disposes of its object and drops the last `Ref` in the test, yet may still call it.
// The trace holds one "a" after three dispatches, as a disposed object hears no more events.
TEST_F(Lifetime, AnObjectStaysUsableInTheHandlerThatLetsItGo) {
    auto screen = make<Witness>(trace, 'a');
    const Weak<Witness> watch = screen;
    source->addEventListener("ping", {screen, [&, self = screen.get()] {
                                          self->dispose();
                                          screen = nullptr;
                                          self->note();
                                      }});
    source->dispatchEvent("ping");
    source->dispatchEvent("ping");
    EXPECT_TRUE(watch);
    // The turn is what frees the object; until then the weak reference still finds it.
    loop->turn();
    source->dispatchEvent("ping");
    EXPECT_FALSE(watch);
    EXPECT_EQ(trace, "a");
}

// The handler with priority 2 runs first, removes b and adds e. The first dispatch then gives
// "dca": d by its priority, b no longer, and a behind c, because adding the same listener again
// moves it to the end instead of doubling it. The newcomer e is heard from the second dispatch on.
TEST_F(Lifetime, ListenersRunByPriorityAndMayChangeDuringDispatch) {
    const auto replaced = listening('a');
    const auto removed = listening('b');
    const auto kept = listening('c');
    const auto urgent = listening('d', 1);
    source->addEventListener("ping", {replaced, &Witness::note});
    Ref<Witness> added;
    source->addEventListener("ping",
                             {source,
                              [&] {
                                  source->removeEventListener("ping", {removed, &Witness::note});
                                  // The second dispatch runs this handler again; keeping the
                                  // existing witness avoids a second e.
                                  added = added ? added : listening('e');
                              }},
                             2);
    source->dispatchEvent("ping");
    EXPECT_EQ(trace, "dca");
    source->dispatchEvent("ping");
    EXPECT_EQ(trace, "dcadcae");
}

// The first event carries false and climbs through parent and root, giving "pr". The second
// carries true and is stopped at the parent, whose own later listener still runs, giving the last
// "p".
TEST_F(Lifetime, EventsBubbleUntilStopped) {
    const auto parent = make<Witness>(trace, 'p');
    const auto root = make<Witness>(trace, 'r');
    source->parent = parent;
    parent->parent = root;
    root->addEventListener("ping", {root, &Witness::note});
    parent->addEventListener("ping", {parent, [&](Event& event) {
                                          EXPECT_TRUE(event.target() == source && event.currentTarget() == parent);
                                          if (event.getParam())
                                              event.stopPropagation();
                                      }});
    parent->addEventListener("ping", {parent, &Witness::note});
    source->dispatchEvent(Event("ping", false, true));
    source->dispatchEvent(Event("ping", true, true));
    EXPECT_EQ(trace, "prp");
}

TEST_F(Lifetime, AnErrorEndsOneHandlerOnly) {
    // Calling through an empty `Ref` raises the error that ends this handler.
    source->addEventListener("ping", {source, [] { Ref<Witness>()->note(); }});
    const auto later = listening('a');
    source->dispatchEvent("ping");
    EXPECT_EQ(trace, "a");
    EXPECT_THAT(Log::takeErrors(), ElementsAre(testing::HasSubstr("null reference")));
}

// Only the pending work refers to a and b, and they survive the collection; x is held by a
// variable but stays silent because it was disposed.
TEST_F(Lifetime, PendingWorkKeepsItsOwnerAliveButNotADisposedOneAudible) {
    const auto disposed = make<Witness>(trace, 'x');
    loop->post({disposed, &Witness::note});
    loop->post({make<Witness>(trace, 'a'), &Witness::note});
    loop->runInBackground([] {}, {make<Witness>(trace, 'b'), &Witness::note});
    disposed->dispose();
    Object::collect();
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(loop->settle());
    EXPECT_EQ(trace, "ab");
}

TEST_F(Lifetime, AConstructorMayThrowAfterHandingOutAReference) {
    struct Broken : Object {
        Broken() {
            // This reference is gone again before the constructor throws, so the count drops to
            // zero while the object is still being built.
            const Ref<Broken> self = this;
            throw std::runtime_error("no layout");
        }
    };
    EXPECT_THROW(make<Broken>(), std::runtime_error);
    // Gives any collection still pending for the failed object the chance to run within this test.
    loop->turn();
}
