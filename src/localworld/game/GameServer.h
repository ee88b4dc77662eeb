#pragma once

#include "base/Value.h"
#include "localworld/net/HttpServer.h"

#include <mutex>

namespace localworld {

class Call;
class Steering;
class World;
struct Options;

/// Carries out a call in a transaction of its own and gives the answer's "Body" and "Infos". Throws what refuses it.
Value carryOut(World& world, Call& call);

/// The game server's protocol: checks credentials, hash and cookie, and wraps results and refusals into answers.
class GameServer {
public:
    /// `stateMutex` guards every world.
    GameServer(const Options& options, Steering& steering, std::mutex& stateMutex);

    HttpReply handle(World& world, const HttpRequest& request);

private:
    HttpReply answer(World& world, Call& call);

    std::string mAuthorization;
    Steering& mSteering;
    std::mutex& mStateMutex;
};

} // namespace localworld
