/*
 * Keeps the table of server functions, which SERVER_FUNCTION fills during static initialization,
 * and gives a running function its caller and parameters. The caller is looked up through the
 * session key at each request, so a change of session takes effect at once.
 */
#include "localworld/game/Call.h"

#include "base/Log.h"
#include "localworld/lobby/Secrets.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

std::map<std::string, ServerFunction>& serverFunctions() {
    // Built on first use, so registration works whichever source file is initialized first.
    static std::map<std::string, ServerFunction> functions;
    return functions;
}

} // namespace

bool addServerFunction(const char* name, ServerFunction function) {
    // emplace leaves an existing entry alone; thrown during static initialization, the error ends
    // the program.
    if (!serverFunctions().emplace(name, function).second)
        throw std::logic_error(fmt::format("the server function {} is defined twice", name));
    return true;
}

const ServerFunction* findServerFunction(const std::string& name) {
    const auto found = serverFunctions().find(name);
    return found == serverFunctions().end() ? nullptr : &found->second;
}

std::vector<std::string> serverFunctionNames() {
    std::vector<std::string> names;
    for (const auto& [name, function] : serverFunctions())
        names.push_back(name);
    return names;
}

Call::Call(World& world, std::string name, Value parameters, std::string sessionToken)
    : mWorld(world), mName(std::move(name)), mParameters(std::move(parameters), "parameters") {
    useSession(std::move(sessionToken));
}

const Id& Call::playerId() const {
    return mWorld.get<Session>(mSessionKey).playerId();
}

const Player& Call::playerAt(int position) const {
    const Player* player = mWorld.find<Player>(mParameters[position].id());
    require(player != nullptr, "there is no such player", Refusal::NO_SUCH_PLAYER);
    return *player;
}

void Call::useSession(std::string token) {
    mSessionToken = std::move(token);
    // Token and key must change together.
    mSessionKey = tokenDigest(mSessionToken);
}

} // namespace localworld
