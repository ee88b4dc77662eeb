/*
 * Keeps the faults and prepared answers that a test sets up and applies them as the servers' calls
 * come in. A server first passes a call to record, then to reply, which takes a waiting fault,
 * then a prepared answer, and otherwise lets the call run. One mutex guards the shared state but
 * is not held while the servers' callbacks run. Bodies are cloned on their way in, and again when
 * a setting stays behind for later use.
 */
#include "localworld/Steering.h"

#include "base/Clock.h"

#include <algorithm>

namespace localworld {

namespace {

Steering::Canned cloned(const Steering::Canned& canned) {
    return {canned.body.clone(), canned.raw};
}

} // namespace

Steering::Tampering Steering::tampering() const {
    const std::scoped_lock lock(mMutex);
    Tampering copy = mTampering;
    for (auto& [name, canned] : copy.canned)
        canned = cloned(canned);
    for (Canned& canned : copy.each)
        canned = cloned(canned);
    return copy;
}

// Replaces whatever was waiting and does not merge. The recorded calls, the held replies and the
// place in DELAYS_MS stay as they are.
void Steering::resume(const Tampering& tampering) {
    const std::scoped_lock lock(mMutex);
    mTampering = tampering;
    for (auto& [name, canned] : mTampering.canned)
        canned = cloned(canned);
    for (Canned& canned : mTampering.each)
        canned = cloned(canned);
}

void Steering::answer(const std::string& name, Value body) {
    const std::scoped_lock lock(mMutex);
    // Answers of one name queue up: a multimap keeps equal keys in the order of insertion, and
    // takeCanned takes the first.
    mTampering.canned.emplace(name, Canned{body.clone(), std::nullopt});
}

void Steering::answerRaw(const std::string& name, std::string reply) {
    const std::scoped_lock lock(mMutex);
    mTampering.canned.emplace(name, Canned{{}, std::move(reply)});
}

void Steering::answerEach(const std::string& label, Value body) {
    const std::scoped_lock lock(mMutex);
    mTampering.each.push_back({body.clone(), std::nullopt});
    mTampering.answeredEach.emplace_back(label, std::set<std::string>());
}

void Steering::answerEachRaw(const std::string& label, std::string reply) {
    const std::scoped_lock lock(mMutex);
    mTampering.each.push_back({{}, std::move(reply)});
    mTampering.answeredEach.emplace_back(label, std::set<std::string>());
}

// answeredEach keeps its entries, so from here on it can be longer than each; takeCanned allows
// for that.
void Steering::stopAnsweringEach() {
    const std::scoped_lock lock(mMutex);
    mTampering.each.clear();
    mTampering.eachSeen.clear();
}

std::vector<std::pair<std::string, std::set<std::string>>> Steering::answeredEach() const {
    const std::scoped_lock lock(mMutex);
    return mTampering.answeredEach;
}

void Steering::fault(Fault fault, int count, const std::string& function) {
    const std::scoped_lock lock(mMutex);
    // Starts the delays over, so that the next delayed reply waits 1500 ms whatever came before.
    mDelayedReplies = 0;
    mTampering.faults.insert(mTampering.faults.end(), std::max(count, 0), PendingFault{fault, function});
}

std::vector<Steering::SeenCall> Steering::calls() const {
    const std::scoped_lock lock(mMutex);
    return mCalls;
}

int Steering::heldReplies() const {
    const std::scoped_lock lock(mMutex);
    // A reply whose time has come no longer counts, even if its thread has not yet woken to remove
    // the entry.
    return static_cast<int>(std::ranges::count_if(mHeldUntil, [](std::int64_t until) { return until > nowMs(); }));
}

void Steering::record(const std::string& name, const Value& parameters) {
    if (mRecordCalls) {
        const std::scoped_lock lock(mMutex);
        mCalls.push_back({name, parameters.clone()});
    }
}

// Every fault but DELAY decides the reply alone and leaves the prepared answers waiting. DELAY
// goes through the usual choice and holds the finished reply. Only LOSE and DELAY can carry the
// call out.
HttpReply Steering::reply(const std::string& name, const Replies& replies) {
    const std::optional<Fault> fault = replies.takesFaults ? takeFault(name) : std::nullopt;
    HttpReply reply;
    if (fault == Fault::DROP) {
        reply.cutOff = true;
    } else if (fault == Fault::LOSE) {
        reply = replies.genuine();
        reply.cutOff = true;
    } else if (fault == Fault::GARBAGE) {
        reply.body = "<html><body>Something went wrong<br></body>";
    } else if (fault == Fault::EXCEPTION) {
        reply = replies.exception();
    } else if (const std::optional<Canned> canned = takeCanned(name, replies.isGameFunction); !canned) {
        reply = replies.genuine();
    } else if (canned->raw) {
        // In the protocol's own kind, so that a lobby reads a fault of its own writing.
        reply = replies.withBody({});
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

// Takes the oldest fault that fits. With one for "Train.buy" ahead of one without a name, a login
// takes the second and the first keeps waiting.
std::optional<Steering::Fault> Steering::takeFault(const std::string& name) {
    const std::scoped_lock lock(mMutex);
    const auto pending = std::ranges::find_if(mTampering.faults, [&](const PendingFault& waiting) {
        return waiting.function.empty() || waiting.function == name;
    });
    if (pending == mTampering.faults.end())
        return std::nullopt;
    const Fault fault = pending->fault;
    mTampering.faults.erase(pending);
    return fault;
}

std::optional<Steering::Canned> Steering::takeCanned(const std::string& name, bool isGameFunction) {
    const std::scoped_lock lock(mMutex);
    const auto oldest = mTampering.canned.lower_bound(name);
    if (oldest != mTampering.canned.end() && oldest->first == name)
        return std::move(mTampering.canned.extract(oldest).mapped());
    if (mTampering.each.empty() || !isGameFunction)
        return std::nullopt;
    // Counts per function, and only calls that no answer by name has taken.
    const size_t seen = mTampering.eachSeen[name]++;
    // The index below counts from the end. With two stopped settings and three current ones,
    // answeredEach has 5 entries; for seen = 1 the entry is 5 - 3 + 1 = 3, the second current one.
    if (seen >= mTampering.each.size())
        return std::nullopt;
    // The answered settings are the last ones in the list.
    mTampering.answeredEach[mTampering.answeredEach.size() - mTampering.each.size() + seen].second.insert(name);
    return cloned(mTampering.each[seen]);
}

// wait_for releases the mutex, so other calls go on meanwhile. The delays repeat after the fifth:
// the sixth waits 1500 ms again.
void Steering::hold() {
    std::unique_lock lock(mMutex);
    const std::int64_t until = nowMs() + DELAYS_MS[mDelayedReplies++ % std::size(DELAYS_MS)];
    mHeldUntil.push_back(until);
    // A manual clock tells nobody when it moves.
    while (!mShutDown && nowMs() < until)
        mWakeUp.wait_for(lock, std::chrono::milliseconds(1));
    // Searched for by value, since other threads may have changed the vector during the wait. Of
    // two equal deadlines, either may go.
    mHeldUntil.erase(std::ranges::find(mHeldUntil, until));
}

} // namespace localworld
