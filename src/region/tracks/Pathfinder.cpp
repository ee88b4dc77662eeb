/*
 * Keeps a directed graph of named nodes and finds the cheapest route over edges of one state, or
 * of any, with Dijkstra's algorithm. Additions go to a successor list per node, and the next
 * search packs these lists into one flat array. Two queues can serve the search: a ring of cost
 * buckets if the dearest edge is cheap enough, otherwise a heap that spills into radix buckets.
 * Both take equal costs in the order in which the nodes were first reached, so the route does not
 * depend on the queue. Searches write to the shared mSearch, so two must not overlap.
 */
#include "region/tracks/Pathfinder.h"

#include <algorithm>
#include <bit>
#include <span>
#include <tuple>
#include <utility>

int Pathfinder::indexOf(const std::string& id) const {
    const auto found = mIndices.find(id);
    return found == mIndices.end() ? NO_NODE : found->second;
}

int Pathfinder::addNode(const std::string& id) {
    // A node's number is its index in mNodes. Nodes are only ever added until disposal, so a
    // number stays valid.
    const auto [entry, isNew] = mIndices.try_emplace(id, static_cast<int>(mNodes.size()));
    if (isNew) {
        mNodes.push_back({id, {}});
        mSearch.isStale = true;
    }
    return entry->second;
}

// The pointer leads into the successor list, so adding an edge to that node can invalidate it.
const Pathfinder::Edge* Pathfinder::findEdge(int from, int to) const {
    if (from == NO_NODE)
        return nullptr;
    const auto& edges = mNodes[from].successors;
    const auto found = std::ranges::find(edges, to, &Edge::to);
    return found == edges.end() ? nullptr : &*found;
}

Pathfinder::Edge* Pathfinder::findEdge(int from, int to) {
    return const_cast<Edge*>(std::as_const(*this).findEdge(from, to));
}

void Pathfinder::addConnection(const std::string& origin, const std::string& destination, int cost) {
    // Kept as a number and not as a reference, because adding the destination can move the nodes
    // in memory.
    const int from = addNode(origin);
    const Edge edge{.to = addNode(destination), .cost = static_cast<std::uint32_t>(cost)};
    // A known edge is replaced as a whole, so its state goes back to the default too. Only this
    // direction is added; the way back needs a call of its own.
    if (Edge* known = findEdge(from, edge.to))
        *known = edge;
    else
        mNodes[from].successors.push_back(edge);
    mSearch.isStale = true;
}

bool Pathfinder::setConnectionState(const std::string& origin, const std::string& destination, int state) {
    const int from = indexOf(origin);
    const int to = indexOf(destination);
    for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
        Edge* edge = findEdge(a, b);
        if (!edge)
            continue;
        edge->state = state;
        // An edge has the same offset in the flat array as in its node's list, so the packed copy
        // is changed in place and need not be rebuilt. A stale copy is skipped, as the next search
        // packs the new state anyway.
        if (!mSearch.isStale)
            mSearch.edges[mSearch.places[a].firstEdge + (edge - mNodes[a].successors.data())].state = state;
    }
    return !isDisposed();
}

int Pathfinder::getConnectionState(const std::string& origin, const std::string& destination) const {
    const Edge* edge = findEdge(indexOf(origin), indexOf(destination));
    return edge ? edge->state : 0;
}

std::vector<std::string> Pathfinder::getConnections(const std::string& origin, bool owned) const {
    std::vector<std::string> neighbours;
    if (const int from = indexOf(origin); from != NO_NODE) {
        for (const Edge& edge : mNodes[from].successors) {
            if (!owned || edge.state == TrackStates::STATE_OWNED)
                neighbours.push_back(mNodes[edge.to].id);
        }
    }
    return neighbours;
}

namespace {

/// For the heap of nodes to expand: the cheapest on top, and of equally cheap ones the one reached first.
constexpr auto LATER = [](const auto& a, const auto& b) {
    return std::tie(a.cost, a.reachedAs) > std::tie(b.cost, b.reachedAs);
};

} // namespace

void Pathfinder::OpenNodes::clear() {
    mLast = 0;
    mIsSpilled = false;
    mCheapest.clear();
    // A search that stops at its goal leaves nodes behind. Each round empties the lowest filled
    // bucket and drops its bit.
    for (; mFilled != 0; mFilled &= mFilled - 1)
        mBuckets[std::countr_zero(mFilled)].clear();
}

inline int Pathfinder::OpenNodes::bucketOf(std::int64_t cost) const {
    // Costs are never negative; bucket b holds the costs whose highest bit that differs from the last one's is b.
    return BUCKETS - 1 - std::countl_zero(static_cast<std::uint64_t>(cost ^ mLast));
}

