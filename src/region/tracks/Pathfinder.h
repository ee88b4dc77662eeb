#pragma once

#include "region/tracks/Rail.h"
#include "system/basic/RootObject.h"

#include <unordered_map>

/// The graph of the locations that tracks can join. An edge's state is `STATE_OWNED` while the shown player owns it.
class Pathfinder final : public RootObject {
public:
    /// For `findPath`: edges of every state count.
    static constexpr int ANY_STATE = 0;

    void init(const Value& /*data*/ = {}, const Callback<>& /*onReady*/ = {}) {}

    /// Sets the edge of one direction, not owned.
    void addConnection(const std::string& origin, const std::string& destination, int cost);
    /// Sets both directions. False once disposed.
    bool setConnectionState(const std::string& origin, const std::string& destination, int state);
    int getConnectionState(const std::string& origin, const std::string& destination) const;
    /// The neighbours of a location.
    std::vector<std::string> getConnections(const std::string& origin, bool owned = false) const;

    /// The cheapest route over edges of that state, both ends included; empty when there is none.
    std::vector<std::string> findPath(const std::string& origin, const std::string& destination,
                                      int state = TrackStates::STATE_OWNED) const;

    void dispose() override;

private:
    static constexpr int NO_NODE = -1;

    struct Edge {
        int to;
        std::uint32_t cost;
        int state = 0;
    };

    struct Node {
        std::string id;
        std::vector<Edge> successors;
    };

    int indexOf(const std::string& id) const;
    int addNode(const std::string& id);
    /// Null when there is none.
    const Edge* findEdge(int from, int to) const;
    Edge* findEdge(int from, int to);

    std::vector<Node> mNodes;
    std::unordered_map<std::string, int> mIndices;
};
