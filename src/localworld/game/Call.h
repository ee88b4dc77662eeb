#pragma once

#include "localworld/game/Parameter.h"
#include "localworld/world/Players.h"
#include "localworld/world/World.h"

/// Defines a function of the game server, with `call` and `world` at hand; what it returns is the answer's "Body".
/// It runs in a transaction, in a world that has caught up, for a caller who is signed in and has a player.
#define SERVER_FUNCTION(Interface, function) DEFINE_SERVER_FUNCTION(Interface, function, Access::PLAYER)

#define DEFINE_SERVER_FUNCTION(Interface, function, access)                                                            \
    static Value Interface##_##function(Call& call, World& world);                                                     \
    static const bool Interface##_##function##_served =                                                                \
        addServerFunction(#Interface "." #function, {Interface##_##function, access});                                 \
    static Value Interface##_##function([[maybe_unused]] Call& call, [[maybe_unused]] World& world)

namespace localworld {

/// One call of a game-server function: who calls, and with what.
class Call {
public:
    Call(World& world, std::string name, Value parameters, std::string sessionToken);

    /// Such as "Train.buy".
    const std::string& name() const { return mName; }
    Parameter operator[](int position) const { return mParameters[position]; }

    /// The caller; while sitting, the player who is sat for. Empty when nobody is signed in.
    const Id& playerId() const;
    const Player& player() const { return mWorld.get<Player>(playerId()); }
    /// The player that a parameter names; refuses when there is none.
    const Player& playerAt(int position) const;

    /// The key of the caller's `Session`.
    const std::string& sessionKey() const { return mSessionKey; }
    const std::string& sessionToken() const { return mSessionToken; }
    /// Makes the token the caller's cookie.
    void useSession(std::string token);

private:
    World& mWorld;
    std::string mName;
    Parameter mParameters;
    std::string mSessionToken;
    std::string mSessionKey;
};

/// Raised after each successful call of a player, to add to the "Infos" of its answer.
struct InfosWanted {
    const Call& call;
    Value infos;
};

/// Raised after each successful call of a player, in its transaction and before `InfosWanted`.
struct CallSucceeded {
    const Call& call;
};

enum class Access { ANYONE, SIGNED_IN, PLAYER };

struct ServerFunction {
    Value (*run)(Call&, World&);
    Access access;
};

bool addServerFunction(const char* name, ServerFunction function);
/// Null when there is none of that name.
const ServerFunction* findServerFunction(const std::string& name);
/// Such as "Train.buy", in alphabetical order.
std::vector<std::string> serverFunctionNames();

} // namespace localworld