inline void Pathfinder::OpenNodes::push(const Candidate& candidate) {
    // Until the spill mCheapest is a plain heap of all waiting nodes; afterwards it holds only
    // those that cost exactly mLast.
    if (!mIsSpilled || candidate.cost == mLast) {
        mCheapest.push_back(candidate);
        std::ranges::push_heap(mCheapest, LATER);
        if (!mIsSpilled && mCheapest.size() > SPILL_AT)
            spill();
        return;
    }
    const int bucket = bucketOf(candidate.cost);
    mBuckets[bucket].push_back(candidate);
    mFilled |= std::uint64_t{1} << bucket;
}

void Pathfinder::OpenNodes::spill() {
    // Set before the loop, so that push sends the dearer nodes to buckets and does not add to
    // mCheapest while it is being read.
    mIsSpilled = true;
    const auto dearer = std::ranges::partition(mCheapest, [this](const Candidate& c) { return c.cost == mLast; });
    for (const Candidate& candidate : dearer)
        push(candidate);
    mCheapest.erase(dearer.begin(), dearer.end());
    std::ranges::make_heap(mCheapest, LATER);
}

inline const Pathfinder::Candidate& Pathfinder::OpenNodes::front() {
    if (mCheapest.empty()) {
        // The lowest bucket holds the cheapest nodes; each of the others goes to a lower bucket or to the cheapest.
        const int lowest = std::countr_zero(mFilled);
        std::vector<Candidate>& bucket = mBuckets[lowest];
        mFilled &= ~(std::uint64_t{1} << lowest);
        // The new last cost differs from the old one in no bit above this bucket's, so the nodes
        // in higher buckets stay where they belong. The nodes here share that bit with it, so none
        // is pushed back into the bucket being read.
        mLast = std::ranges::min(bucket, {}, &Candidate::cost).cost;
        for (const Candidate& candidate : bucket)
            push(candidate);
        bucket.clear();
    }
    return mCheapest.front();
}

inline void Pathfinder::OpenNodes::pop() {
    // Before a spill this keeps the cost against which the buckets will be chosen; after one it
    // changes nothing.
    mLast = mCheapest.front().cost;
    std::ranges::pop_heap(mCheapest, LATER);
    mCheapest.pop_back();
}

void Pathfinder::CostRing::clear(std::uint32_t maxStep) {
    // Leftovers go first, while the bits still tell where they are; a larger ring starts with all
    // bits at 0.
    for (size_t word = 0; word < mFilled.size(); ++word) {
        for (; mFilled[word] != 0; mFilled[word] &= mFilled[word] - 1)
            mBuckets[word * 64 + std::countr_zero(mFilled[word])].clear();
    }
    // A ring of more buckets than the dearest edge's cost, of whole words of bits; a larger one from before will do.
    const size_t size = std::max<size_t>(64, std::bit_ceil(size_t{maxStep} + 1));
    if (mBuckets.size() < size) {
        mBuckets.resize(size);
        mFilled.assign(size / 64, 0);
    }
    mMask = static_cast<std::int64_t>(mBuckets.size() - 1);
    mLast = 0;
    mIsOrdered = false;
    mCount = 0;
}

inline void Pathfinder::CostRing::setFilled(std::int64_t cost, bool isFilled) {
    const auto index = static_cast<size_t>(cost & mMask);
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    mFilled[index / 64] = isFilled ? mFilled[index / 64] | bit : mFilled[index / 64] & ~bit;
}

inline void Pathfinder::CostRing::push(const Candidate& candidate) {
    std::vector<Candidate>& bucket = bucketOf(candidate.cost);
    // An edge of cost 0 adds to the bucket being emptied, which is already sorted, so the node is
    // put in its place there. Other buckets are sorted only when their turn comes.
    if (mIsOrdered && candidate.cost == mLast)
        bucket.insert(std::ranges::upper_bound(bucket, candidate, LATER), candidate);
    else
        bucket.push_back(candidate);
    setFilled(candidate.cost, true);
    ++mCount;
}

inline const Pathfinder::Candidate& Pathfinder::CostRing::front() {
    if (!mIsOrdered) {
        // No node waits a whole ring beyond the last cost taken, so the next filled bucket from there on, round the
        // ring, holds the cheapest.
        const auto from = static_cast<size_t>(mLast & mMask);
        size_t word = from / 64;
        // Bits below the starting bucket are masked out, as they belong to the next round. The
        // loop ends only if a node is waiting, so the ring must not be empty.
        std::uint64_t bits = mFilled[word] & (~std::uint64_t{0} << (from % 64));
        while (bits == 0) {
            word = (word + 1) % mFilled.size();
            bits = mFilled[word];
        }
        const size_t index = word * 64 + std::countr_zero(bits);
        // The mask makes the distance right across the end of the ring. With 128 buckets, a last
        // cost of 120 and bucket 5 filled, it is 13, and the new cost 133 falls into bucket 5
        // again.
        mLast += static_cast<std::int64_t>((index - from) & static_cast<size_t>(mMask));
        // The cheapest bucket's nodes, the one reached first last.
        std::ranges::sort(mBuckets[index], LATER);
        mIsOrdered = true;
    }
    return bucketOf(mLast).back();
}

