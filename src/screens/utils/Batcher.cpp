/*
 * Takes the queue in a circle: step() sets a timer for the front item, process() hands that item
 * to the batch function, and the function's continuation calls step() again.
 */
#include "screens/utils/Batcher.h"

#include "utils/timer/TimerManager.h"

void Batcher::start() {
    dispatchEvent(START);
    step();
}

void Batcher::step() {
    // Starting with an empty queue sends START and FINISH straight after each other.
    if (mQueue.empty()) {
        dispatchEvent(FINISH);
        return;
    }
    TimerManager::getInstance()->addTimer(mDelay, {this, &Batcher::process}, mQueue.front());
    mQueue.pop_front();
}

void Batcher::process(const Value& item) {
    mBatchFunction(item, {this, &Batcher::step});
}

void Batcher::dispose() {
    mQueue.clear();
    mBatchFunction = {};
    EventDispatcher::dispose();
}
