#include "region/tracks/Pathfinder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

namespace {

using Route = std::vector<std::string>;

void joinPlaces(Pathfinder& graph, const std::string& a, const std::string& b, int cost, bool owned = true) {
    graph.addConnection(a, b, cost);
    graph.addConnection(b, a, cost);
    if (owned)
        graph.setConnectionState(a, b, TrackStates::STATE_OWNED);
}

} // namespace

TEST(Pathfinder, TakesTheCheapestRouteOverEdgesOfTheWantedState) {
    const auto graph = make<Pathfinder>();
    joinPlaces(*graph, "A", "B", 3);
    joinPlaces(*graph, "B", "C", 4);
    joinPlaces(*graph, "A", "C", 5, false);
    joinPlaces(*graph, "C", "D", 1, false);

    EXPECT_EQ(graph->findPath("C", "A"), (Route{"C", "B", "A"}));
    EXPECT_EQ(graph->findPath("A", "C", Pathfinder::ANY_STATE), (Route{"A", "C"}));
    EXPECT_EQ(graph->findPath("A", "A"), Route{"A"});
    EXPECT_EQ(graph->findPath("A", "D"), Route{});
    EXPECT_EQ(graph->findPath("nowhere", "A"), Route{});
    EXPECT_EQ(graph->getConnections("C", true), Route{"B"});
}

TEST(Pathfinder, ReplacesARouteOnlyByACheaperOne) {
    const auto graph = make<Pathfinder>();
    joinPlaces(*graph, "A", "far", 3);
    joinPlaces(*graph, "A", "near", 1);
    joinPlaces(*graph, "far", "Z", 1);
    joinPlaces(*graph, "near", "Z", 3);
    EXPECT_EQ(graph->findPath("A", "Z"), (Route{"A", "near", "Z"}));

    joinPlaces(*graph, "near", "far", 1);
    EXPECT_EQ(graph->findPath("A", "Z"), (Route{"A", "near", "far", "Z"}));
}

TEST(Pathfinder, EachSearchSeesTheGraphAsItIsThen) {
    // A row of places, each joined to the next; the searches run one after another on the same graph.
    const auto graph = make<Pathfinder>();
    for (int place = 0; place < 9; ++place)
        joinPlaces(*graph, std::to_string(place), std::to_string(place + 1), 1);
    EXPECT_EQ(graph->findPath("0", "9").size(), 10U);
    EXPECT_EQ(graph->findPath("4", "5"), (Route{"4", "5"}));

    graph->setConnectionState("2", "3", TrackStates::STATE_BUILDING);
    EXPECT_EQ(graph->findPath("0", "9"), Route{});
    EXPECT_EQ(graph->findPath("0", "9", Pathfinder::ANY_STATE).size(), 10U);
    EXPECT_EQ(graph->findPath("3", "0"), Route{});

    joinPlaces(*graph, "1", "8", 2);
    EXPECT_EQ(graph->findPath("0", "9"), (Route{"0", "1", "8", "9"}));
    graph->setConnectionState("2", "3", TrackStates::STATE_OWNED);
    EXPECT_EQ(graph->findPath("3", "0"), (Route{"3", "2", "1", "0"}));
}

TEST(Pathfinder, OfEquallyCheapRoutesTakesTheOneThroughThePlaceReachedFirst) {
    for (const bool upperFirst : {true, false}) {
        const auto graph = make<Pathfinder>();
        const std::string first = upperFirst ? "upper" : "lower";
        const std::string second = upperFirst ? "lower" : "upper";
        joinPlaces(*graph, "A", first, 2);
        joinPlaces(*graph, "A", second, 2);
        joinPlaces(*graph, "upper", "Z", 3);
        joinPlaces(*graph, "lower", "Z", 3);
        // A free edge beyond: the ties stay as they were.
        joinPlaces(*graph, "Z", "beyond", 0);
        EXPECT_EQ(graph->findPath("A", "beyond"), (Route{"A", first, "Z", "beyond"})) << first;
    }
}

namespace {

/// Many places reached at once from place 0, each joined to it at a multiple of `hubStep` and to three others at one of
/// `costs`, with many routes as cheap as each other: each route from place 0 as the graph finds it, against the route
/// by the rule itself.
void expectTheRulesRoutes(int hubStep, const std::array<int, 4>& costs) {
    constexpr int PLACES = 2000;
    std::mt19937 random(5);
    const auto graph = make<Pathfinder>();
    // Each place's neighbours in the order they were joined; a joint made again takes its new cost in its old place.
    std::vector<std::vector<std::pair<int, int>>> neighbours(PLACES);
    const auto link = [&](int from, int to, int cost) {
        auto& row = neighbours[from];
        const auto known = std::ranges::find(row, to, &std::pair<int, int>::first);
        if (known == row.end())
            row.emplace_back(to, cost);
        else
            known->second = cost;
    };
    const auto join = [&](int a, int b, int cost) {
        link(a, b, cost);
        link(b, a, cost);
        joinPlaces(*graph, std::to_string(a), std::to_string(b), cost);
    };
    for (int place = 1; place < PLACES; ++place) {
        join(0, place, int(random() % 16) * hubStep);
        for (int more = 0; more < 3; ++more)
            join(place, int(random() % PLACES), costs[random() % 4]);
    }
    // The cheapest place not yet taken, of equally cheap ones the one reached first; a place's parent is settled
    // once it is taken, so one search over the whole graph gives every route.
    std::vector<std::int64_t> cost(PLACES, INT64_MAX);
    std::vector<int> reachedAs(PLACES, -1);
    std::vector<int> parent(PLACES, -1);
    std::vector<bool> taken(PLACES);
    int order = 0;
    cost[0] = 0;
    reachedAs[0] = order++;
    for (;;) {
        int next = -1;
        for (int place = 0; place < PLACES; ++place) {
            if (!taken[place] && reachedAs[place] >= 0 &&
                (next < 0 || std::pair(cost[place], reachedAs[place]) < std::pair(cost[next], reachedAs[next])))
                next = place;
        }
        if (next < 0)
            break;
        taken[next] = true;
        for (const auto& [to, step] : neighbours[next]) {
            if (cost[next] + step >= cost[to])
                continue;
            if (reachedAs[to] < 0)
                reachedAs[to] = order++;
            cost[to] = cost[next] + step;
            parent[to] = next;
        }
    }
    for (const int goal : {1, 17, 1234, PLACES - 1}) {
        Route expected;
        for (int place = goal; place >= 0; place = parent[place])
            expected.insert(expected.begin(), std::to_string(place));
        EXPECT_EQ(graph->findPath("0", std::to_string(goal)), expected) << goal << " at " << hubStep;
    }
}

} // namespace

TEST(Pathfinder, OrdersALongQueueOfFarApartCostsAsAShortOne) {
    // Costs from none to near a billion.
    expectTheRulesRoutes(50'000'000, {0, 1, 2, 1 << 20});
}

TEST(Pathfinder, OrdersALongQueueOfNearCostsAsAShortOne) {
    // Routes that cost many times the dearest edge, the dearest edge as dear as a map's queue of one bucket for each
    // cost allows, and one more than that.
    for (const auto& [hubStep, costs] : {std::pair{3, std::array{0, 1, 2, 5}}, std::pair{7, std::array{0, 1, 1, 4095}},
                                         std::pair{7, std::array{0, 1, 2, 4096}}})
        expectTheRulesRoutes(hubStep, costs);
}
