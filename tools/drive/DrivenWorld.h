#pragma once

#include "base/Value.h"
#include "localworld/LocalWorld.h"

#include <set>

namespace drive {

/// Leaves in the game's stores what a sign-in with the account would have left, in the language unless one is stored
/// already: the next start offers to sign in with it, and its world as the one played last.
void rememberSignIn(const localworld::PreparedAccount& account, const std::string& language);

/// The local world of one run of the game, kept in step with the game's event loop: while the virtual clock stands
/// still, `EventLoop::settle` returns only when every request and every line to the push server has been answered.
class DrivenWorld {
public:
    /// Needs the archive mounted and the data folder set, and must go before `tearDown`.
    DrivenWorld(const std::string& dataFolder, std::uint32_t seed);
    ~DrivenWorld();

    /// Makes the account, and leaves in the game's stores what an earlier sign-in with it would have left, in the
    /// language unless one is stored already.
    void prepare(localworld::StartState state, const std::string& scenario, const std::string& language = "en-GB");

    /// Does the start flow's part without its screens, for tests of what comes after it: signs in to the prepared
    /// account, sets the launch globals and gives the user id.
    std::string signIn();
    /// Calls a method of the lobby, such as "mobile.createAccount", as another player's game would; throws on a fault.
    Value callLobbyAsAnother(const char* method, const ValueList& parameters);

    /// Of the prepared account.
    const std::string& userId() const { return mAccount.userId; }
    localworld::Steering& steering() { return mWorld->steering(); }
    void push(const Value& message);
    /// The store refunds its newest purchase, as a player who asks for the money back.
    void refundPurchase();
    void dropPushConnections();

    /// Finds the oldest call of that name whose parameters fit and that has not been claimed before. A pattern fits
    /// when all that it names is there; "*" stands for anything, and an absent pattern for any parameters.
    bool claimCall(const std::string& name, const Value& pattern);

private:
    class PushServerWatch;

    std::unique_ptr<localworld::LocalWorld> mWorld;
    Ref<PushServerWatch> mPushServerWatch;
    localworld::PreparedAccount mAccount;
    std::set<size_t> mClaimedCalls;
};

} // namespace drive
