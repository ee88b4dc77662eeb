/*
 * Checks how player and association cards are fetched, cached, refreshed and handed to waiting
 * rows. A test prepares the server's answer, requests cards and lets time pass, then compares the
 * names the rows were served with and the calls that went out. Requests are gathered, so the call
 * is made and answered while time passes and not at the request itself. Cards already cached are
 * served at once.
 */
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "enums/vestrel/ServerExceptions.h"
#include "localworld/Steering.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "platform/display/Texture.h"
#include "support/game/ProfileTest.h"

namespace {

class CardsTest : public ProfileTest {
protected:
    /// A request that notes the name it is served with.
    VCardDescriptor rowFor(const std::string& id) {
        // The note captures the fixture, and the descriptor names the row object both as its
        // container and as the owner of the callback.
        const auto note = [this](VCard& card, VCardRequest&) { served.push_back(card.getUserName()); };
        return {.id = id, .requestContainer = row, .cb = {row, note}};
    }

    // Feeds an online check straight into the card manager, as an event with one player's state.
    void reportOnline(const char* id, bool online) {
        cards()->handleData(
            {CoreEvents::EVENT_ONLINE_CHECKS, Value::record({{"onlineUsers", Value::record({{id, online}})}})});
    }

    void TearDown() override {
        // The row goes first, while the managers that hold requests for it still exist.
        row = RootObject::kill(row);
        ProfileTest::TearDown();
    }

    Ref<RootObject> row = make<RootObject>();
    std::vector<std::string> served;
};

TEST_F(CardsTest, APageCostsOneCallUntilItsCardsGoStale) {
    answer("Profile.getVCard", R"({"a": {"userName": "Ada", "country": "Germany", "lastActivity": -60},
                                   "b": {"userName": "Bo", "onlineStatus": "2"}, "gone": []})");
    // The last three ids name no player. They are neither sent to the server nor served, so six
    // rows lead to three ids in the call and three names.
    const std::vector page = {rowFor("a"), rowFor("b"), rowFor("gone"), rowFor(NIL_GUID), rowFor("-1"), rowFor("")};
    cards()->requestVCards(page, nullptr);
    // This single request joins the pending page and must not cause a second call.
    cards()->requestVCard("a");
    pass();
    EXPECT_EQ(served, std::vector<std::string>({"Ada", "Bo", "Deleted player"}));
    cards()->requestVCards(page, nullptr);
    // No time has passed since the second request, so these three come from the cache.
    EXPECT_EQ(served.size(), 6u);
    pass(AbstractVCard::MAX_LIFESPAN / 2);
    EXPECT_EQ(callsOf("Profile.getVCard"), ValueList{*parseJson(R"([["a", "b", "gone"]])")});

    const Ref<VCard> ada = cards()->getVCard("a");
    EXPECT_NE(ada->getCountry(), 0);
    EXPECT_EQ(ada->getCorporationTitle(), CorporationTitles::NOT);
    // The answer said -60. The value has moved 300 further back during the wait, so it follows the
    // clock and is not stored as sent.
    EXPECT_EQ(ada->getLastActivityTime(), -360);
    // The order matters, as each step builds on the last. Offline leaves the 2 from the answer,
    // online makes it 1, and only going offline after that gives 3.
    for (const auto& [online, status] : {std::pair{false, 2}, {true, 1}, {false, 3}}) {
        reportOnline("b", online);
        EXPECT_EQ(cards()->getVCard("b")->getUserStatus(), status);
    }

    // Now the cards are stale. The deleted player is still served at once from the cache and is
    // not asked for again, so the next call names only a and b.
    pass(AbstractVCard::MAX_LIFESPAN);
    cards()->requestVCard(rowFor("gone"));
    EXPECT_EQ(served.size(), 7u);
    pass();
    EXPECT_EQ(callsOf("Profile.getVCard").back(), *parseJson(R"([["a", "b"]])"));
}

