#include "region/tracks/Pathfinder.h"

#include <algorithm>
#include <span>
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
        search.parents.assign(mNodes.size(), NO_NODE);
        search.reached.clear();
        search.isStale = false;
    }
    for (const int node : search.reached) {
        search.best[node] = {};
        search.parents[node] = NO_NODE;
    }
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
    std::vector<Candidate>& best = search.best;
    std::vector<Candidate>& open = search.open;
    constexpr std::greater<> LATER;
    int order = 0;
    best[start] = {0, order++, start};
    search.reached.push_back(start);
    open.push_back(best[start]);

    while (!open.empty() && open.front().node != goal) {
        std::ranges::pop_heap(open, LATER);
        const Candidate current = open.back();
        open.pop_back();
        if (current.cost > best[current.node].cost)
            continue;
        const int firstEdge = search.firstEdges[current.node];
        const int endEdge = search.firstEdges[current.node + 1];
        for (const Edge& edge : std::span(search.edges).subspan(firstEdge, endEdge - firstEdge)) {
            Candidate& next = best[edge.to];
            const std::int64_t cost = current.cost + edge.cost;
            if ((state != ANY_STATE && edge.state != state) || cost >= next.cost)
                continue;
            if (next.node == NO_NODE)
                search.reached.push_back(edge.to);
            search.parents[edge.to] = current.node;
            open.push_back(next = {cost, next.node == NO_NODE ? order++ : next.reachedAs, edge.to});
            std::ranges::push_heap(open, LATER);
        }
    }
    if (open.empty())
        return {};

    std::vector<std::string> route;
    for (int node = goal; node != NO_NODE; node = search.parents[node])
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
