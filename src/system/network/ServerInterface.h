#pragma once

#include "system/basic/BasicSingleton.h"

#include <map>

class DataManager;

/// The one queue of game-server requests: five run at a time, the rest wait in order, and a call that repeats one just
/// finished is held back for a second. Most callers come through `RootObject::serverCall`.
class ServerInterface final : public BasicSingleton {
public:
    static constexpr int MAX_SIMULTANEOUS_REQUESTS = 5;
    static constexpr int CALL_LOCK_IN_MS = 1000;
    /// Both events carry a record of "ID", "message" and, where known, "type", "number" and "functionName".
    static constexpr const char* CRITICAL_ERROR_EVENT = "criticalErrorEvent";
    static constexpr const char* SERVER_ERROR_EVENT = "ServerError";

    struct LongCall {
        int duration;
        std::string name;
    };

    ServerInterface();

    static Ref<ServerInterface> getInstance();
    /// Null until the queue is first used.
    static Ref<ServerInterface> existing();

    /// Passes no gate and belongs to no owner.
    Ref<Request> call(std::string_view interfaceName, std::string_view functionName, const ValueList& parameters = {},
                      const ServerCallback& cbSuccess = {}, const ServerCallback& cbFail = {},
                      const Value& additionalData = {}, bool showClock = true);
    /// Like `call`, for a request that `closeRootObject` of its owner releases.
    Ref<Request> callFromRootObject(const RootObject& obj, std::string_view interfaceName,
                                    std::string_view functionName, const ValueList& parameters = {},
                                    const ServerCallback& cbSuccess = {}, const ServerCallback& cbFail = {},
                                    const Value& additionalData = {}, bool showClock = false);
    void closeRootObject(const RootObject& obj);

    /// True when the call repeats one that has just finished, and is to be held back.
    bool checkServerCallTime(std::string_view interfaceName, std::string_view functionName,
                             const ValueList& parameters);
    /// False when an identical call is under way.
    bool checkServerCalls(std::string_view interfaceName, std::string_view functionName,
                          const ValueList& parameters) const;

    void onRequestFinished(const Request& request);
    /// Ends a request in any state; it will not call back.
    void releaseRequest(int id);

    /// The queue outlives a restart of the game: this only releases its own and the held-back requests.
    void dispose() override;

    Ref<DataManager> getDataManager() const { return mDataManager; }

    static std::int64_t getBytesTotal() { return getInstance()->mBytesTotal; }
    static std::int64_t getResponseTimeTotal() { return getInstance()->mResponseTimeTotal; }
    static int getNumCalls() { return getInstance()->mCalls; }
    /// The ten slowest, slowest first.
    static const std::vector<LongCall>& getLongestCalls() { return getInstance()->mLongCalls; }
    /// Finished requests by "Interface:function".
    static const std::map<std::string, int>& getCallCount() { return getInstance()->mCallCount; }
    static int getCurrentCalls() { return getInstance()->mNumCurrentCalls; }
    static int getWaitingCalls() { return static_cast<int>(getInstance()->mWaitRequests.size()); }

private:
    /// A call that has finished lately.
    struct DelayCompare {
        std::string interfaceName;
        std::string functionName;
        ValueList parameters;
        std::int64_t finishTime;
    };

    static void shutDown();

    void start(const Ref<Request>& request);
    void send(const Ref<Request>& request);
    void forget(int id);
    void startWaitingRequests();
    void count(const Request& request);

    int mNumCurrentCalls = 0;
    int mNextRequestID = 1;
    std::map<int, Ref<Request>> mRequests;
    std::vector<Ref<Request>> mWaitRequests;
    std::vector<DelayCompare> mDelayRequests;
    /// Request numbers by the object id of their owner.
    std::multimap<int, int> mRootObjectRequests;
    Ref<DataManager> mDataManager;

    std::int64_t mBytesTotal = 0;
    std::int64_t mResponseTimeTotal = 0;
    int mCalls = 0;
    std::vector<LongCall> mLongCalls;
    std::map<std::string, int> mCallCount;
};
