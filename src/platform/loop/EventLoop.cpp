#include "platform/loop/EventLoop.h"

#include "base/Teardown.h"
#include "platform/loop/FaultBarrier.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

struct EventLoop::Posted {
    Callback<> callback;
    Ref<Object> owner;
};

/// A few threads for decoding, and the completions that wait for them.
class EventLoop::Workers {
public:
    Workers() {
        for (int count = 0; count < THREAD_COUNT; ++count)
            mThreads.emplace_back([this](std::stop_token stop) { serve(stop); });
    }

    void add(std::function<void()> work, Posted done) {
        std::packaged_task<void()> task(std::move(work));
        mWaiting.push_back({task.get_future(), std::move(done)});
        const std::lock_guard lock(mMutex);
        mTasks.push_back(std::move(task));
        mWakeUp.notify_one();
    }

    bool isBusy() const { return !mWaiting.empty(); }

    /// Waits until the oldest work has finished, or up to the time given; true when it has.
    bool awaitOldest(std::chrono::steady_clock::time_point until) const {
        return !isBusy() || mWaiting.front().outcome.wait_until(until) == std::future_status::ready;
    }

    /// The oldest work's completion, once it has finished.
    void takeOldest(std::vector<Posted>& finished) {
        runGuarded("background work", [&] { mWaiting.front().outcome.get(); });
        finished.push_back(std::move(mWaiting.front().done));
        mWaiting.pop_front();
    }

    /// Work that threw is logged; its completion still runs and finds no result.
    void takeFinished(std::vector<Posted>& finished) {
        while (isBusy() && mWaiting.front().outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            takeOldest(finished);
    }

private:
    static constexpr int THREAD_COUNT = 3;

    struct Waiting {
        std::future<void> outcome;
        Posted done;
    };

    void serve(std::stop_token stop) {
        std::unique_lock lock(mMutex);
        while (mWakeUp.wait(lock, stop, [&] { return !mTasks.empty(); }) && !stop.stop_requested()) {
            std::packaged_task<void()> task = std::move(mTasks.front());
            mTasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::deque<Waiting> mWaiting;
    std::mutex mMutex;
    std::condition_variable_any mWakeUp;
    std::deque<std::packaged_task<void()>> mTasks;
    std::vector<std::jthread> mThreads; // last, so that they end before what they use
};

EventLoop::EventLoop() = default;
EventLoop::~EventLoop() = default;

Ref<EventLoop> EventLoop::instance() {
    return Singleton<EventLoop>::instance();
}

void EventLoop::post(const Callback<>& callback) {
    mPosted.push_back({callback, callback.owner()});
}

void EventLoop::runInBackground(std::function<void()> work, const Callback<>& done) {
    if (!mWorkers)
        mWorkers = std::make_unique<Workers>();
    mWorkers->add(std::move(work), {done, done.owner()});
}

void EventLoop::addPoller(const Ref<Poller>& poller) {
    mPollers.emplace_back(poller);
}

void EventLoop::turn() {
    std::vector<Posted> due = std::exchange(mPosted, {});
    if (mWorkers)
        mWorkers->takeFinished(due);
    pollAll();
    runAndCollect(due);
}

void EventLoop::pollAll() {
    std::erase_if(mPollers, [](const Weak<Poller>& poller) { return !poller || poller->isDisposed(); });
    for (const Weak<Poller>& poller : std::vector(mPollers)) {
        if (!poller->isDisposed())
            runGuarded("the network", [&] { poller->poll(); });
    }
}

void EventLoop::advanceAll() {
    for (const Weak<Poller>& poller : std::vector(mPollers)) {
        if (poller && !poller->isDisposed())
            runGuarded("the network", [&] { poller->advance(); });
    }
}

void EventLoop::runAndCollect(std::vector<Posted>& due) {
    for (const Posted& posted : due)
        runGuarded("a completion", posted.callback);
    due.clear();
    Object::collect();
    // Going through every heap takes milliseconds, which would fall in the frame of an opening that took a picture
    // decoded ahead.
    if (std::exchange(mReleasesFreeMemory, false))
        runInBackground(&EventLoop::releaseFreeMemory, {});
}

void EventLoop::releaseFreeMemory() {
    // One at a time: a worker's release can still run as the application ends and releases again, and under the
    // address sanitizer, which keeps the heap itself, the C library sets its own heap up in the first call, which two
    // threads must not do at once.
    static std::mutex releasing;
    const std::lock_guard lock(releasing);
    // Also the free pages between blocks in use, and those of the workers' heaps.
    malloc_trim(0);
}

void EventLoop::frame() {
    turn();
    dispatchEvent(ENTER_FRAME);
}

bool EventLoop::isBusy() const {
    return !mPosted.empty() || (mWorkers && mWorkers->isBusy()) ||
           std::ranges::any_of(mPollers, [](const Weak<Poller>& poller) {
               return poller && !poller->isDisposed() && poller->isBusy();
           });
}

bool EventLoop::settle(int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // Which of a decode and an answer finishes first is up to the machine: the order here is not. What was posted
    // comes first, then the oldest background work, and the network only once neither is left.
    while (std::chrono::steady_clock::now() <= deadline) {
        std::vector<Posted> due = std::exchange(mPosted, {});
        if (due.empty() && mWorkers && mWorkers->isBusy()) {
            advanceAll();
            if (!mWorkers->awaitOldest(std::chrono::steady_clock::now() + std::chrono::milliseconds(1)))
                continue;
            mWorkers->takeOldest(due);
        } else if (due.empty()) {
            if (!isBusy())
                return true;
            pollAll();
            if (mPosted.empty())
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        runAndCollect(due);
    }
    return false;
}

void EventLoop::dispose() {
    mWorkers.reset();
    mPosted.clear();
    mPollers.clear();
    removeEventListeners();
    EventDispatcher::dispose();
}
