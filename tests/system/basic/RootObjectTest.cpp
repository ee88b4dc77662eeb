/*
 * Checks how objects clean up after themselves: listeners, children and delayed calls must end
 * with the object that owns them, and a repeated registration or disposal must have no further
 * effect. A counting object serves as listener, and a test clock steps time by hand. The last test
 * covers the announcements of changed global values.
 */
#include "system/basic/RootObject.h"
#include "support/platform/TestClock.h"
#include "system/basic/Globals.h"
#include "system/events/GlobalsEvent.h"

#include <gmock/gmock.h>

namespace {

struct CountingObject final : RootObject {
    void count() { ++calls; }
    int calls = 0;
};

} // namespace

TEST(RootObject, AListenerIsTrackedOnceAndRemovedByReleaseOrDisposal) {
    const auto source = make<RootObject>();
    const auto listener = make<CountingObject>();
    for (const char* event : {"a", "a", "b"})
        listener->registerEventListener(source, event, {listener, &CountingObject::count});
    // A null source is ignored: the count below stays at 2, one for "a", registered twice, and one
    // for "b".
    listener->registerEventListener(nullptr, "a", {listener, &CountingObject::count});
    source->dispatchEvent("a");
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->eventListenerCount(), 2);

    listener->releaseEventListener(source, "a", {listener, &CountingObject::count});
    EXPECT_FALSE(source->hasEventListener("a"));
    listener->dispose();
    // Registering after the disposal must do nothing, or the source would keep a listener that is
    // already gone.
    listener->registerEventListener(source, "b", {listener, &CountingObject::count});
    EXPECT_FALSE(source->hasEventListener("b"));
    EXPECT_EQ(listener->eventListenerCount(), 0);
}

TEST(RootObject, DisposalTakesTheChildrenAlongAndIsAnnouncedOnce) {
    const auto parent = make<RootObject>();
    const auto child = parent->registerChild(make<RootObject>());
    const auto released = parent->registerChild(make<RootObject>());
    // A released child no longer belongs to the parent and so outlives its disposal.
    released->releaseFromParent();
    const auto watcher = make<CountingObject>();
    watcher->registerEventListener(parent, RootObject::DESTROY_EVENT, {watcher, &CountingObject::count});

    parent->dispose();
    // Repeated on purpose: the second call must not announce the destruction again.
    parent->dispose();
    EXPECT_TRUE(child->isDisposed());
    EXPECT_FALSE(released->isDisposed());
    EXPECT_EQ(watcher->calls, 1);
}

TEST(RootObject, DelayedCallsFollowTheClockAndEndWithTheirOwner) {
    TestClock clock;
    std::vector<std::string> calls;
    const auto note = Callback<const Value&>::unowned([&](const Value& data) { calls.push_back(data.toString()); });
    const auto doomed = make<RootObject>();
    {
        const auto unheld = make<RootObject>();
        // A negative delay counts as none, so this note is there by the first check.
        unheld->delayCall(-5, note, "at once");
        unheld->delayCall(100, note, "later");
        // Queued before the call of the doomed object and due at the same time, so it cancels that
        // one within the very frame in which both are due.
        unheld->delayCall(100, {unheld, [&] { doomed->dispose(); }});
    }
    doomed->delayCall(100, note, "cancelled in the same frame");

    // One millisecond short of the delay, then exactly on it; the long frame after that shows that
    // nothing fires twice or late.
    clock.frameAfter(99);
    EXPECT_THAT(calls, testing::ElementsAre("at once"));
    clock.frameAfter(1);
    clock.frameAfter(1000);
    EXPECT_THAT(calls, testing::ElementsAre("at once", "later"));
}

TEST(Globals, AnnouncesOnlyLooselyDifferentValues) {
    const Ref<Globals> globals = Globals::getInstance();
    std::vector<std::string> changes;
    globals->addEventListener(GlobalsEvent::GLOBAL_VALUE_CHANGED, Listener::unowned([&](Event& event) {
                                  const auto& change = dynamic_cast<GlobalsEvent&>(event);
                                  changes.push_back(change.getOldValue().toString() + ">" +
                                                    change.getNewValue().toString());
                              }));
    // Setting null where nothing was set changes nothing, and 5 after "5" is loosely equal, so
    // only ">5" and "5>6" are announced.
    for (const Value& value : {Value(nullptr), Value("5"), Value(5), Value(6)})
        LaunchVars::set("port", value);
    // The value is kept under the context of the launch variables, so a lookup without that
    // context doesn't find it.
    EXPECT_TRUE(globals->getProperty("port").isAbsent());
    // The removal is not announced itself, but the next set starts from an empty old value, hence
    // ">6" although 6 was there before.
    globals->remove("port", LaunchVars::CONTEXT);
    LaunchVars::set("port", 6);
    EXPECT_THAT(changes, testing::ElementsAre(">5", "5>6", ">6"));
}
