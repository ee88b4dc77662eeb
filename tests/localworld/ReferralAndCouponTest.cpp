#include "support/localworld/WorldTest.h"

#include "enums/vestrel/ResourceTypes.h"

namespace localworld {
namespace {

using ReferralAndCouponTest = WorldTest;

Value activatedFriend(const Value& referrals) {
    for (const Value& referral : referrals.items())
        if (referral["status"].toInt() == 2)
            return referral;
    return {};
}

TEST_F(ReferralAndCouponTest, AnEarnedBonusIsCollectedOnce) {
    start(StartState::NEWCOMER);
    const Value referrals = call("Profile.getReferralList");
    ASSERT_EQ(referrals.size(), 3);
    const Value friendRecord = activatedFriend(referrals);
    const std::string friendId = friendRecord["invitedAccountId"].toString();
    ASSERT_FALSE(friendId.empty());

    const int prestige = amount(ResourceTypes::PRESTIGE);
    const int gold = amount(ResourceTypes::PAYMENT);
    EXPECT_EQ(call("Profile.giveBonus", {"2", friendId}), true);
    EXPECT_EQ(amount(ResourceTypes::PRESTIGE), prestige + 25);
    EXPECT_EQ(call("Profile.giveBonus", {"10050", friendId}), true);
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold + 50);

    EXPECT_EQ(refusal("Profile.giveBonus", {"2", friendId}), Refusal::NOT_POSSIBLE) << "collected already";
    EXPECT_EQ(refusal("Profile.giveBonus", {"3", friendId}), Refusal::NOT_POSSIBLE) << "not earned";
    for (const Value& bonus : activatedFriend(call("Profile.getReferralList"))["bonus"].items())
        EXPECT_EQ(bonus["state"].toInt(), 4) << bonus["id"].toInt();
}

TEST_F(ReferralAndCouponTest, ACodeIsCheckedRedeemedAndThenRefused) {
    start(StartState::NEWCOMER);
    EXPECT_EQ(call("Payment.checkCoupon", {"NO-SUCH-CODE"})["error"], -1);
    const Value advantages = call("Payment.checkCoupon", {"goldrush"});
    ASSERT_EQ(advantages.size(), 1);
    EXPECT_EQ(advantages[0]["bonusID"], 2);
    EXPECT_EQ(advantages[0]["quality"], 50);

    const int gold = amount(ResourceTypes::PAYMENT);
    EXPECT_EQ(call("Payment.useCoupon", {"GOLDRUSH"}), true);
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold + 50);
    EXPECT_EQ(call("Payment.checkCoupon", {"GOLDRUSH"})["error"], -2);
    EXPECT_EQ(refusal("Payment.useCoupon", {"GOLDRUSH"}), Refusal::NOT_POSSIBLE);
    EXPECT_EQ(refusal("Payment.useCoupon", {"NO-SUCH-CODE"}), Refusal::NOT_POSSIBLE);
}

TEST_F(ReferralAndCouponTest, ACodeForBeginnersTellsTheVeteranItsLimit) {
    start(StartState::VETERAN);
    const Value answer = call("Payment.checkCoupon", {"FIRSTSTEPS"});
    EXPECT_EQ(answer["error"], -3);
    EXPECT_EQ(answer["addition"], 2000);
}

} // namespace
} // namespace localworld
