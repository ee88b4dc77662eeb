/*
 * Plays through the account options against a local world: renaming, country, home town, moving
 * gold, deletion and the limits of a sitter. Each test starts from a prepared player, calls the
 * server functions by name and then reads the world or a second answer to see the effect. Time
 * moves only when a test skips it, so waiting periods can be tested on both sides of their limits.
 * A result of -1 from refusal means that the call went through.
 */
#include "support/localworld/WorldTest.h"

#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/game/GameServer.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/StartStates.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trains.h"

namespace localworld {
namespace {

using AccountOptionsTest = WorldTest;

constexpr int RENAME_PRICE = 75;

TEST_F(AccountOptionsTest, ARenameIsFreeOnceAMonthAndCostsGoldBetween) {
    start(StartState::NEWCOMER);
    EXPECT_TRUE(call("Profile.getProfile", {playerId})["meta"]["lastNameChanged"].isNull());
    const int gold = amount(ResourceTypes::PAYMENT);
    // The second parameter says whether the player agrees to pay gold; the first rename needs no
    // such consent.
    call("Profile.changeUserName", {"Renamed_1", false});
    EXPECT_EQ(world.get<Player>(playerId).name, "Renamed_1");
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold);

    skip(DAY);
    // Moments are given in seconds relative to now, so a day ago is -86400.
    EXPECT_EQ(call("Profile.getProfile", {playerId})["meta"]["lastNameChanged"], -86400);
    // Within the month a rename without consent to pay is refused, and the same wish with consent
    // costs 75 gold.
    EXPECT_EQ(refusal("Profile.changeUserName", {"Renamed_2", false}), Refusal::NOT_POSSIBLE);
    call("Profile.changeUserName", {"Renamed_2", true});
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold - RENAME_PRICE);

    // The month counts from the paid rename, the latest one. Consent is given again here, to show
    // that it does not cause a charge by itself.
    skip(30 * DAY);
    call("Profile.changeUserName", {"Renamed.3", true});
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold - RENAME_PRICE) << "a free rename is not charged";
}

TEST_F(AccountOptionsTest, ANameOutsideTheRulesIsRefused) {
    start(StartState::NEWCOMER);
    // The three names break one rule each: a space, a letter outside ASCII, and a length of only
    // two characters.
    EXPECT_EQ(refusal("Profile.changeUserName", {"Bad name", false}), Refusal::BAD_WORD);
    EXPECT_EQ(refusal("Profile.changeUserName", {"Jürgen", false}), Refusal::BAD_WORD);
    EXPECT_EQ(refusal("Profile.changeUserName", {"ab", false}), Refusal::BAD_WORD);
    arrange([&] {
        for (const auto& [id, player] : world.all<Player>()) {
            // One renamed rival is enough, so the loop ends with the first.
            if (player.isRival())
                return void(world.edit<Player>(id).name = "Taken_Name");
        }
    });
    // A taken name is refused with the number 0 and not as a bad word. The case differs from the
    // rival's name on purpose.
    EXPECT_EQ(refusal("Profile.changeUserName", {"taken_name", false}), 0) << "taken, in any case";
}

TEST_F(AccountOptionsTest, TheCountryShowsOnlyWhenThePlayerSaysSo) {
    start(StartState::NEWCOMER);
    call("Profile.setProfile", {21, 0});
    // The flag comes as text, "0" or "1", although it is set as a number.
    EXPECT_EQ(call("Profile.getVCard", {Value::list({playerId})})[playerId]["isCountryPublic"], "0");
    call("Profile.setProfile", {21, 1});
    const Value card = call("Profile.getVCard", {Value::list({playerId})})[playerId];
    EXPECT_EQ(card["country"], 21);
    EXPECT_EQ(card["isCountryPublic"], "1");
    EXPECT_EQ(refusal("Profile.setProfile", {208, 1}), Refusal::BAD_PARAMETER);
}

TEST_F(AccountOptionsTest, AHomeTownMustBeOnTheOwnNetwork) {
    start(StartState::VETERAN);
    const std::set<Id> connected = connectedSites(world, playerId);
    Id reached;
    // Looks for a city that the player's network reaches and that is not the home town already;
    // otherwise the change below would prove nothing.
    for (const Id& site : connected) {
        if (site != world.get<Player>(playerId).homeTown && world.geography().site(site).isCity())
            reached = site;
    }
    ASSERT_FALSE(reached.empty());
    Id unreached;
    // Any city outside the network serves as the counterexample.
    for (const Site* city : world.geography().cities()) {
        if (!connected.contains(city->id))
            unreached = city->id;
    }
    EXPECT_EQ(refusal("Depot.setHomeTown", {playerId, unreached}), Refusal::NOT_POSSIBLE);
    call("Depot.setHomeTown", {playerId, reached});
    EXPECT_EQ(world.get<Player>(playerId).homeTown, reached);
}

