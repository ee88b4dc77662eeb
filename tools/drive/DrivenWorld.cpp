#include "drive/DrivenWorld.h"

#include "app/EmbeddedWorld.h"
#include "localworld/Steering.h"
#include "platform/io/LocalStore.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"

namespace drive {
namespace {

constexpr int WORLD_SETUP_FINISHED = 3;

bool fitsPattern(const Value& value, const Value& pattern) {
    if (pattern.isAbsent() || pattern == "*")
        return true;
    if (!pattern.isList() && !pattern.isRecord())
        return value.looseEquals(pattern);
    return value.type() == pattern.type() && std::ranges::all_of(pattern.members(), [&](const Value::Member& member) {
               return value.has(member.key) && fitsPattern(value[member.key], member.value);
           });
}

} // namespace

/// Keeps the loop busy until the push server has dealt with what it was given and the game has had a turn to read.
class DrivenWorld::PushServerWatch final : public Poller {
public:
    explicit PushServerWatch(localworld::LocalWorld& world) : mWorld(world) {}

    void awaitServer() {
        mWorld.drainPushServer();
        mWritesSeen = Socket::writeCount();
        mTurnsToWait = 2;
    }

    void poll() override {
        if (mWritesSeen != Socket::writeCount())
            awaitServer();
        else if (mTurnsToWait > 0)
            --mTurnsToWait;
    }

    bool isBusy() const override { return mTurnsToWait > 0 || mWritesSeen != Socket::writeCount(); }

private:
    localworld::LocalWorld& mWorld;
    int mWritesSeen = Socket::writeCount();
    int mTurnsToWait = 0;
};

DrivenWorld::DrivenWorld(const std::string& dataFolder, std::uint32_t seed)
    : mWorld(startEmbeddedWorld({.dataDirectory = dataFolder, .seed = seed, .testing = true}, Settings::current())),
      mPushServerWatch(make<PushServerWatch>(*mWorld)) {
    HttpClient::instance()->setLockstep([this] { return steering().heldReplies(); });
    EventLoop::instance()->addPoller(mPushServerWatch);
}

DrivenWorld::~DrivenWorld() {
    mPushServerWatch->dispose();
    // The server would wait for a request that is only half sent.
    HttpClient::instance()->dispose();
}

void DrivenWorld::prepare(localworld::StartState state, const std::string& scenario) {
    const localworld::PreparedAccount account = mWorld->prepare(state, scenario);
    const Ref<LocalStore> localData = LocalStore::open(LocalStore::LOCAL_DATA);
    if (!localData->has("language"))
        localData->set("language", "en-GB");
    localData->set("mail", account.email);
    SecureStore::setItem("savePw", account.password);
    LocalStore::open("StartFlowState")
        ->set(account.email, Value::record({{"recent", account.worldId}, {account.worldId, WORLD_SETUP_FINISHED}}));
}

void DrivenWorld::push(const Value& message) {
    mWorld->push(message);
    mPushServerWatch->awaitServer();
}

void DrivenWorld::dropPushConnections() {
    mWorld->dropPushConnections();
    mPushServerWatch->awaitServer();
}

bool DrivenWorld::claimCall(const std::string& name, const Value& pattern) {
    const std::vector<localworld::Steering::SeenCall> calls = steering().calls();
    for (size_t index = 0; index < calls.size(); ++index) {
        if (calls[index].name == name && fitsPattern(calls[index].parameters, pattern) &&
            mClaimedCalls.insert(index).second)
            return true;
    }
    return false;
}

} // namespace drive