inline void Pathfinder::CostRing::pop() {
    // Relies on front having been called, which sets mLast to the cheapest cost and sorts its
    // bucket.
    std::vector<Candidate>& bucket = bucketOf(mLast);
    bucket.pop_back();
    --mCount;
    if (bucket.empty()) {
        setFilled(mLast, false);
        mIsOrdered = false;
    }
}

std::uint32_t Pathfinder::prepareSearch() const {
    Search& search = mSearch;
    if (search.isStale) {
        search.edges.clear();
        search.places.assign(mNodes.size(), {});
        search.maxStep = 0;
        for (size_t node = 0; node < mNodes.size(); ++node) {
            Place& place = search.places[node];
            place.firstEdge = static_cast<int>(search.edges.size());
            for (const Edge& edge : mNodes[node].successors) {
                search.edges.push_back(edge);
                search.maxStep = std::max(search.maxStep, edge.cost);
            }
            place.endEdge = static_cast<int>(search.edges.size());
        }
        // Numbering starts at 1, so that the 0 of a fresh place counts as not reached.
        search.nextOrder = 1;
        search.isStale = false;
    }
    // Once the numbers would run out, after billions of nodes reached, every place is reset and they start again.
    if (UINT32_MAX - search.nextOrder < mNodes.size()) {
        for (Place& place : search.places)
            place.reachedAs = 0;
        search.nextOrder = 1;
    }
    return search.nextOrder;
}

template <class Queue> void Pathfinder::search(Queue& open, int start, int goal, int state) const {
    std::vector<Place>& places = mSearch.places;
    const std::vector<Edge>& edges = mSearch.edges;
    // Numbers keep rising from one search to the next. If this one starts at 41, a place numbered
    // 17 is left from an earlier search and counts as not reached, without any reset.
    const std::uint32_t first = mSearch.nextOrder;
    std::uint32_t order = first;
    places[start].cost = 0;
    places[start].reachedAs = order++;
    places[start].parent = NO_NODE;
    open.push({0, places[start].reachedAs, start});

    while (!open.empty()) {
        const Candidate current = open.front();
        // The goal's cost is final only when it is taken from the queue; when first reached, a
        // cheaper way may still follow.
        if (current.node == goal)
            break;
        open.pop();
        const Place& place = places[current.node];
        // A node reached at 9 and then at 7 is in the queue twice. It is expanded at 7, and the
        // entry of 9 is passed over here.
        if (current.cost > place.cost)
            continue;
        for (const Edge& edge : std::span(edges).subspan(place.firstEdge, place.endEdge - place.firstEdge)) {
            if (state != ANY_STATE && edge.state != state)
                continue;
            Place& next = places[edge.to];
            const std::int64_t cost = current.cost + edge.cost;
            const bool isReached = next.reachedAs >= first;
            // At equal cost the earlier parent stays, which also keeps edges of cost 0 from
            // leading round in circles.
            if (isReached && cost >= next.cost)
                continue;
            if (!isReached) {
                next.reachedAs = order++;
                // Its edges are read once it is expanded; until then the memory has time to bring them.
                __builtin_prefetch(edges.data() + next.firstEdge);
                __builtin_prefetch(edges.data() + std::max(next.firstEdge, next.endEdge - 1));
            }
            next.cost = cost;
            next.parent = current.node;
            // A cheaper way found later keeps the node's first number, so its rank among equal
            // costs does not change.
            open.push({cost, next.reachedAs, edge.to});
        }
    }
    mSearch.nextOrder = order;
}

std::vector<std::string> Pathfinder::findPath(const std::string& origin, const std::string& destination,
                                              int state) const {
    const int start = indexOf(origin);
    const int goal = indexOf(destination);
    if (start == NO_NODE || goal == NO_NODE)
        return {};

    const std::uint32_t first = prepareSearch();
    if (mSearch.maxStep <= CostRing::MAX_STEP) {
        mSearch.ring.clear(mSearch.maxStep);
        search(mSearch.ring, start, goal, state);
    } else {
        mSearch.open.clear();
        search(mSearch.open, start, goal, state);
    }
    // The goal still has a number from before this search, so no route leads there.
    if (mSearch.places[goal].reachedAs < first)
        return {};

    std::vector<std::string> route;
    // The parents lead back from the goal to the start, whose parent is NO_NODE. If both are the
    // same node, the route is that one ID.
    for (int node = goal; node != NO_NODE; node = mSearch.places[node].parent)
        route.push_back(mNodes[node].id);
    std::ranges::reverse(route);
    return route;
}

void Pathfinder::dispose() {
    mNodes.clear();
    mIndices.clear();
    mSearch = {};
    RootObject::dispose();
}
