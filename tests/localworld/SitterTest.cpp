/*
 * Plays out sitting, where an account lets another act in its place, through the game's server
 * calls. Tests compare results or the number from refusal(), which is -1 when a call goes through.
 * Time moves by skip(), and arrange() changes the world directly where no call would do.
 */
#include "support/localworld/WorldTest.h"

#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/game/GameServer.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"

namespace localworld {
namespace {

using SitterTest = WorldTest;

TEST_F(SitterTest, AnAccountHasTwoSittersAtMost) {
    start(StartState::NEWCOMER);
    std::vector<Id> others;
    for (const auto& [id, player] : world.all<Player>()) {
        if (player.isRival())
            others.push_back(id);
    }
    // The player cannot be a sitter of its own account.
    EXPECT_EQ(call("Sitter.setSitter", {playerId, 47, 0}), false);
    EXPECT_EQ(call("Sitter.setSitter", {others[0], 47, 0}), true);
    EXPECT_EQ(call("Sitter.setSitter", {others[1], 47, 0}), true);
    EXPECT_EQ(call("Sitter.setSitter", {others[2], 47, 0}), false);
    // Rights of -1 remove the first sitter, while 3 replaces the 47 of the second, so one entry
    // remains.
    call("Sitter.setSitter", {others[0], -1, 0});
    call("Sitter.setSitter", {others[1], 3, 0});
    const Value left = call("Sitter.getSitter");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]["rights"], 3);
    EXPECT_EQ(refusal("Sitter.loginAsUser", {others[1]}), Refusal::FORBIDDEN) << "it does not work the other way";
}

TEST_F(SitterTest, ASitterPlaysWithinTheRightsUntilTheOwnerIsBack) {
    start(StartState::VETERAN);
    const Id owner = call("Sitter.getSitter")[0]["user_id"].toString();
    call("Sitter.loginAsUser", {owner});
    EXPECT_EQ(refusal("Era.getEraInfos"), -1);
    EXPECT_EQ(refusal("Account.setOptions", {"en-GB", "{}"}), Refusal::FORBIDDEN);

    skip(MINUTE);
    // The minute skipped before puts the owner's login after the start of the sitting, which ends
    // it: the next call is refused.
    arrange([&] { world.edit<Player>(owner).lastLogin = world.now(); });
    EXPECT_EQ(refusal("Era.getEraInfos"), 3);
    call("Sitter.logoutAsUser");
    EXPECT_EQ(refusal("Account.setOptions", {"en-GB", "{}"}), -1);
    EXPECT_EQ(refusal("Sitter.loginAsUser", {owner}), Refusal::NOT_POSSIBLE);
    skip(13 * HOUR);
    EXPECT_EQ(refusal("Sitter.loginAsUser", {owner}), -1);
}

TEST_F(SitterTest, ASitterSpendsNoGoldAndDonatesOnlyWithTheRight) {
    start(StartState::VETERAN);
    const Id owner = call("Sitter.getSitter")[0]["user_id"].toString();
    arrange([&] {
        // With plenty of gold and money, FORBIDDEN cannot come from an empty purse.
        grant(world, owner, ResourceTypes::PAYMENT, 1000);
        grant(world, owner, ResourceTypes::MONEY, 10'000'000);
    });
    call("Sitter.loginAsUser", {owner});
    for (const char* function : {"Lottery.playThree", "Corporation.invest"})
        EXPECT_EQ(refusal(function), Refusal::FORBIDDEN) << function;
}

TEST_F(SitterTest, ASitterWhoSignsInAgainIsNotTakenForTheOwner) {
    start(StartState::VETERAN);
    const Id owner = call("Sitter.getSitter")[0]["user_id"].toString();
    const std::string token = openSession(world, playerId);
    const auto callWithToken = [&](const std::string& function, const Value& parameter) {
        Call request(world, function, Value::list({parameter}), token);
        return carryOut(world, request)["Body"];
    };
    callWithToken("Sitter.loginAsUser", owner);
    skip(MINUTE);
    // Had the repeated sign-in counted as the owner's login, the sitting would have ended as in
    // the test above.
    EXPECT_EQ(callWithToken("Account.isLoggedIn", token), owner);
}

} // namespace
} // namespace localworld
