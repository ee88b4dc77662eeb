#pragma once

#include "base/Value.h"
#include "localworld/net/HttpServer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace localworld {

/// Lets a test watch the calls that reach the local world and tamper with the replies. Usable from any thread.
/// Calls are named "Train.buy", "mobile.login" or "analytics.event".
class Steering {
public:
    enum class Fault {
        /// The connection is cut and the call is not carried out.
        DROP,
        /// The call is carried out, and the connection cut before its reply.
        LOSE,
        /// The call is carried out, and its reply held until the clock has moved on by one of `DELAYS_MS`.
        DELAY,
        /// The reply is an error page.
        GARBAGE,
        /// The reply is an exception record or a lobby fault.
        EXCEPTION,
    };
    /// Taken in turn, so that delayed replies overtake each other.
    static constexpr int DELAYS_MS[] = {1500, 600, 1100, 300, 900};

    struct SeenCall {
        std::string name;
        Value parameters;
    };

    /// How one protocol answers.
    struct Replies {
        std::function<HttpReply()> genuine;
        std::function<HttpReply(const Value& body)> withBody;
        std::function<HttpReply()> exception;
        /// Whether `answerEach` reaches the call: true for the game server's functions.
        bool isGameFunction = false;
        /// Whether `fault` reaches the call. The store's are steered only by answers.
        bool takesFaults = true;
    };

    /// A body for the game server's reply, or a whole reply.
    struct Canned {
        Value body;
        std::optional<std::string> raw;
    };
    struct PendingFault {
        Fault fault;
        /// The only call that the fault spoils, such as "Train.buy"; empty for whichever reply comes next.
        std::string function;
    };
    /// The answers and faults that wait for calls, which a test carries over to the world of its next run.
    struct Tampering {
        std::multimap<std::string, Canned> canned;
        std::vector<Canned> each;
        /// How many calls of each function the settings of `each` have seen.
        std::map<std::string, size_t> eachSeen;
        std::vector<std::pair<std::string, std::set<std::string>>> answeredEach;
        std::deque<PendingFault> faults;
    };

    explicit Steering(bool recordCalls) : mRecordCalls(recordCalls) {}

    Tampering tampering() const;
    void resume(const Tampering& tampering);

    /// The next call of that name is not carried out but answered with this body, or with this whole reply.
    void answer(const std::string& name, Value body);
    void answerRaw(const std::string& name, std::string reply);
    /// From now on, the first call of each game function is not carried out but answered so; a further setting answers
    /// the second call, and so on. The label names the setting in `answeredEach`.
    void answerEach(const std::string& label, Value body);
    void answerEachRaw(const std::string& label, std::string reply);
    /// Forgets the settings of `answerEach`, but not what they have answered.
    void stopAnsweringEach();
    /// The labels of the settings of `answerEach`, each with the game functions that it has answered.
    std::vector<std::pair<std::string, std::set<std::string>>> answeredEach() const;
    /// Spoils the next lobby and game replies, or only the next replies to that function, so that a call the game makes
    /// meanwhile, such as a train asking for its record, cannot take the fault.
    void fault(Fault fault, int count, const std::string& function = {});

    /// The calls so far, oldest first. Lobby calls come without their parameters, which hold secrets.
    std::vector<SeenCall> calls() const;
    /// How many replies wait for the clock; a driver that waits for the network must not wait for these.
    int heldReplies() const;

    // The servers' side.
    void record(const std::string& name, const Value& parameters);
    HttpReply reply(const std::string& name, const Replies& replies);
    /// Lets go of the held replies, now and from now on.
    void shutDown();

private:
    std::optional<Fault> takeFault(const std::string& name);
    std::optional<Canned> takeCanned(const std::string& name, bool isGameFunction);
    void hold();

    const bool mRecordCalls;
    mutable std::mutex mMutex;
    std::condition_variable mWakeUp;
    Tampering mTampering;
    std::vector<SeenCall> mCalls;
    std::vector<std::int64_t> mHeldUntil;
    size_t mDelayedReplies = 0;
    bool mShutDown = false;
};

} // namespace localworld
