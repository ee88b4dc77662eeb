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
        std::uint32_t reachedAs = 0;
        int node = NO_NODE;
    };

    /// A node as the searches see it: where its edges lie, and the best way to it that the latest search to reach it
    /// found. A node whose `reachedAs` is below the current search's first number is not reached by that search.
    struct Place {
        std::int64_t cost = INT64_MAX;
        std::uint32_t reachedAs = 0;
        int parent = NO_NODE;
        int firstEdge = 0;
        int endEdge = 0;
    };

    /// The nodes still to expand, cheapest first and of equal costs the one reached first, where an edge may cost any
    /// 32-bit amount. A short queue is a heap. One that grows long, as on a large map, is spilled into buckets: a
    /// search never adds a node cheaper than the last one taken, so each is kept by the highest bit in which its cost
    /// differs from that cost and, as that cost rises, only ever moves to a lower bucket: at most once for each bit of
    /// a cost, however many nodes wait. Those as cheap as the last one taken are the heap then.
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

    /// The same queue where no edge costs more than `MAX_STEP`, as on the game's maps: a ring of buckets, one for each
    /// cost, since no node waiting costs more than one edge beyond the last one taken. A node is put into its bucket
    /// once and taken from it once, however large the map; the bucket of the cheapest cost is sorted by the order of
    /// reaching as it becomes the cheapest.
    class CostRing {
    public:
        static constexpr std::uint32_t MAX_STEP = 4095;

        /// For edges that cost at most `maxStep`.
        void clear(std::uint32_t maxStep);
        bool empty() const { return mCount == 0; }
        /// As those of `OpenNodes`.
        const Candidate& front();
        void pop();
        void push(const Candidate& candidate);

    private:
        std::vector<Candidate>& bucketOf(std::int64_t cost) { return mBuckets[cost & mMask]; }
        void setFilled(std::int64_t cost, bool isFilled);

        std::int64_t mLast = 0;
        /// Whether the bucket of `mLast` is sorted, the node reached first last.
        bool mIsOrdered = false;
        size_t mCount = 0;
        std::int64_t mMask = 0;
        std::vector<std::vector<Candidate>> mBuckets;
        /// A bit for each bucket that holds a node.
        std::vector<std::uint64_t> mFilled;
    };

    /// What a search reads and writes, kept from one search to the next so that a short route costs what it visits
    /// rather than the whole map: the edges of all nodes in one array, node by node, in the order of their
    /// `successors`, each node's place, and the queues. A search numbers the nodes it reaches on from the last
    /// search's numbers, so that no place needs to be reset.
    struct Search {
        bool isStale = true;
        std::vector<Edge> edges;
        std::vector<Place> places;
        std::uint32_t maxStep = 0;
        std::uint32_t nextOrder = 1;
        OpenNodes open;
        CostRing ring;
    };

    /// Fills the places of the nodes that a search from `start` reaches until it takes `goal`.
    template <class Queue> void search(Queue& open, int start, int goal, int state) const;

    int indexOf(const std::string& id) const;
    int addNode(const std::string& id);
    /// Null when there is none.
    const Edge* findEdge(int from, int to) const;
    Edge* findEdge(int from, int to);
    /// The first number of the search to come.
    std::uint32_t prepareSearch() const;

    std::vector<Node> mNodes;
    std::unordered_map<std::string, int> mIndices;
    mutable Search mSearch;
};