TEST_F(AccountOptionsTest, BoughtGoldWaitsAWeekAndComesBackWithThePlusTime) {
    start(StartState::VETERAN);
    const Value overview = call("Transfer.getOverview");
    EXPECT_NEAR(overview["lastPayment"].toInt(), -2 * 86400, 2 * 3600) << "bought two days before the start";
    EXPECT_EQ(overview["transfer"].size(), 0);
    // Two days after the purchase the gold is still held back; the five days skipped next complete
    // the week.
    EXPECT_EQ(refusal("Transfer.upload"), Refusal::NOT_POSSIBLE);

    skip(5 * DAY);
    const int gold = amount(ResourceTypes::PAYMENT);
    const int playGold = amount(ResourceTypes::PLAY_PAYMENT);
    call("Transfer.upload");
    // Only bought gold leaves the world. What remains is the play gold, and the upload holds the
    // difference between the two.
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), playGold);
    const Value uploads = call("Transfer.getOverview")["transfer"];
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0]["amount"], gold - playGold);
    EXPECT_EQ(uploads[0]["country_id"], "uk");

    call("Transfer.download");
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold);
    EXPECT_EQ(call("Transfer.getOverview")["transfer"].size(), 0);
    // A download uses up the stored gold, so a second one finds nothing.
    EXPECT_EQ(refusal("Transfer.download"), Refusal::NOT_POSSIBLE);
}

TEST_F(AccountOptionsTest, GoldTakenOutOfAWorldIsCollectedByTheSameAccountInAWorldOfItsCountry) {
    const Id account = "lobby-account";
    start(StartState::VETERAN);
    // Ties the player to an account, by which the other worlds recognise the owner of the gold.
    worlds.accounts().setOwner(world, playerId, account);
    skip(5 * DAY);
    // The amount has to be worked out before the upload, which takes this gold away.
    const int taken = amount(ResourceTypes::PAYMENT) - amount(ResourceTypes::PLAY_PAYMENT);
    call("Transfer.upload");

    /// The account's newcomer in another world, and a way to call there.
    struct Elsewhere {
        World& world;
        Id player;
        std::string token;
        Value call(const std::string& function) {
            // Builds the call by hand with the session of the other world, because the fixture's
            // own call speaks for the first player.
            Call call(world, function, Value(ValueList()), token);
            return carryOut(world, call)["Body"];
        }
        int gold() { return amountOf(world, player, ResourceTypes::PAYMENT); }
    };
    const auto enter = [&](const char* worldId) {
        World& other = *worlds.find(worldId);
        // Brings the other world up to the present before a player joins it, since the first one
        // has already skipped five days.
        other.catchUp();
        Random random(7);
        const Id player = randomId(random);
        preparePlayer(other, player, StartState::NEWCOMER);
        worlds.accounts().setOwner(other, player, account);
        return Elsewhere{other, player, openSession(other, player)};
    };
    // A world of another country lists the gold, but leaves it for the worlds of its own.
    Elsewhere abroad = enter("usa");
    EXPECT_EQ(abroad.call("Transfer.getOverview")["transfer"][0]["country_id"], "uk");
    EXPECT_THROW(abroad.call("Transfer.download"), Refusal);

    Elsewhere sibling = enter("speed");
    const int before = sibling.gold();
    sibling.call("Transfer.download");
    EXPECT_EQ(sibling.gold(), before + taken);
    // The download in the sibling world empties the list in all three worlds, so the stored gold
    // belongs to the account and not to one world.
    EXPECT_EQ(abroad.call("Transfer.getOverview")["transfer"].size(), 0);
    EXPECT_EQ(call("Transfer.getOverview")["transfer"].size(), 0);
}

TEST_F(AccountOptionsTest, ANewcomerHasOnlyPlayGoldAndMayLeaveTheWorld) {
    start(StartState::NEWCOMER);
    // All of the newcomer's gold is play gold, which leaves nothing to upload.
    EXPECT_EQ(amount(ResourceTypes::PLAY_PAYMENT), amount(ResourceTypes::PAYMENT));
    EXPECT_EQ(refusal("Transfer.upload"), Refusal::NOT_POSSIBLE);
    call("Account.delete");
    EXPECT_EQ(world.find<Player>(playerId), nullptr);
    // Reading the network of a deleted player still works and shows no tracks.
    EXPECT_TRUE(world.get<Network>(playerId).tracks.empty());
}

TEST_F(AccountOptionsTest, ADeletedPlayerLeavesTheAssociation) {
    start(StartState::VETERAN);
    const Id association = world.get<Membership>(playerId).associationId;
    ASSERT_FALSE(association.empty());
    call("Account.delete");
    EXPECT_EQ(world.find<Membership>(playerId), nullptr);
    // The member list has to lose the player too, and not just the membership record.
    EXPECT_EQ(std::ranges::count(membersOf(world, association), playerId), 0);
    EXPECT_TRUE(trainsOf(world, playerId).empty());
    // Lets a day pass to show that nothing left behind by the player stops the world.
    skip(DAY);
    EXPECT_EQ(refusal("Account.isLoggedIn", {"unknown"}), -1) << "the world goes on without the player";
}

TEST_F(AccountOptionsTest, ASitterCannotChangeTheAccount) {
    start(StartState::VETERAN);
    const Id owner = call("Sitter.getSitter")[0]["user_id"].toString();
    // From here on the calls act for the owner, so the loop tests the sitter's rights and not the
    // player's own.
    call("Sitter.loginAsUser", {owner});
    const std::pair<const char*, ValueList> calls[] = {
        {"Profile.changeUserName", {"Sitters_Name", true}},
        {"Profile.setProfile", {21, 1}},
        {"Account.delete", {}},
    };
    for (const auto& [function, parameters] : calls)
        EXPECT_EQ(refusal(function, parameters), Refusal::FORBIDDEN) << function;
    // The refused calls must also leave the owner's data as it was.
    EXPECT_NE(world.get<Player>(owner).name, "Sitters_Name");
    EXPECT_NE(world.find<Player>(owner), nullptr);
}

} // namespace
} // namespace localworld
