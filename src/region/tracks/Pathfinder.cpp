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
    const auto [entry, isNew] = mIndices.try_emplace(id, static_cast<int>(mNodes.size()));
    if (isNew) {
        mNodes.push_back({id, {}});
        mSearch.isStale = true;
    }
    return entry->second;
}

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
    const int from = addNode(origin);
    const Edge edge{.to = addNode(destination), .cost = static_cast<std::uint32_t>(cost)};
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
        if (!mSearch.isStale)
            mSearch.edges[mSearch.firstEdges[a] + (edge - mNodes[a].successors.data())].state = state;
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
    for (; mFilled != 0; mFilled &= mFilled - 1)
        mBuckets[std::countr_zero(mFilled)].clear();
}

inline int Pathfinder::OpenNodes::bucketOf(std::int64_t cost) const {
    // Costs are never negative; bucket b holds the costs whose highest bit that differs from the last one's is b.
    return BUCKETS - 1 - std::countl_zero(static_cast<std::uint64_t>(cost ^ mLast));
}

inline void Pathfinder::OpenNodes::push(const Candidate& candidate) {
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
        mLast = std::ranges::min(bucket, {}, &Candidate::cost).cost;
        for (const Candidate& candidate : bucket)
            push(candidate);
        bucket.clear();
    }
    return mCheapest.front();
}

inline void Pathfinder::OpenNodes::pop() {
    mLast = mCheapest.front().cost;
    std::ranges::pop_heap(mCheapest, LATER);
    mCheapest.pop_back();
}

void Pathfinder::prepareSearch() const {
    Search& search = mSearch;
    if (search.isStale) {
        search.firstEdges.clear();
        search.edges.clear();
        for (const Node& node : mNodes) {
            search.firstEdges.push_back(static_cast<int>(search.edges.size()));
            search.edges.insert(search.edges.end(), node.successors.begin(), node.successors.end());
        }
        search.firstEdges.push_back(static_cast<int>(search.edges.size()));
        search.best.assign(mNodes.size(), {});
        search.reached.clear();
        search.isStale = false;
    }
    for (const int node : search.reached)
        search.best[node] = {};
    search.reached.clear();
    search.open.clear();
}

std::vector<std::string> Pathfinder::findPath(const std::string& origin, const std::string& destination,
                                              int state) const {
    const int start = indexOf(origin);
    const int goal = indexOf(destination);
    if (start == NO_NODE || goal == NO_NODE)
        return {};

    prepareSearch();
    Search& search = mSearch;
    std::vector<Reach>& best = search.best;
    OpenNodes& open = search.open;
    int order = 0;
    best[start] = {0, order++, NO_NODE};
    search.reached.push_back(start);
    open.push({0, best[start].reachedAs, start});

    while (!open.empty()) {
        const Candidate current = open.front();
        if (current.node == goal)
            break;
        open.pop();
        if (current.cost > best[current.node].cost)
            continue;
        const int firstEdge = search.firstEdges[current.node];
        const int endEdge = search.firstEdges[current.node + 1];
        for (const Edge& edge : std::span(search.edges).subspan(firstEdge, endEdge - firstEdge)) {
            Reach& next = best[edge.to];
            const std::int64_t cost = current.cost + edge.cost;
            if ((state != ANY_STATE && edge.state != state) || cost >= next.cost)
                continue;
            if (next.reachedAs == NO_NODE) {
                search.reached.push_back(edge.to);
                next.reachedAs = order++;
            }
            next.cost = cost;
            next.parent = current.node;
            open.push({cost, next.reachedAs, edge.to});
        }
    }
    if (best[goal].reachedAs == NO_NODE)
        return {};

    std::vector<std::string> route;
    for (int node = goal; node != NO_NODE; node = best[node].parent)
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
