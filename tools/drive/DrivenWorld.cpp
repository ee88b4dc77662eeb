/*
 * Runs the local world beside the game and keeps the two in step. Calls go out through the game's
 * own network classes, and the event loop is then settled until the answer has arrived. A poller
 * watches the count of socket writes and keeps the loop busy while the push server may still have
 * something to deliver. `prepare` must come before `signIn`, which uses the account that it
 * stores.
 */
#include "drive/DrivenWorld.h"

#include "app/EmbeddedWorld.h"
#include "base/Text.h"
#include "localworld/Steering.h"
#include "platform/io/LocalStore.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "system/basic/Globals.h"
#include "system/network/DataObject.h"
#include "system/network/Request.h"
#include "system/network/ServerInterface.h"
#include "system/network/XMLRPCServerInterface.h"

namespace drive {
namespace {

constexpr int WORLD_SETUP_FINISHED = 3;

// Members that the pattern does not name are ignored, at every depth: {a: 1} fits {a: 1, b: 2},
// but {a: 1, c: "*"} does not, because c has to be there.
bool fitsPattern(const Value& value, const Value& pattern) {
    if (pattern.isAbsent() || pattern == "*")
        return true;
    if (!pattern.isList() && !pattern.isRecord())
        return value.looseEquals(pattern);
    return value.type() == pattern.type() && std::ranges::all_of(pattern.members(), [&](const Value::Member& member) {
               return value.has(member.key) && fitsPattern(value[member.key], member.value);
           });
}

// Takes the answer by reference, because the callback fills it only while the loop settles in
// here. An answer that is still absent afterwards counts as a refusal.
Value awaitAnswer(const Value& answer) {
    if (!EventLoop::instance()->settle() || answer.isAbsent())
        throw std::runtime_error("the local world refuses the prepared account");
    return answer;
}

Value callLobby(const char* method, const ValueList& parameters) {
    Value answer;
    // The callback writes to a local variable, so this function must not return before the loop
    // has settled.
    XMLRPCServerInterface::getInstance()->call(
        Settings::current().lobbyUrl + "/api/xml-rpc/mobile/1.2", method, parameters,
        {EventLoop::instance().get(), [&](const Value& results) { answer = results[0]; }});
    return awaitAnswer(answer);
}

// Like `callLobby`, but the answer comes wrapped in a DataObject instead of a list of results.
Value callGameServer(const char* interface, const char* function, const ValueList& parameters) {
    Value answer;
    ServerInterface::getInstance()->call(
        interface, function, parameters,
        {EventLoop::instance().get(), [&](const DataObject& result) { answer = result.value; }});
    return awaitAnswer(answer);
}

} // namespace

/// Keeps the loop busy until the push server has dealt with what it was given and the game has had a turn to read.
class DrivenWorld::PushServerWatch final : public Poller {
public:
    explicit PushServerWatch(localworld::LocalWorld& world) : mWorld(world) {}

    void awaitServer() {
        mWorld.drainPushServer();
        // Counted after the draining, so that a later write shows up as a difference and starts
        // the wait again.
        mWritesSeen = Socket::writeCount();
        // Two polls without a new write must pass before the watch is idle.
        mTurnsToWait = 2;
    }

    void poll() override {
        if (mWritesSeen != Socket::writeCount())
            awaitServer();
        else if (mTurnsToWait > 0)
            --mTurnsToWait;
    }

    /// Before the HTTP client sends, as `poll` is.
    void advance() override {
        // Looks for new writes only; the turns are counted down in `poll` alone.
        if (mWritesSeen != Socket::writeCount())
            awaitServer();
    }

