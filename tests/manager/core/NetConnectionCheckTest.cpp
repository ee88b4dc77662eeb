/*
 * Runs the connection check against a local peer and a test clock, and records which notices it
 * sends. A notice comes with the first result and after that when the result changes.
 */
#include "manager/core/NetConnectionCheck.h"

#include "platform/io/Settings.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/TestClock.h"

#include <gmock/gmock.h>

namespace {

TEST(NetConnectionCheckTest, ReportsTheFirstResultAndEachChange) {
    TestClock clock;
    LoopbackPeer peer;
    Settings::current().probeUrl = peer.url();
    const auto check = make<NetConnectionCheck>();
    std::vector<std::string> notices;
    for (const char* type : {check->INTERNET_CONNECTION_APPEARED, check->NO_INTERNET_CONNECTION})
        check->addEventListener(type, Listener::unowned([&](Event& event) { notices.push_back(event.type()); }));

    // Starting three times must not multiply the probes: after one delay the peer has seen two
    // connections.
    check->init();
    check->init();
    check->startNetworkTimer();
    EXPECT_THAT(peer.request(0), testing::StartsWith("HEAD / "));
    // Even a 404 proves that the network is there, so the good answer that follows is no change
    // and brings no second notice.
    peer.answer(0, "", 404);
    clock.frameAfter(check->NETWORK_DELAY);
    peer.answer(1, "");
    EXPECT_EQ(peer.connectionCount(), 2);

    peer.stopListening();
    clock.frameAfter(check->NETWORK_DELAY);
    peer.runUntil([&] { return notices.size() >= 2; });
    EXPECT_THAT(notices, testing::ElementsAre(check->INTERNET_CONNECTION_APPEARED, check->NO_INTERNET_CONNECTION));
    check->dispose();
}

} // namespace
