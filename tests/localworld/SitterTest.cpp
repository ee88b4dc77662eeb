#include "support/localworld/WorldTest.h"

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
    EXPECT_EQ(call("Sitter.setSitter", {playerId, 47, 0}), false);
    EXPECT_EQ(call("Sitter.setSitter", {others[0], 47, 0}), true);
    EXPECT_EQ(call("Sitter.setSitter", {others[1], 47, 0}), true);
    EXPECT_EQ(call("Sitter.setSitter", {others[2], 47, 0}), false);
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
    arrange([&] { world.edit<Player>(owner).lastLogin = world.now(); });
    EXPECT_EQ(refusal("Era.getEraInfos"), 3);
    call("Sitter.logoutAsUser");
    EXPECT_EQ(refusal("Account.setOptions", {"en-GB", "{}"}), -1);
    EXPECT_EQ(refusal("Sitter.loginAsUser", {owner}), Refusal::NOT_POSSIBLE);
    skip(13 * HOUR);
    EXPECT_EQ(refusal("Sitter.loginAsUser", {owner}), -1);
}

} // namespace
} // namespace localworld
