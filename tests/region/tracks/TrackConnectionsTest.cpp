/*
 * Checks the store of directed connections and the separate sets of connected places and goods,
 * without a map or a running game. Making a connection, refusing it, looking it up and letting go
 * of it are each seen from outside.
 */
#include "region/tracks/TrackConnections.h"

#include <gtest/gtest.h>

namespace {

struct Leg : RootObject {};

TEST(TrackConnectionsTest, EachDirectionIsItsOwnAndAKnownOneIsRefusedBeforeItIsMade) {
    TrackConnections<Leg> connections;
    const Ref<Leg> there = make<Leg>();
    connections.add("a", "b", [&] { return there; });
    connections.add("b", "a", [] { return make<Leg>(); });

    int made = 0;
    // The maker counts its calls, so a refusal that came only after making a leg would show as 1.
    EXPECT_THROW(connections.add("a", "b", [&] { return ++made, make<Leg>(); }), std::runtime_error);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(connections.find("a", "b"), there);
    EXPECT_NE(connections.find("b", "a"), there);
    EXPECT_FALSE(connections.find("a", "c"));

    connections.dispose();
    EXPECT_TRUE(there->isDisposed());
    EXPECT_TRUE(connections.all().empty());
}

TEST(TrackConnectionsTest, PlacesAndGoodsReachedAreForgottenOneByOneOrAllAtOnce) {
    TrackConnections<Leg> connections;
    connections.connect("wood");
    connections.connect("coal");
    connections.connectResource(4);
    connections.disconnect("wood");
    // Disconnecting a place that was never connected has to pass quietly.
    connections.disconnect("nowhere");
    EXPECT_FALSE(connections.isConnected("wood"));
    EXPECT_TRUE(connections.isConnected("coal"));
    EXPECT_TRUE(connections.isResourceConnected(4));

    connections.disconnectAll();
    EXPECT_FALSE(connections.isConnected("coal"));
    EXPECT_FALSE(connections.isResourceConnected(4));
}

} // namespace
