/*
 * Checks the text of the requests that tracking produces. The tracker is pointed at a loopback
 * peer, and each step triggers one report and then reads it, so every request has to be taken in
 * the order it was sent. Nothing tracked before the session starts may appear.
 */
#include "manager/analytics/Analytics.h"

#include "base/Json.h"
#include "manager/analytics/SwrveEventTracker.h"
#include "manager/core/Core.h"
#include "platform/io/Settings.h"
#include "support/platform/LoopbackPeer.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        Settings::current().analyticsUrl = peer.url();
        Settings::current().analyticsHost = "host";
        core()->registerCtrl(CtrlTypes::EVENT_TRACKER, make<SwrveEventTracker>("0042", "key", "1.0"));
    }

    std::string nextReport() {
        // Requests are counted from 0, and each is answered before the next is awaited. One left
        // unread would be handed to the following expectation.
        const std::string request = peer.request(mReports);
        peer.answer(mReports++, "");
        return request;
    }

    LoopbackPeer peer;

private:
    int mReports = 0;
};

TEST_F(AnalyticsTest, ReportsOfASessionGoOutAsTheServiceWantsThem) {
    core()->trackEvent("Event.TooEarly");
    core()->trackPurchase("GOLD_TOO_EARLY", 1);
    core()->eventTracker()->startSession("u 1");
    const std::string opening = nextReport();
    // The two opening reports are joined before matching, so either may come first. The "0042"
    // given to the tracker appears as 42 in the path.
    EXPECT_THAT(opening + nextReport(), AllOf(HasSubstr("POST /42.host/1/session_start "),
                                              HasSubstr("POST /42.host/1/user "), HasSubstr("swrve.os=Android")));

    core()->trackEvent("Event.Plain", Value::record());
    EXPECT_THAT(nextReport(), EndsWith("\r\nname=Event.Plain&user=u%201&api_key=key"));
    // Only a record with entries becomes a payload; an empty record and a list both leave the body
    // ending at the key.
    core()->trackEvent("Event.Unnamed", Value::list({7}));
    EXPECT_THAT(nextReport(), EndsWith("\r\nname=Event.Unnamed&user=u%201&api_key=key"));
    core()->trackEvent("Event.Step", Value::record({{"id", 7}}));
    EXPECT_THAT(nextReport(), HasSubstr("swrve_payload=%7B%22id%22%3A7%7D"));
    // The fraction is cut off, so 12.7 is reported as 12.
    core()->trackPurchase("GOLD_COMPETITION", 12.7);
    EXPECT_THAT(nextReport(), HasSubstr("item=GOLD_COMPETITION&cost=12&quantity=1&currency=Gold"));

    Analytics::iap({.productId = "gold_s", .cost = 1.5, .transactionId = "secret"});
    EXPECT_THAT(nextReport(), AllOf(StartsWith("POST /42.host/1/iap "), HasSubstr("application/json"),
                                    HasSubstr(R"("app_store":"unknown_store")"), Not(HasSubstr("secret"))));

    AnalyticsEvent event = Analytics::event("Event.Once");
    // Sending closes the event: a second send or a late addition throws.
    event.send();
    EXPECT_THROW(event.send(), std::logic_error);
    EXPECT_THROW(event.add("late", 1), std::logic_error);
}

} // namespace