TEST_F(CardsTest, APlayerThatABrokenAnswerLeavesOutIsServedAsDeleted) {
    for (const std::string broken : {"null", R"("wrong")", R"({"b": {"userName": "Bo"}})"}) {
        served.clear();
        answer("Profile.getVCard", broken);
        // The broken text is part of the first id, so each round asks for a player who is not
        // cached yet.
        cards()->requestVCards({rowFor("a" + broken), rowFor("b")}, nullptr);
        pass();
        EXPECT_EQ(served.size(), 2u) << broken;
        const Ref<VCard> card = cards()->getVCard("a" + broken);
        EXPECT_EQ(card->getUserName(), "Deleted player") << broken;
        // Only a record of cards tells of a player whom the server no longer has.
        EXPECT_EQ(card->isDeleted(), broken.starts_with("{")) << broken;
        // The id b is the same in each round, so its card must be dropped or the next round would
        // not ask for it.
        cards()->invalidate("b");
    }
}

TEST_F(CardsTest, APlayerServedAsDeletedForWantOfAnAnswerIsAskedForAgain) {
    // Unlike an empty entry for the player, a null answer says nothing about whether the player
    // exists, so the placeholder must not be kept as the final card.
    answer("Profile.getVCard", "null");
    cards()->requestVCard(rowFor("a"));
    pass();
    answer("Profile.getVCard", R"({"a": {"userName": "Al"}})");
    cards()->requestVCard(rowFor("a"));
    pass();
    EXPECT_EQ(served, std::vector<std::string>({"Deleted player", "Al"}));
}

TEST_F(CardsTest, RowsWaitForTheItemCatalogue) {
    cards()->requestVCard(rowFor(userId));
    VCardDescriptor closedRow = rowFor(userId);
    // This row is disposed before the answer arrives, so its request has to lapse without being
    // served.
    closedRow.requestContainer = make<RootObject>();
    cards()->requestVCard(closedRow);
    closedRow.requestContainer->dispose();
    int callbacks = 0;
    // Makes a new request from within a callback, while the manager is working through its waiting
    // requests.
    const auto askAgain = [&] {
        ++callbacks;
        cards()->requestVCard(userId, {row, [&] { ++callbacks; }});
    };
    cards()->requestVCard(userId, {row, askAgain});
    pass();
    // The plain callback does not need the item catalogue, but the rows do. The inner request has
    // not been answered yet.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(served.empty());

    items()->init();
    pass();
    // Setting up the catalogue releases the inner callback and the one living row, without another
    // call to the server.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(served.size(), 1u);
    EXPECT_EQ(callsOf("Profile.getVCard").size(), 1u);
}

TEST_F(CardsTest, ACardWhoseCallFailedIsAskedForAgain) {
    // A refusal of the game server, as it sends one.
    world->steering().answer(
        "Profile.getVCard",
        Value::record({{"type", ServerExceptions::GAME}, {"file", ""}, {"message", "no"}, {"line", 1}, {"number", 6}}));
    int failures = 0;
    // The last argument is called on failure. It must fire once and then be forgotten, although
    // the same card loads successfully later.
    cards()->requestVCard("a", {}, {row, [&] { ++failures; }});
    pass();
    EXPECT_EQ(failures, 1);
    answer("Profile.getVCard", R"({"a": {"userName": "Ada"}})");
    cards()->requestVCard(rowFor("a"));
    pass();
    EXPECT_EQ(served, std::vector<std::string>({"Ada"}));
    EXPECT_EQ(callsOf("Profile.getVCard").size(), 2u);
    EXPECT_EQ(failures, 1) << "a failure is told once, and not after the card has loaded";
}

TEST_F(CardsTest, AnAssociationThatIsGoneReloadsItsMembers) {
    startProfile();
    const std::string own = cards()->getVCard(userId)->getCorporationID();
    const Ref<VCardManagerCorporation> associations = core()->vcardCorporationManager();
    Ref<Texture> crest;
    // The reference to the emblem is kept outside the callback, so the texture can be examined
    // after the wait.
    associations->requestVCard(own, {row, [&](VCardCorporation& card) { crest = card.getLayer2DEmblem(); }});
    pass(2000);
    ASSERT_TRUE(crest) << "the card waits for the crest library";
    EXPECT_EQ(crest->width(), 128);

    // An empty list means that the association no longer exists. Its card is dropped, and the
    // player's card is fetched a second time because it still names that association.
    answer("Corporation.getVCard", "[]");
    associations->reloadVCard(own);
    pass(2000);
    EXPECT_FALSE(associations->getVCard(own));
    EXPECT_EQ(callsOf("Profile.getVCard").size(), 2u);
}

} // namespace
