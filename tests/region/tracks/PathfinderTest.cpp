#include "region/tracks/Pathfinder.h"

#include <gtest/gtest.h>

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
