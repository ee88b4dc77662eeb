/*
 * Registers game-server requests, starts them within a limit, and forgets them when they end or
 * their owner closes. `call` lists a request in `mRequests`, then starts it or parks it in
 * `mWaitRequests`; `start` sends it at once or on a timer if it repeats a recent call. Endings
 * pass through `forget`, after which `startWaitingRequests` fills free slots. `mNumCurrentCalls`
 * rises in `send` and falls in `forget` for sent requests only, so the two must stay paired.
 */
#include "system/network/ServerInterface.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "system/basic/data/DataManager.h"
#include "system/network/Request.h"

#include <algorithm>

namespace {

using ServerFunction = std::pair<std::string_view, std::string_view>;

/// Never sent again after a connection failure: the first try may have spent the player's points.
constexpr ServerFunction SINGLE_CALL_FUNCTIONS_MAP[] = {{"Research", "researchTechnology"}};
/// May be under way several times with the same parameters.
constexpr ServerFunction MULTI_CALL_FUNCTIONS_MAP[] = {{"Train", "getTrainInfo"}};
constexpr size_t LONGEST_CALLS_KEPT = 10;

Ref<ServerInterface> sServerInterface;

bool listsFunction(const auto& table, const ServerFunction& function) {
    return std::ranges::find(table, function) != std::end(table);
}

/// Whether `candidate` begins with `wanted`. An empty list and values that count as false never match.
bool repeatsParameters(const ValueList& wanted, const ValueList& candidate) {
    // The size test must come first, because `std::equal` reads as many candidate items as
    // `wanted` holds. Wanted (7) matches candidate (7, 2), but not the other way round.
    return !wanted.empty() && candidate.size() >= wanted.size() &&
           std::equal(wanted.begin(), wanted.end(), candidate.begin(), [](const Value& expected, const Value& actual) {
               return actual && actual.looseEquals(expected);
           });
}

} // namespace

ServerInterface::ServerInterface() : mDataManager(make<DataManager>()) {}

Ref<ServerInterface> ServerInterface::getInstance() {
    if (!sServerInterface) {
        sServerInterface = make<ServerInterface>();
        atTeardown(&shutDown);
    }
    return sServerInterface;
}

Ref<ServerInterface> ServerInterface::existing() {
    return sServerInterface;
}

void ServerInterface::shutDown() {
    // Emptying the static first makes `existing` return null during teardown, while the local
    // reference keeps the queue alive. The base `dispose` is named explicitly because the override
    // would start waiting requests again.
    const Ref<ServerInterface> queue = std::exchange(sServerInterface, nullptr);
    killArray(queue->mRequests);
    queue->mWaitRequests.clear();
    queue->mDataManager = kill(queue->mDataManager);
    queue->BasicSingleton::dispose();
}

void ServerInterface::dispose() {
    releaseDelayCall();
    // Ids are collected first, because `forget` erases from `mRequests` and would invalidate the
    // loop's iterator. A delayed request still in `mWaitRequests` is spared: `start` sets its
    // timer only when its turn comes.
    std::vector<int> heldBack;
    for (const auto& [id, request] : mRequests) {
        if (request->isDelayedCall() &&
            std::find(mWaitRequests.begin(), mWaitRequests.end(), request) == mWaitRequests.end())
            heldBack.push_back(id);
    }
    for (const int id : heldBack)
        forget(id);
    closeRootObject(*this);
    // Needed although `closeRootObject` does the same, since that returns early when the queue
    // owns no requests.
    startWaitingRequests();
}

Ref<Request> ServerInterface::call(std::string_view interfaceName, std::string_view functionName,
                                   const ValueList& parameters, const ServerCallback& cbSuccess,
                                   const ServerCallback& cbFail, const Value& additionalData, bool showClock) {
    // The delay is decided here, when the call is made, and not looked at again when a waiting
    // request gets its turn.
    Request::Call call{
        .interfaceName = std::string(interfaceName),
        .functionName = std::string(functionName),
        .parameters = parameters,
        .cbSuccess = cbSuccess,
        .cbFail = cbFail,
        .additionalData = additionalData,
        .showClock = showClock,
        .repeatCall = !listsFunction(SINGLE_CALL_FUNCTIONS_MAP, {interfaceName, functionName}),
        .delayedCall = checkServerCallTime(interfaceName, functionName, parameters),
    };
    const auto request = make<Request>(++mNextRequestID, std::move(call));
    mRequests[request->getID()] = request;
    if (mNumCurrentCalls < MAX_SIMULTANEOUS_REQUESTS)
        start(request);
    else
        mWaitRequests.push_back(request);
    return request;
}

Ref<Request> ServerInterface::callFromRootObject(const RootObject& obj, std::string_view interfaceName,
                                                 std::string_view functionName, const ValueList& parameters,
                                                 const ServerCallback& cbSuccess, const ServerCallback& cbFail,
                                                 const Value& additionalData, bool showClock) {
    const Ref<Request> request =
        call(interfaceName, functionName, parameters, cbSuccess, cbFail, additionalData, showClock);
    mRootObjectRequests.emplace(obj.getRootObjectID(), request->getID());
    return request;
}

