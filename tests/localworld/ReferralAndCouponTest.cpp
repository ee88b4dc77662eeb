/*
 * Covers the rewards for invited friends and those for coupon codes. An invitation is recorded
 * under an address and tied to a player's id on arrival; what the friend then achieves appears as
 * bonuses in the sender's Profile.getReferralList, to be collected with Profile.giveBonus. In some
 * tests the player is the sender, in others the invited friend, and then the sender's calls are
 * built by hand with a session of their own. Coupons are first checked, which uses nothing up, and
 * then redeemed.
 */
#include "support/localworld/WorldTest.h"

#include "enums/vestrel/ReferralBonusTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/game/GameServer.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Referrals.h"
#include "localworld/world/StartStates.h"

namespace localworld {
namespace {

class ReferralAndCouponTest : public WorldTest {
protected:
    /// A new player who has invited the player under that address, at which the player has arrived: the sender's id.
    Id invitedBy(const std::string& email) {
        // The fixed seed gives the sender the same id in every run.
        Random random(3);
        const Id sender = randomId(random);
        preparePlayer(world, sender, StartState::NEWCOMER);
        // The invitation knows just the address. The arrival in the next step links that address
        // to playerId, so it has to come second.
        recordInvitation(world, sender, email);
        noteArrival(world, email, playerId);
        return sender;
    }
};

// The test sets up no player under this id; the noted arrival alone is enough for the first bonus.
constexpr const char* IDA_PLAYER = "11111111-2222-3333-4444-555555555555";

// Finds the entry by address, so the tests do not depend on the order of the list. Without a match
// the result is an empty value, and the checks on its fields fail.
Value referralTo(const Value& referrals, const std::string& email) {
    for (const Value& referral : referrals.items())
        if (referral["invitedEmail"] == email)
            return referral;
    return {};
}

TEST_F(ReferralAndCouponTest, AFriendWhoArrivesEarnsTheFirstBonusOnce) {
    start(StartState::NEWCOMER);
    EXPECT_EQ(call("Profile.getReferralList").size(), 0) << "a new player has invited nobody";
    for (const char* email : {"ida@example.org", "tom@example.org"})
        recordInvitation(world, playerId, email);
    // Tom stops at the registration and stays at status 1, while Ida also arrives and reaches
    // status 2. Only an arrival brings an invitedAccountId to check.
    noteRegistration(world, "tom@example.org");
    noteRegistration(world, "ida@example.org");
    noteArrival(world, "ida@example.org", IDA_PLAYER);
    const Value referrals = call("Profile.getReferralList");
    ASSERT_EQ(referrals.size(), 2);
    EXPECT_EQ(referralTo(referrals, "tom@example.org")["status"], 1);
    const Value ida = referralTo(referrals, "ida@example.org");
    EXPECT_EQ(ida["status"], 2);
    EXPECT_EQ(ida["invitedAccountId"], IDA_PLAYER);

    const int prestige = amount(ResourceTypes::PRESTIGE);
    // The first parameter is the bonus as text, the second the friend through whom it was earned.
    EXPECT_EQ(call("Profile.giveBonus", {"1", IDA_PLAYER}), true);
    EXPECT_EQ(amount(ResourceTypes::PRESTIGE),
              prestige + static_cast<int>(world.balancing().constant("invitation_reward_prestige")));
    // The two refusals differ in cause: bonus 1 was paid a moment ago, bonus 2 was not reached by
    // this friend.
    EXPECT_EQ(refusal("Profile.giveBonus", {"1", IDA_PLAYER}), Refusal::NOT_POSSIBLE) << "collected already";
    EXPECT_EQ(refusal("Profile.giveBonus", {"2", IDA_PLAYER}), Refusal::NOT_POSSIBLE) << "not earned";
}

TEST_F(ReferralAndCouponTest, AFriendWhoRunsEnoughTrainsAndJoinsAnAssociationEarnsThoseBonusesOnce) {
    start(StartState::VETERAN);
    const Id sender = invitedBy("vera@example.org");
    // The friend makes a call of their own before the sender looks. The same pair of calls at the
    // end shows that a further round adds no second copy of a bonus.
    call("Profile.getReferralList");

    // The fixture's call speaks for the player, so the sender needs a Call with a session for the
    // sender's id. Body[0] is the one referral, the player.
    Call asSender(world, "Profile.getReferralList", Value(ValueList()), openSession(world, sender));
    const Value bonuses = carryOut(world, asSender)["Body"][0]["bonus"];
    // The veteran runs many trains and belongs to an association.
    ASSERT_EQ(bonuses.size(), 3);
    EXPECT_EQ(bonuses[1]["id"], ReferralBonusTypes::REACHED_MIN_TRAINS);
    EXPECT_EQ(bonuses[2]["id"], ReferralBonusTypes::JOINED_CORPORATION);
    for (const Value& bonus : bonuses.items())
        EXPECT_EQ(bonus["state"], 3);
    call("Profile.getReferralList");
    EXPECT_EQ(carryOut(world, asSender)["Body"][0]["bonus"].size(), 3) << "each is earned once";
}

TEST_F(ReferralAndCouponTest, AFriendWhoCollectsTheLastQuestRewardHasFinishedTheTutorialOnce) {
    start(StartState::NEWCOMER);
    const Id sender = invitedBy("nina@example.org");
    // Opens a session for the sender on each use and returns the bonus ids in the order of the
    // list, so that a comparison also checks the order.
    const auto earned = [&] {
        Call asSender(world, "Profile.getReferralList", Value(ValueList()), openSession(world, sender));
        std::vector<int> ids;
        for (const Value& bonus : carryOut(world, asSender)["Body"][0]["bonus"].items())
            ids.push_back(bonus["id"].toInt());
        return ids;
    };

    const std::vector<Value::Member> steps = world.balancing().table("const_tutorialQuests").members();
    // With a single step the first would also be the last, and the test could not show that the
    // earlier ones earn nothing.
    ASSERT_GT(steps.size(), 1u);
    for (const Value::Member& step : steps) {
        // Checked before each step is redeemed. With three steps it runs after none, one and two
        // rewards, and finds the first bonus alone each time.
        EXPECT_EQ(earned(), std::vector{ReferralBonusTypes::INVITATION_ACCPETED}) << "before step " << step.key;
        const int id = Value(step.key).toInt();
        // A step has to be reported as done before its reward can be collected.
        call("Tutorial.setClientOk", {id});
        call("Tutorial.redeem", {id});
    }
    EXPECT_EQ(earned(), (std::vector{ReferralBonusTypes::INVITATION_ACCPETED, ReferralBonusTypes::FINISHED_TUTORIAL}));
    call("Tutorial.getTutorial");
    EXPECT_EQ(earned().size(), 2u) << "earned once";

    // The reward goes to the sender, so the sender's prestige is measured, not the player's.
    const int prestige = amountOf(world, sender, ResourceTypes::PRESTIGE);
    Call collect(world, "Profile.giveBonus",
                 Value(ValueList{std::to_string(ReferralBonusTypes::FINISHED_TUTORIAL), playerId}),
                 openSession(world, sender));
    EXPECT_EQ(carryOut(world, collect)["Body"], true);
    EXPECT_EQ(amountOf(world, sender, ResourceTypes::PRESTIGE),
              prestige + static_cast<int>(world.balancing().constant("invitation_tutorial_prestige")));
}

TEST_F(ReferralAndCouponTest, ACodeIsCheckedRedeemedAndThenRefused) {
    start(StartState::NEWCOMER);
    EXPECT_EQ(call("Payment.checkCoupon", {"NO-SUCH-CODE"})["error"], -1);
    // Lower case here and capitals below name the same code, so case does not matter.
    const Value advantages = call("Payment.checkCoupon", {"goldrush"});
    // Looking at a code does not spend it: it can still be redeemed below. The quality of 50 is
    // the gold that is then paid.
    ASSERT_EQ(advantages.size(), 1);
    EXPECT_EQ(advantages[0]["bonusID"], 2);
    EXPECT_EQ(advantages[0]["quality"], 50);

    const int gold = amount(ResourceTypes::PAYMENT);
    EXPECT_EQ(call("Payment.useCoupon", {"GOLDRUSH"}), true);
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold + 50);
    // A check tells a spent code (-2) from an unknown one (-1), while redeeming refuses both in
    // the same way.
    EXPECT_EQ(call("Payment.checkCoupon", {"GOLDRUSH"})["error"], -2);
    EXPECT_EQ(refusal("Payment.useCoupon", {"GOLDRUSH"}), Refusal::NOT_POSSIBLE);
    EXPECT_EQ(refusal("Payment.useCoupon", {"NO-SUCH-CODE"}), Refusal::NOT_POSSIBLE);
}

TEST_F(ReferralAndCouponTest, ACodeForBeginnersTellsTheVeteranItsLimit) {
    start(StartState::VETERAN);
    const Value answer = call("Payment.checkCoupon", {"FIRSTSTEPS"});
    // A third answer beside unknown and spent: the code exists but is not for this player, and
    // addition carries the limit to show.
    EXPECT_EQ(answer["error"], -3);
    EXPECT_EQ(answer["addition"], 2000);
}

} // namespace
} // namespace localworld
