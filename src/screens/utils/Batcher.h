#pragma once

#include "platform/loop/EventDispatcher.h"

#include <deque>

/// Runs one asynchronous function over a queue of items, strictly one after the other. Disposing it ends the run.
class Batcher final : public EventDispatcher {
public:
    static constexpr const char* START = "batcherStart";
    static constexpr const char* FINISH = "batcherFinish";

    /// Gets an item and the continuation to call when it is done with it.
    using Function = Callback<const Value&, const Callback<>&>;

    const Function& batchFunction() const { return mBatchFunction; }
    void setBatchFunction(const Function& function) { mBatchFunction = function; }
    /// The milliseconds before each call. Even with 0, the call comes on a later frame.
    int delay() const { return mDelay; }

    void push(Value item) { mQueue.push_back(std::move(item)); }
    void pushAll(const ValueList& items) { mQueue.insert(mQueue.end(), items.begin(), items.end()); }
    void clear() { mQueue.clear(); }
    void start();

    void dispose() override;

private:
    void step();
    void process(const Value& item);

    Function mBatchFunction;
    int mDelay = 0;
    std::deque<Value> mQueue;
};