void ServerInterface::closeRootObject(const RootObject& obj) {
    const int owner = obj.getRootObjectID();
    if (!mRootObjectRequests.contains(owner))
        return;
    // Entries are taken out one by one because `forget` also erases from this map, which would
    // break an iterator held across the call.
    while (const auto listed = mRootObjectRequests.extract(owner))
        forget(listed.mapped());
    startWaitingRequests();
}

bool ServerInterface::checkServerCallTime(std::string_view interfaceName, std::string_view functionName,
                                          const ValueList& parameters) {
    // This is the only place that prunes the list. A call finished at 5000 ms still holds back a
    // repeat at 6000 ms, but is dropped at 6001 ms.
    std::erase_if(mDelayRequests, [now = nowMs()](const DelayCompare& finished) {
        return now - finished.finishTime > CALL_LOCK_IN_MS;
    });
    return std::ranges::any_of(mDelayRequests, [&](const DelayCompare& finished) {
        return finished.interfaceName == interfaceName && finished.functionName == functionName &&
               repeatsParameters(parameters, finished.parameters);
    });
}

bool ServerInterface::checkServerCalls(std::string_view interfaceName, std::string_view functionName,
                                       const ValueList& parameters) const {
    if (listsFunction(MULTI_CALL_FUNCTIONS_MAP, {interfaceName, functionName}))
        return true;
    // Here the running call's parameters are the prefix: a running (7) blocks a new (7, 2).
    // `checkServerCallTime` compares the other way, with the new call as the prefix. `call` does
    // not consult this check itself.
    for (const auto& [id, listed] : mRequests) {
        if (listed->getInterface() == interfaceName && listed->getFunction() == functionName &&
            repeatsParameters(listed->getParams(), parameters)) {
            logDebug("{}.{} is already under way", interfaceName, functionName);
            return false;
        }
    }
    return true;
}

void ServerInterface::onRequestFinished(const Request& request) {
    // Everything is read from the request before the release, which disposes it and drops the
    // queue's references to it.
    mDelayRequests.push_back({request.getInterface(), request.getFunction(), request.getParams(), nowMs()});
    count(request);
    releaseRequest(request.getID());
}

void ServerInterface::releaseRequest(int id) {
    forget(id);
    startWaitingRequests();
}

void ServerInterface::start(const Ref<Request>& request) {
    if (!request->isDelayedCall()) {
        send(request);
        return;
    }
    logDebug("holding back {}.{}", request->getInterface(), request->getFunction());
    // The request may be released during the delay, and the captured reference keeps it valid for
    // the test. Sending it then would raise `mNumCurrentCalls` for a request `forget` can no
    // longer find, so the slot would never come back.
    delayCall(CALL_LOCK_IN_MS, {this, [this, request] {
                                    if (!request->isDisposed())
                                        send(request);
                                }});
}

void ServerInterface::send(const Ref<Request>& request) {
    ++mNumCurrentCalls;
    request->load();
}

void ServerInterface::forget(int id) {
    // Taking the entry out first makes a second call for the same id do nothing, so a slot is not
    // given back twice. The local reference below keeps the request alive until it is disposed.
    const auto listed = mRequests.extract(id);
    if (!listed)
        return;
    const Ref<Request> request = listed.mapped();
    if (request->wasSent())
        --mNumCurrentCalls;
    std::erase(mWaitRequests, request);
    std::erase_if(mRootObjectRequests, [id](const auto& entry) { return entry.second == id; });
    request->dispose();
}

void ServerInterface::startWaitingRequests() {
    // A held-back request takes no slot until its timer fires, so the loop moves on past it. With
    // four running and a delayed request, A and B waiting, the first gets a timer, A is sent as
    // the fifth, and B stays.
    while (!mWaitRequests.empty() && mNumCurrentCalls < MAX_SIMULTANEOUS_REQUESTS) {
        const Ref<Request> oldest = mWaitRequests.front();
        mWaitRequests.erase(mWaitRequests.begin());
        start(oldest);
    }
}

void ServerInterface::count(const Request& request) {
    const std::string name = request.getInterface() + ":" + request.getFunction();
    ++mCallCount[name];
    ++mCalls;
    mResponseTimeTotal += request.getResponseTime();
    mBytesTotal += request.getSize();

    // The new entry goes last and the sort is stable, so among equal durations the earlier call
    // ranks higher. An eleventh call that only ties with the tenth is cut off again.
    mLongCalls.push_back({request.getResponseTime(), name});
    std::ranges::stable_sort(mLongCalls, std::greater(), &LongCall::duration);
    mLongCalls.resize(std::min(mLongCalls.size(), LONGEST_CALLS_KEPT));
}
