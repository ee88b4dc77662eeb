#pragma once

#include "base/Value.h"
#include "localworld/net/LineServer.h"
#include "localworld/world/Types.h"

#include <map>
#include <mutex>
#include <set>

namespace localworld {

class Parameter;
class World;
class Worlds;
struct ChatLine;

/// The push and chat server: log-in, keep-alive, channels, and info objects from player to player.
class PushServer {
public:
    /// `stateMutex` guards every world, and this server's list of clients.
    PushServer(int port, Worlds& worlds, std::mutex& stateMutex);
    ~PushServer();

    int port() const { return mLines.port(); }
    /// Sends a message to everybody who is logged in.
    void broadcast(const Value& message);
    /// Sends what the world has announced in the last call, the info objects that its rivals have sent
    /// (`sendAsRival`), and what its rivals have to say by now. Clients ask for mail every few seconds, so the end of
    /// their calls is beat enough.
    void relay(World& world);
    void dropConnections() { mLines.closeAll(); }
    void drain() { mLines.drain(); }

private:
    struct Client {
        LineServer::ConnectionId connection;
        World* world;
        Id playerId;
        /// What this client puts before a channel's own name. It holds the port, so it differs from run to run.
        std::string channelPrefix;
    };
    using Command = void (PushServer::*)(Client&, const Parameter&);

    void onLine(LineServer::ConnectionId connection, const std::string& line);
    void onClosed(LineServer::ConnectionId connection);
    void dispatch(LineServer::ConnectionId connection, const std::string& command, const Parameter& message);
    void send(LineServer::ConnectionId connection, std::string_view command, int code, Value fields = {});
    /// Everybody else who is logged in to the client's world.
    std::vector<const Client*> othersOf(const Client& client) const;
    std::vector<const Client*> othersIn(const Client& client, const std::string& channel) const;

    void login(LineServer::ConnectionId connection, const Parameter& message);
    void logout(Client& client, const Parameter& message);
    void check(Client& client, const Parameter& message);
    void update(Client& client, const Parameter& message);
    void sendInfoObject(Client& client, const Parameter& message);
    /// Hands an info object, stamped with its sender, to those of `receivers` who are online in `world`.
    void deliverInfo(World& world, const Id& sender, const std::set<Id>& receivers, Value context);
    void join(Client& client, const Parameter& message);
    void part(Client& client, const Parameter& message);
    void names(Client& client, const Parameter& message);
    void say(Client& client, const Parameter& message);
    void ban(Client& client, const Parameter& message);
    /// `receiver` is a player or a channel's own name.
    void deliver(const Client& sender, const std::string& receiver, const ChatLine& line);
    void announce(const Client& client, std::string_view command, const std::string& channel);

    Worlds& mWorlds;
    std::mutex& mStateMutex;
    std::map<LineServer::ConnectionId, Client> mClients;
    LineServer mLines;
};

} // namespace localworld
