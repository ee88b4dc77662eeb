#include "base/Log.h"
#include "manager/analytics/Analytics.h"
#include "support/game/RunningGameTest.h"

#include <gmock/gmock.h>

namespace {

/// Keeps the purchases that the game reports.
class PurchaseRecorder final : public ISwrveExtension {
public:
    void initializeInstance(const AnalyticsIdentity&) override {}
    void trackEvent(std::string_view, const Value&) override {}
    void updateUser(const Value&) override {}
    void endSession() override {}
    void purchase(std::string_view item, int cost, int, std::string_view) override {
        purchases.push_back(std::string(item) + " " + std::to_string(cost));
    }
    void currencyGiven(std::string_view, double) override {}
    void iap(const StorePurchaseReport&) override {}
    void enableErrors(bool) override {}

    std::vector<std::string> purchases;
};

class CompetitionSignUpTest : public RunningGameTest {};

TEST_F(CompetitionSignUpTest, AGoldSignUpIsReportedOnlyOnceTheServerHasTakenIt) {
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("skip 10800\n wait 2000\n tap mBtCompetitions\n until mBtSignInMTX\n tap mBtSignInMTX\n until mBtMTX");
    play("fault exception\n tap mBtMTX\n expect-call Tendering.accept [\"*\", true]\n wait 1500");
    Log::takeErrors();
    EXPECT_THAT(recorder->purchases, testing::IsEmpty()) << "the sign-up failed";

    play("tap Popup.mBtConfirm\n wait 600\n tap mBtSignInMTX\n until mBtMTX\n tap mBtMTX");
    play("expect-call Tendering.accept [\"*\", true]\n until mGroupSignedIn");
    EXPECT_THAT(recorder->purchases, testing::ElementsAre("GOLD_COMPETITION 10"));
}

} // namespace
