#include "localworld/Steering.h"

#include "base/Clock.h"

#include <algorithm>

namespace localworld {

void Steering::answer(const std::string& name, Value body) {
    const std::scoped_lock lock(mMutex);
    mCanned.emplace(name, Canned{body.clone(), std::nullopt});
}

void Steering::answerRaw(const std::string& name, std::string reply) {
    const std::scoped_lock lock(mMutex);
    mCanned.emplace(name, Canned{{}, std::move(reply)});
}

void Steering::fault(Fault fault, int count) {
    const std::scoped_lock lock(mMutex);
    mDelayedReplies = 0;
    mFaults.insert(mFaults.end(), std::max(count, 0), fault);
}

std::vector<Steering::SeenCall> Steering::calls() const {
    const std::scoped_lock lock(mMutex);
    return mCalls;
}

int Steering::heldReplies() const {
    const std::scoped_lock lock(mMutex);
    return static_cast<int>(std::ranges::count_if(mHeldUntil, [](std::int64_t until) { return until > nowMs(); }));
}

void Steering::record(const std::string& name, const Value& parameters) {
    if (mRecordCalls) {
        const std::scoped_lock lock(mMutex);
        mCalls.push_back({name, parameters.clone()});
    }
}

HttpReply Steering::reply(const std::string& name, const Replies& replies) {
    const std::optional<Fault> fault = takeFault();
    HttpReply reply;
    if (fault == Fault::DROP) {
        reply.cutOff = true;
    } else if (fault == Fault::GARBAGE) {
        reply.body = "<html><body>Something went wrong<br></body>";
    } else if (fault == Fault::EXCEPTION) {
        reply = replies.exception();
    } else if (const std::optional<Canned> canned = takeCanned(name); !canned) {
        reply = replies.genuine();
    } else if (canned->raw) {
        reply.body = *canned->raw;
    } else {
        reply = replies.withBody(canned->body);
    }
    if (fault == Fault::DELAY)
        hold();
    return reply;
}

void Steering::shutDown() {
    const std::scoped_lock lock(mMutex);
    mShutDown = true;
    mWakeUp.notify_all();
}

std::optional<Steering::Fault> Steering::takeFault() {
    const std::scoped_lock lock(mMutex);
    if (mFaults.empty())
        return std::nullopt;
    const Fault fault = mFaults.front();
    mFaults.pop_front();
    return fault;
}

std::optional<Steering::Canned> Steering::takeCanned(const std::string& name) {
    const std::scoped_lock lock(mMutex);
    const auto oldest = mCanned.lower_bound(name);
    if (oldest == mCanned.end() || oldest->first != name)
        return std::nullopt;
    return std::move(mCanned.extract(oldest).mapped());
}

void Steering::hold() {
    std::unique_lock lock(mMutex);
    const std::int64_t until = nowMs() + DELAYS_MS[mDelayedReplies++ % std::size(DELAYS_MS)];
    mHeldUntil.push_back(until);
    // A manual clock tells nobody when it moves.
    while (!mShutDown && nowMs() < until)
        mWakeUp.wait_for(lock, std::chrono::milliseconds(1));
    mHeldUntil.erase(std::ranges::find(mHeldUntil, until));
}

} // namespace localworld
