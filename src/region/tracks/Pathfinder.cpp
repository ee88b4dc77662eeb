#include "region/tracks/Pathfinder.h"

#include <algorithm>
#include <queue>
#include <utility>

int Pathfinder::indexOf(const std::string& id) const {
    const auto found = mIndices.find(id);
    return found == mIndices.end() ? NO_NODE : found->second;
}

int Pathfinder::addNode(const std::string& id) {
    const auto [entry, isNew] = mIndices.try_emplace(id, static_cast<int>(mNodes.size()));
    if (isNew)
        mNodes.push_back({id, {}});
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
}

bool Pathfinder::setConnectionState(const std::string& origin, const std::string& destination, int state) {
    const int from = indexOf(origin);
    const int to = indexOf(destination);
    for (Edge* edge : {findEdge(from, to), findEdge(to, from)}) {
        if (edge)
            edge->state = state;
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

std::vector<std::string> Pathfinder::findPath(const std::string& origin, const std::string& destination,
                                              int state) const {
    const int start = indexOf(origin);
    const int goal = indexOf(destination);
    if (start == NO_NODE || goal == NO_NODE)
        return {};

    /// Of equally cheap nodes, the one that was reached first is expanded first.
    struct Candidate {
        std::int64_t cost = INT64_MAX;
        int reachedAs = NO_NODE;
        int node = NO_NODE;

        auto operator<=>(const Candidate&) const = default;
    };
    std::vector<Candidate> best(mNodes.size());
    std::vector<int> parents(mNodes.size(), NO_NODE);
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    int reached = 0;
    open.push(best[start] = {0, reached++, start});

    while (!open.empty() && open.top().node != goal) {
        const Candidate current = open.top();
        open.pop();
        if (current.cost > best[current.node].cost)
            continue;
        for (const Edge& edge : mNodes[current.node].successors) {
            Candidate& next = best[edge.to];
            const std::int64_t cost = current.cost + edge.cost;
            if ((state != ANY_STATE && edge.state != state) || cost >= next.cost)
                continue;
            parents[edge.to] = current.node;
            open.push(next = {cost, next.node == NO_NODE ? reached++ : next.reachedAs, edge.to});
        }
    }
    if (open.empty())
        return {};

    std::vector<std::string> route;
    for (int node = goal; node != NO_NODE; node = parents[node])
        route.push_back(mNodes[node].id);
    std::ranges::reverse(route);
    return route;
}

void Pathfinder::dispose() {
    mNodes.clear();
    mIndices.clear();
    RootObject::dispose();
}
