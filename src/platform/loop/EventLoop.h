#pragma once

#include "platform/loop/EventDispatcher.h"

#include <functional>
#include <memory>

/// Something outside the process's control that the loop looks after: HTTP transfers, a socket.
class Poller : public Object {
public:
    /// Does what can be done without blocking and delivers what has finished.
    virtual void poll() = 0;
    /// Whether an outcome is on its way. A virtual clock stands still for as long as this holds.
    virtual bool isBusy() const = 0;
    /// Sends what waits to be sent, and delivers nothing: while `EventLoop::settle` waits for background work, so that
    /// the network's answers are on their way meanwhile.
    virtual void advance() {}
};

/// The game's one thread: it delivers what finished since the last turn, announces frames and frees dead objects.
/// Whoever owns the window calls `turn` and `frame`; the loop itself never sleeps, except in `settle`.
class EventLoop final : public EventDispatcher {
public:
    /// Dispatched once a frame, before anything is drawn.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr int FRAMES_PER_SECOND = 60;

    EventLoop();
    ~EventLoop() override;

    static Ref<EventLoop> instance();

    /// Runs the callback on a later turn and keeps its owner alive until then.
    void post(const Callback<>& callback);
    /// Runs `work` on another thread, then `done` on a later turn, in the order asked for.
    /// `work` must neither touch nor capture an `Object`; share results through a `std::shared_ptr`.
    void runInBackground(std::function<void()> work, const Callback<>& done);
    /// Polled every turn until it is disposed or freed.
    void addPoller(const Ref<Poller>& poller);

    /// Polls, runs what was posted before this turn began, and collects.
    void turn();
    /// A turn, then `ENTER_FRAME`.
    void frame();
    /// Whether anything is posted, running in the background or awaited by a poller.
    bool isBusy() const;
    /// Turns until nothing is busy, with no frame in between. False when that takes longer than the real-time limit.
    /// Unlike `turn`, it keeps one order however fast the work and the network are: first what was posted, then the
    /// completion of the oldest background work, and only when neither is left what the network has brought, so that
    /// a run on a virtual clock repeats exactly.
    bool settle(int limitMs = 60'000);

    /// Gives the heap's free memory back to the system from the end of this turn, once the dead objects are freed, on
    /// another thread: for when a game lets go of its world and screens. Left alone, the allocator keeps it for the
    /// next game.
    void releaseFreeMemoryAfterCollecting() { mReleasesFreeMemory = true; }
    /// Gives the heap's free memory back to the system now.
    static void releaseFreeMemory();

    void dispose() override;

private:
    struct Posted;
    class Workers;

    void pollAll();
    void advanceAll();
    void runAndCollect(std::vector<Posted>& due);

    std::vector<Posted> mPosted;
    std::vector<Weak<Poller>> mPollers;
    std::unique_ptr<Workers> mWorkers;
    bool mReleasesFreeMemory = false;
};
