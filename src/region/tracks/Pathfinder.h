#pragma once

#include "region/tracks/Rail.h"
#include "system/basic/RootObject.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

    /// A node as a search has reached it.
    struct Candidate {
        std::int64_t cost = INT64_MAX;
        /// Of equally cheap nodes, the one that was reached first is expanded first.
        int reachedAs = NO_NODE;
        int node = NO_NODE;

        auto operator<=>(const Candidate&) const = default;
    };

    /// What a search reads and writes, kept from one search to the next so that a short route costs what it visits
    /// rather than the whole map: the edges of all nodes in one array, node by node, in the order of their
    /// `successors`, and the best cost and parent of each node, of which only those a search reached are reset.
    struct Search {
        bool isStale = true;
        std::vector<int> firstEdges;
        std::vector<Edge> edges;
        std::vector<Candidate> best;
        std::vector<int> parents;
        std::vector<int> reached;
        std::vector<Candidate> open;
    };

    int indexOf(const std::string& id) const;
    int addNode(const std::string& id);
    /// Null when there is none.
    const Edge* findEdge(int from, int to) const;
    Edge* findEdge(int from, int to);
    void prepareSearch() const;

    std::vector<Node> mNodes;
    std::unordered_map<std::string, int> mIndices;
    mutable Search mSearch;
};
