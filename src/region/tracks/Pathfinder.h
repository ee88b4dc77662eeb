#pragma once

#include "region/tracks/Rail.h"
#include "system/basic/RootObject.h"

#include <array>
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
    };

    /// The best way to a node that a search has found so far.
    struct Reach {
        std::int64_t cost = INT64_MAX;
        int reachedAs = NO_NODE;
        int parent = NO_NODE;
    };

    /// The nodes still to expand, cheapest first and of equal costs the one reached first. A short queue is a heap.
    /// One that grows long, as on a large map, is spilled into buckets: a search never adds a node cheaper than the
    /// last one taken, so each is kept by the highest bit in which its cost differs from that cost and, as that cost
    /// rises, only ever moves to a lower bucket: at most once for each bit of a cost, however many nodes wait. Those as
    /// cheap as the last one taken are the heap then.
    class OpenNodes {
    public:
        void clear();
        bool empty() const { return mCheapest.empty() && mFilled == 0; }
        /// The next node to expand; only when not empty.
        const Candidate& front();
        /// Takes the node that `front` gave.
        void pop();
        /// Its cost is no lower than that of the last node taken.
        void push(const Candidate& candidate);

    private:
        static constexpr int BUCKETS = 64;
        /// Beyond this many nodes in the heap, its log factor costs more than the buckets' moves.
        static constexpr size_t SPILL_AT = 256;

        int bucketOf(std::int64_t cost) const;
        void spill();

        std::int64_t mLast = 0;
        bool mIsSpilled = false;
        std::vector<Candidate> mCheapest;
        std::array<std::vector<Candidate>, BUCKETS> mBuckets;
        /// A bit for each bucket that holds a node.
        std::uint64_t mFilled = 0;
    };

    /// What a search reads and writes, kept from one search to the next so that a short route costs what it visits
    /// rather than the whole map: the edges of all nodes in one array, node by node, in the order of their
    /// `successors`, and how each node was reached, of which only those a search reached are reset.
    struct Search {
        bool isStale = true;
        std::vector<int> firstEdges;
        std::vector<Edge> edges;
        std::vector<Reach> best;
        std::vector<int> reached;
        OpenNodes open;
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