    // A write that no poll has noticed yet counts as well, or the loop could come to rest just
    // before it is seen.
    bool isBusy() const override { return mTurnsToWait > 0 || mWritesSeen != Socket::writeCount(); }

private:
    localworld::LocalWorld& mWorld;
    // Starts from the present count, so that earlier writes do not make a new watch busy.
    int mWritesSeen = Socket::writeCount();
    int mTurnsToWait = 0;
};

// The watch is given a reference to the world, so `mWorld` has to stay declared before it.
DrivenWorld::DrivenWorld(const std::string& dataFolder, std::uint32_t seed)
    : mWorld(startEmbeddedWorld({.dataDirectory = dataFolder, .seed = seed, .testing = true}, Settings::current())),
      mPushServerWatch(make<PushServerWatch>(*mWorld)) {
    // Polled before the HTTP client, so that the push server has taken what the game wrote to it before the next call
    // goes out: whether the player is there when a call ends, as for the rivals' small talk, no longer depends on
    // which of the two servers' threads is quicker.
    EventLoop::instance()->addPoller(mPushServerWatch);
    // The callback holds `this` and must not be called once this object is gone.
    HttpClient::instance()->setLockstep([this] { return steering().heldReplies(); });
}

DrivenWorld::~DrivenWorld() {
    // The watch refers to the world, so it goes while the world still exists; the members are
    // destroyed only after this body.
    mPushServerWatch->dispose();
    // The server would wait for a request that is only half sent.
    HttpClient::instance()->dispose();
}

void DrivenWorld::prepare(localworld::StartState state, const std::string& scenario, const std::string& language) {
    mAccount = mWorld->prepare(state, scenario);
    rememberSignIn(mAccount, language);
}

void rememberSignIn(const localworld::PreparedAccount& account, const std::string& language) {
    const Ref<LocalStore> localData = LocalStore::open(LocalStore::LOCAL_DATA);
    if (!localData->has("language"))
        localData->set("language", language);
    // Unlike the language, the mail and password replace whatever was stored before.
    localData->set("mail", account.email);
    SecureStore::setItem("savePw", account.password);
    // Stored under the account's mail: "recent" names the world, and the world's id leads to its
    // setup state.
    LocalStore::open("StartFlowState")
        ->set(account.email, Value::record({{"recent", account.worldId}, {account.worldId, WORLD_SETUP_FINISHED}}));
}

Value DrivenWorld::callLobbyAsAnother(const char* method, const ValueList& parameters) {
    return callLobby(method, parameters);
}

// Each step needs the one before: the session gives the token for the world, and the token signs
// in to the game server. The launch variables that are set from `info` can be filled only after
// that.
std::string DrivenWorld::signIn() {
    const Value session = callLobby("mobile.login", {mAccount.email, mAccount.password});
    const Value token = callLobby("mobile.loginToGameWorld", {mAccount.worldId, session});
    const std::string worldUrl = mWorld->lobbyUrl() + "/" + mAccount.worldId;
    // Set before the first `callGameServer`, which passes no address of its own.
    LaunchVars::set(LaunchVars::GAME_SERVER_URL, worldUrl + "/web/rpc/");
    callGameServer("Account", "isLoggedIn", {token});
    LaunchVars::set(LaunchVars::WORLD_SESSION_TOKEN, token);

    const Value info = callGameServer("ServerInfo", "getInfo", {});
    LaunchVars::set(LaunchVars::CONFIG, info["config"]);
    LaunchVars::set(LaunchVars::CHAT_SERVER, info["chat"]["host"]);
    LaunchVars::set(LaunchVars::CHAT_SERVER_PORT, info["chat"]["port"].toString());
    LaunchVars::set(LaunchVars::CHAT_SERVER_PING, "30000");
    LaunchVars::set(LaunchVars::CHAT_SERVER_PING_TIMEOUT, "60000");
    LaunchVars::set(LaunchVars::CHAT_WORLD, split(worldUrl, "/")[2]);
    LaunchVars::set(LaunchVars::SKU, LocalStore::open(LocalStore::LOCAL_DATA)->get("language"));
    return mAccount.userId;
}

void DrivenWorld::push(const Value& message) {
    mWorld->push(message);
    // The watch notices by itself only what is written through a Socket, so it is told of this
    // message directly.
    mPushServerWatch->awaitServer();
}

void DrivenWorld::refundPurchase() {
    // Having nothing to refund is an error, so a journey cannot pass over it unnoticed.
    if (!mWorld->refundNewestPurchase())
        throw std::runtime_error("the store has no purchase to refund");
}

void DrivenWorld::dropPushConnections() {
    mWorld->dropPushConnections();
    mPushServerWatch->awaitServer();
}

bool DrivenWorld::claimCall(const std::string& name, const Value& pattern) {
    // Claims are remembered as places in this list, so they hold only as long as earlier calls
    // keep theirs.
    const std::vector<localworld::Steering::SeenCall> calls = steering().calls();
    for (size_t index = 0; index < calls.size(); ++index) {
        // The insertion comes last, so a call that does not fit is never claimed. A call claimed
        // before makes it fail, and the search goes on: two equal calls satisfy two claims, and a
        // third gives false.
        if (calls[index].name == name && fitsPattern(calls[index].parameters, pattern) &&
            mClaimedCalls.insert(index).second)
            return true;
    }
    return false;
}

} // namespace drive
