/*
 * Checks the managers around an association: its members and titles, workers, competitions and
 * licences. The fixture signs in to a local server, keeps the player's association record, and
 * lets a test edit that record before the manager is started with it. From there a test either
 * steers the server's next answer, or plays a message from another member, and then moves time on
 * with pass(). Results are read from the managers, from the events raised, from the calls the
 * server counted, and from what the chat manager sent to a push server played by the test.
 */
#include "base/Clock.h"
#include "base/Json.h"
#include "base/PushCodec.h"
#include "base/Text.h"
#include "enums/vestrel/CorporationTitles.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/MemberData.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/association/PersonalityManager.h"
#include "manager/comm/ChatManager.h"
#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "platform/io/Settings.h"
#include "region/objects/ObjectManager.h"
#include "support/game/SignedInTest.h"
#include "support/platform/LoopbackPeer.h"
#include "system/network/ServerInterface.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using namespace CoreEvents;

/// What the server answers for the record of an association that does not exist.
constexpr const char* RECORD_REFUSED =
    R"({"Errorcode": 1, "Body": {"type": "NotFound", "message": "", "number": 2}, "Infos": {}})";

class AssociationManagers : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        core()->registerCtrl(CtrlTypes::PROFILE_MANAGER, make<ProfileManager>());
        core()->profileManager()->setUserID(userId);
        core()->registerCtrl(CtrlTypes::VCARD_MANAGER, make<VCardManager>());
        core()->registerCtrl(CtrlTypes::VCARD_CORPORATION_MANAGER, make<VCardManagerCorporation>());
        core()->registerCtrl(CtrlTypes::OBJECT_MANAGER, make<ObjectManager>());
        core()->registerCtrl(CtrlTypes::GAME_MANAGER, make<GameManager>());

        Value profile;
        // The callback writes into a local variable, so the pass() below has to bring the answer
        // in before this function returns.
        core()->serverCall("GUI", "get", {},
                           ServerCallback::unowned([&](const DataObject& answer) { profile = answer.value; }));
        pass();
        record = profile["corporation"];
    }

    /// "ME" stands for the player's id.
    Value json(const std::string& text) const { return *parseJson(replaceAll(text, "ME", userId)); }

    Ref<CorporationManager> startAssociation() {
        core()->registerAndInit(CtrlTypes::CORPORATION_MANAGER, make<CorporationManager>(), record);
        pass();
        return core()->corporationManager();
    }

    /// Leaves with an answer that is no yes, the record asked for again answered as set up before: how often the
    /// leave called back.
    int leaveAnsweredWithoutAYes(CorporationManager& association) {
        // The callback refers to this local, so it must fire within the pass() below, which is
        // long enough for a repeated call to get past the lock.
        int left = 0;
        world->steering().answer("Corporation.leave", Value());
        association.leaveCorporation(Callback<>::unowned([&] { ++left; }));
        pass(ServerInterface::CALL_LOCK_IN_MS);
        return left;
    }

    /// Takes one of the other members out of the record, as if they had joined after it was loaded: their id.
    std::string leaveOutANewcomer() {
        Value members = record["member"];
        // Takes the first member, or the second if the player comes first, so the player is never
        // removed. At least one other member has to be there.
        const int last = members[0]["user_id"] == userId ? 1 : 0;
        const std::string newcomer = members[last]["user_id"].toString();
        // The list is shared with the record, so this removal changes what startAssociation() will
        // hand over.
        members.remove(last);
        return newcomer;
    }

    /// As another member reports it, the member concerned unless `senderID` is given.
    static void receive(const char* action, const std::string& userID, int title = 0, std::string senderID = {}) {
        // Goes straight to the manager, without a push connection, so a test can play any sender,
        // even one who is no member.
        core()->corporationManager()->updateData(
            {EVENT_UPDATE_CORPORATION, Value::record({{"action", action},
                                                      {"userID", userID},
                                                      {"userTitle", title},
                                                      {"senderID", senderID.empty() ? userID : senderID}})});
    }

    /// Without the player among the members.
    Value recordWithoutPlayer() const {
        // A clone, so the record the manager was started with keeps its members.
        Value without = record.clone();
        Value members = Value::list();
        for (const Value& member : record["member"].items()) {
            if (member["user_id"].toString() != userId)
                members.push(member);
        }
        return without.set("member", members);
    }

    /// The chat manager talks to a push server that the test plays, which never lets it log in; `pushed` gives what it
    /// was sent.
    void connectChat() {
        // The redirect has to be in place before the chat manager starts and connects.
        Settings::current().socketRedirect = ":::" + std::to_string(pushPeer.port());
        core()->registerAndInit(CtrlTypes::CHAT_MANAGER, make<ChatManager>(), Value::record({{"userID", userId}}));
        // Waits for a complete first line, since pushed() relies on connection 0 being there.
        pushPeer.runUntil([&] { return pushPeer.connectionCount() > 0 && pushPeer.received(0).ends_with("\r\n"); });
    }

    /// The messages of that command sent since the last call.
    std::vector<Value> pushed(const char* command) {
        pushPeer.runBriefly();
        std::vector<Value> messages;
        const std::string& received = pushPeer.received(0);
        // Remembers how far it has read: with 100 characters taken and 250 received, this call
        // reads the last 150. Messages of other commands in that stretch are skipped for good, so
        // a test must ask for them in a suitable order.
        for (const std::string& line : split(received.substr(std::exchange(taken, received.size())), "\r\n")) {
            const Value message = line.empty() ? Value() : *parseJson(unescapePushLine(line));
            if (message["command"] == command)
                messages.push_back(message);
        }
        return messages;
    }

    Value record;
    LoopbackPeer pushPeer;
    size_t taken = 0;
};

} // namespace

// Three donations complete the level. The third raises the level-up event in place of an ordinary
// one, and the count of donors starts again at 0.
TEST_F(AssociationManagers, DonationsRaiseTheLevelAndAKickEndsTheMembership) {
    record.set("level", 0);
    const auto association = startAssociation();
    const std::vector<std::string> others = association->getMembers(false);
    listenTo({EVENT_CORPORATION_INVESTMENT, EVENT_CORPORATION_INVESTMENT_LEVEL_UP, EVENT_CORPORATION_LEAVE,
              EVENT_CORPORATION_KICK});

    for (int donor = 0; donor < 3; ++donor)
        receive("CentralInvest", others[donor]);
    EXPECT_EQ(association->getLevel(), 1);
    EXPECT_EQ(association->getInvestedMembersAmount(), 0);
    receive("promote", others.back(), CorporationTitles::LEADER, others[0]);
    EXPECT_EQ(association->getMemberByTitle(CorporationTitles::LEADER)->getID(), others.back());

    receive("kick", userId, CorporationTitles::NOT, others[0]);
    // This donation arrives after the kick and must leave no event, as the player no longer
    // belongs to the association.
    receive("CentralInvest", others[0]);
    EXPECT_EQ(association->getTitle(), CorporationManager::NO_TITLE);
    EXPECT_THAT(takeEvents(),
                ElementsAre(EVENT_CORPORATION_INVESTMENT, EVENT_CORPORATION_INVESTMENT,
                            EVENT_CORPORATION_INVESTMENT_LEVEL_UP, EVENT_CORPORATION_LEAVE, EVENT_CORPORATION_KICK));
    pass(1000);
}

// The title concerns somebody the loaded record does not know, so the manager has to fetch the
// members before it can apply it. The event follows once, when the title can already be read.
TEST_F(AssociationManagers, ATitleForSomebodyWhoCameLaterReloadsTheMembersFirst) {
    const std::string newcomer = leaveOutANewcomer();
    const auto association = startAssociation();
    const std::string reporter = association->getMembers(false).at(0);
    listenTo({EVENT_CORPORATION_PROMOTED_MEMBER});

    receive("promote", newcomer, CorporationTitles::MEMBER, reporter);
    pass(100);
    EXPECT_EQ(association->getTitle(newcomer), CorporationTitles::MEMBER);
    EXPECT_EQ(takeEvents().size(), 1u);
    pass(1000);
}

TEST_F(AssociationManagers, AScreenThatReloadsOnTheTitleOfSomebodyWhoCameLaterGetsItsAnswer) {
    const std::string newcomer = leaveOutANewcomer();
    const auto association = startAssociation();
    const std::string reporter = association->getMembers(false).at(0);
    // As the members' page does when a member's title changes.
    bool reloaded = false;
    const auto page = make<RootObject>();
    page->registerEventListener(core(), EVENT_CORPORATION_PROMOTED_MEMBER,
                                {page, [&] {
                                     // This asks for the same record that the manager has just
                                     // reloaded, from within the event that the reload led to. The
                                     // page must still get an answer of its own.
                                     page->serverCall("Corporation", "get", {association->getID()},
                                                      {page, [&](const DataObject&) { reloaded = true; }});
                                 }});

    receive("promote", newcomer, CorporationTitles::MEMBER, reporter);
    pass(1000);
    pass(1000);
    EXPECT_EQ(association->getTitle(newcomer), CorporationTitles::MEMBER);
    EXPECT_TRUE(reloaded);
    // Isolation fails a test that leaves objects behind, so the page is disposed by hand.
    page->dispose();
}

TEST_F(AssociationManagers, TheMemberConcernedHearsOfANewTitleOrAKick) {
    std::vector<std::string> plain;
    for (const Value& member : record["member"].items()) {
        if (member["title"].toInt() == CorporationTitles::MEMBER)
            plain.push_back(member["user_id"].toString());
    }
    ASSERT_GE(plain.size(), 2u);
    // The first joined after the record was loaded.
    Value members = record["member"];
    for (int index = 0; index < members.size(); ++index) {
        if (members[index]["user_id"] == plain[0])
            members.remove(index);
    }
    const auto association = startAssociation();
    connectChat();
    // Counted beforehand, so that only the load caused by the unknown member is measured.
    const size_t loads = callsOf("Corporation.get").size();

    association->changeUserTitle(plain[0], CorporationTitles::DEPUTY);
    pass(100);
    // The title of a member unknown so far costs exactly one reload.
    EXPECT_EQ(callsOf("Corporation.get").size(), loads + 1);
    EXPECT_EQ(association->getTitle(plain[0]), CorporationTitles::DEPUTY);
    association->removePlayer(plain[1]);
    pass();
    EXPECT_EQ(association->getTitle(plain[1]), CorporationManager::NO_TITLE);

    const std::vector<Value> sent = pushed("SEND_INFO_OBJECT");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& [message, action, concerned] :
         {std::tuple{sent[0], "promote", plain[0]}, {sent[1], "kick", plain[1]}}) {
        EXPECT_EQ(message["context"]["action"].toString(), action);
        EXPECT_EQ(message["context"]["user_id"].toString(), concerned);
        // The kicked member is among the receivers although the association no longer lists them;
        // otherwise they would not learn of it.
        EXPECT_THAT(message["ids"].items(), testing::Contains(Value(concerned))) << action;
    }
}

// A sender who is no member can change nothing directly. The message only leads the manager to
// read the record again, and the record decides.
TEST_F(AssociationManagers, WhatAnOutsiderSendsIsCheckedWithTheServer) {
    const auto association = startAssociation();
    const int level = association->getLevel();
    listenTo({EVENT_CORPORATION_LEAVE, EVENT_CORPORATION_KICK, EVENT_CORPORATION_INVESTMENT_LEVEL_UP});
    const size_t loads = callsOf("Corporation.get").size();

    receive("kick", userId, CorporationTitles::NOT, "a stranger");
    receive("CentralInvestComplete", "a stranger");
    pass();
    EXPECT_TRUE(association->hasCorporation());
    EXPECT_EQ(association->getLevel(), level);
    // Two messages from outside lead to a single reload.
    EXPECT_EQ(callsOf("Corporation.get").size(), loads + 1);
    EXPECT_THAT(takeEvents(), testing::IsEmpty());

    // Once the server no longer lists the player, the membership is over whoever told of it.
    world->steering().answer("Corporation.get", recordWithoutPlayer());
    receive("kick", userId, CorporationTitles::NOT, "a stranger");
    pass(ServerInterface::CALL_LOCK_IN_MS);
    EXPECT_FALSE(association->hasCorporation());
    // A kick raises the event for leaving first and its own after it.
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_CORPORATION_LEAVE, EVENT_CORPORATION_KICK));
}

// Null, a text and a number are all no yes, so the manager trusts the record it reads again and
// not the answer. As long as that record lists the player, the membership stays and the callback
// is not made.
TEST_F(AssociationManagers, ALeaveAnsweredWithoutAYesKeepsWhatTheServerStillHolds) {
    const auto association = startAssociation();
    listenTo({EVENT_CORPORATION_LEAVE, EVENT_CORPORATION_KICK});
    int left = 0;
    for (const Value& broken : {Value(), Value("wrong"), Value(12)}) {
        world->steering().answer("Corporation.leave", broken);
        association->leaveCorporation(Callback<>::unowned([&] { ++left; }));
        pass(ServerInterface::CALL_LOCK_IN_MS);
        EXPECT_TRUE(association->hasCorporation()) << toJson(broken);
    }
    EXPECT_EQ(left, 0);
    // The association lives on without him, so a refused record tells nothing.
    world->steering().answerRaw("Corporation.get", RECORD_REFUSED);
    // The refusal has to be ignored here because other members remain: his leaving could not have
    // closed the association, so the missing record is no proof.
    EXPECT_EQ(leaveAnsweredWithoutAYes(*association), 0);
    EXPECT_TRUE(association->hasCorporation());
    EXPECT_THAT(takeEvents(), testing::IsEmpty());

    // The record read again shows him out: the leave went through, and the game follows it.
    world->steering().answer("Corporation.get", recordWithoutPlayer());
    // Only now does the callback run, once, and the event for leaving is raised without the one
    // for a kick.
    EXPECT_EQ(leaveAnsweredWithoutAYes(*association), 1);
    EXPECT_FALSE(association->hasCorporation());
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_CORPORATION_LEAVE));
}

TEST_F(AssociationManagers, TheLastMembersLeaveAnsweredWithoutAYesClosesWhenTheRecordIsGone) {
    Value alone = Value::list();
    for (const Value& member : record["member"].items()) {
        // The entry is cloned before its title changes, so the list being read stays as it was.
        if (member["user_id"].toString() == userId)
            alone.push(member.clone().set("title", CorporationTitles::LEADER));
    }
    record.set("member", alone);
    const auto association = startAssociation();
    listenTo({EVENT_CORPORATION_LEAVE});
    // A closed association's record is refused: his leave closed it.
    world->steering().answerRaw("Corporation.get", RECORD_REFUSED);
    // The same refusal that told nothing in the test before is proof here, since with him gone
    // nobody was left.
    EXPECT_EQ(leaveAnsweredWithoutAYes(*association), 1);
    EXPECT_FALSE(association->hasCorporation());
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_CORPORATION_LEAVE));
}

// Level 14 is the highest: a message that reports it as completed must not lead to a level 15.
TEST_F(AssociationManagers, TheLastLevelStaysTheLast) {
    record.set("level", 14);
    const auto association = startAssociation();
    receive("CentralInvestComplete", association->getMembers(false).at(0));
    EXPECT_EQ(association->getLevel(), 14);
    EXPECT_EQ(association->getHqData(14).getMembers(), 25);
}

TEST_F(AssociationManagers, TheLeaderHandsOverByBecomingADeputy) {
    std::string deputy;
    // A copied entry still shares its content with the record, so setting a title here changes
    // what the manager will load.
    for (Value member : record["member"].items()) {
        const bool isPlayer = member["user_id"] == userId;
        if (!isPlayer && member["title"].toInt() == CorporationTitles::DEPUTY)
            deputy = member["user_id"].toString();
        // Makes the player the leader and any former leader a plain member, so there is one leader
        // to begin with.
        if (isPlayer || member["title"].toInt() == CorporationTitles::LEADER)
            member.set("title", isPlayer ? CorporationTitles::LEADER : CorporationTitles::MEMBER);
    }
    const auto association = startAssociation();
    connectChat();
    listenTo({EVENT_CORPORATION_DEMOTED_USER, EVENT_CORPORATION_PROMOTED_MEMBER});

    world->steering().answer("Corporation.setTitle", true);
    association->changeUserTitle(deputy, CorporationTitles::LEADER);
    pass();
    EXPECT_EQ(association->getMemberByTitle(CorporationTitles::LEADER)->getID(), deputy);
    EXPECT_EQ(association->getTitle(), CorporationTitles::DEPUTY);
    // Title 0 is the leader's and 1 the deputy's, as the messages checked below also show. Handing
    // over must not leave two leaders.
    const auto leaders = std::ranges::count_if(association->getMemberRecords(),
                                               [](const auto& member) { return member->getTitle() == 0; });
    EXPECT_EQ(leaders, 1);
    // Within the client the demotion comes first, while the others are told of the promotion
    // first.
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_CORPORATION_DEMOTED_USER, EVENT_CORPORATION_PROMOTED_MEMBER));
    std::vector<std::string> told;
    for (const Value& message : pushed("SEND_INFO_OBJECT")) {
        const Value& change = message["context"];
        told.push_back(change["action"].toString() + " " + change["user_id"].toString() + " " +
                       change["user_title"].toString());
    }
    EXPECT_THAT(told, ElementsAre("promote " + deputy + " 0", "demote " + userId + " 1"));
}

TEST_F(AssociationManagers, TheDonationThatCompletesALevelRaisesItAndTellsTheOthersHowFarItCame) {
    const struct {
        int level;
        const char* told;
    } cases[] = {{0, "CentralInvest"}, {13, "CentralInvestComplete"}};
    listenTo({EVENT_CORPORATION_INVESTMENT, EVENT_CORPORATION_INVESTMENT_LEVEL_UP});
    for (const auto& [level, told] : cases) {
        SCOPED_TRACE(level);
        // All but the player have donated already.
        Value members = Value::list();
        // Counting from 1 leaves exactly one place open. If a level needs 3 investors, "donor 1"
        // and "donor 2" are made, and the player's donation is the third.
        for (int donor = 1; donor < CorporationManager::getHqData(level).getInvestors(); ++donor) {
            members.push(Value::record({{"user_id", "donor " + std::to_string(donor)},
                                        {"title", CorporationTitles::MEMBER},
                                        {"hasInvested", "1"},
                                        {"investmentTime", -100}}));
        }
        members.push(Value::record({{"user_id", userId}, {"title", CorporationTitles::DEPUTY}}));
        record.set("level", level).set("member", members);
        const auto association = startAssociation();
        // The chat manager of the first round stays in use, so the second must not connect again;
        // pushed() goes on reading the same connection.
        if (!core()->chatManager())
            connectChat();

        world->steering().answer("Corporation.invest", true);
        association->investMoney();
        pass();
        EXPECT_EQ(association->getLevel(), level + 1);
        EXPECT_EQ(association->getInvestedMembersAmount(), 0);
        // The player's completing donation raises only the event for the new level, not one for
        // the investment as well.
        EXPECT_THAT(takeEvents(), ElementsAre(EVENT_CORPORATION_INVESTMENT_LEVEL_UP));
        const std::vector<Value> sent = pushed("SEND_INFO_OBJECT");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["context"]["action"].toString(), told);
    }
}

TEST_F(AssociationManagers, FoundingWithoutAnIdIsAFailure) {
    // An empty record starts the manager without an association, as founding needs.
    record = {};
    const auto association = startAssociation();
    // Nothing, a text that is no id, and the id of none.
    for (const char* answer : {"", "wrong", NIL_GUID}) {
        world->steering().answer("Corporation.found", answer);
        bool calledBack = false;
        association->foundCorporation({.name = "Night Line"}, Callback<>::unowned([&] { calledBack = true; }));
        pass();
        // A callback would tell the caller that the association exists, so it must stay away along
        // with the membership.
        EXPECT_FALSE(calledBack || association->hasCorporation()) << answer;
    }
}

TEST_F(AssociationManagers, ABidThatTakesTheLeadIsToldToTheWorldAndAnyOtherToTheMembers) {
    const auto association = startAssociation();
    connectChat();
    // Builds an auction as the server gives it: who leads with how much, and the sum of the
    // player's association. That whole sum is the player's own, so his bid and the association's
    // always agree.
    const auto standings = [&](const std::string& leader, int leading, int own) {
        return Value::record({{"ID", "a"},
                              {"personality_id", 3},
                              {"endTime", 5000},
                              {"leadingCorp", Value::record({{"corporation_id", leader}, {"amount", leading}})},
                              {"corp", Value::record({{"corporation_id", association->getID()}, {"amount", own}})},
                              {"players", Value::list({Value::record({{"user_id", userId}, {"amount", own}})})}});
    };
    world->steering().answer("Personality.getPersonalitiesInformation",
                             Value::record({{"auctions", Value::list({standings("rival", 50000, 30000)})}}));
    core()->registerAndInit(CtrlTypes::PERSONALITY_MANAGER, make<PersonalityManager>());
    pass();
    const auto workers = core()->personalityManager();
    const auto auction = workers->getAuction("a");
    listenTo({EVENT_PERSONALITY_AUCTION_OFFER, EVENT_PERSONALITY_AUCTION_LEADERCHANGE});

    // Reaching the leader's sum is not enough to lead.
    world->steering().answer("Personality.offer", true);
    // 30,000 and 20,000 make 50,000, which equals the rival's sum, and so the rival keeps the
    // lead.
    workers->bidOnPersonality("a", 20000);
    pass();
    EXPECT_EQ(auction->getOwnBids().getAmount(), 50000);
    EXPECT_EQ(auction->getBidder().at(userId), 50000);
    EXPECT_EQ(auction->getLeader().getAmount(), 50000);
    const std::vector<Value> told = pushed("SEND_INFO_OBJECT");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0]["context"]["leader"].toBool());
    // Everybody in the association is told except the player, who made the bid.
    EXPECT_EQ(told[0]["ids"].size(), association->getMemberCount() - 1);

    // Passing it is news for everybody. Offline, this client reads the auction again itself.
    world->steering().answer("Personality.offer", true);
    world->steering().answer("Personality.getAuction", standings(association->getID(), 80000, 80000));
    // Another 30,000 makes 80,000 against the rival's 50,000. The message now goes out as an
    // UPDATE with no list of receivers to check.
    workers->bidOnPersonality("a", 30000);
    pass();
    const std::vector<Value> announced = pushed("UPDATE");
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0]["values"]["leader"].toBool());
    EXPECT_TRUE(announced[0]["values"]["leaderSMS"].toBool());
    EXPECT_EQ(auction->getLeader().getID(), association->getID());
    // The first bid raises the offer event and the second only the change of leader, so two bids
    // give two events.
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_PERSONALITY_AUCTION_OFFER, EVENT_PERSONALITY_AUCTION_LEADERCHANGE));
}

TEST_F(AssociationManagers, WorkersCountUntilTheirContractsEndAndAuctionsOpenOnTime) {
    startAssociation();
    // The times are in seconds relative to now. Auction "a" has 10,900 left and opens during the
    // first 101 seconds that pass; "old" ended a day ago and is dropped. Worker 3 was hired 86,000
    // seconds ago and runs out within the 401 seconds of this test, while 13 has just begun.
    world->steering().answer("Personality.getPersonalitiesInformation", json(R"({"paidSlots": 2,
        "auctions": [{"ID": "a", "personality_id": 1, "endTime": 10900}, {"ID": "old", "personality_id": 1, "endTime": -86400}],
        "personalities": [{"personality_id": 3, "dateOfHire": -86000}, {"personality_id": 13, "dateOfHire": 0}]})"));
    core()->registerAndInit(CtrlTypes::PERSONALITY_MANAGER, make<PersonalityManager>());
    pass();
    const auto workers = core()->personalityManager();
    EXPECT_EQ(workers->getPersonalityEffectByType(0, 7), 20);
    EXPECT_EQ(workers->getPersonalityEffectByType(0, 11), -1) << "only the first use counts";
    EXPECT_EQ(workers->getPersonalityEffectByType(4), -1) << "its effect is negative";
    EXPECT_EQ(core()->corporationManager()->getLevelForPersonalityAmount(3, true), 0);
    EXPECT_FALSE(workers->getAuction("old"));

    listenTo({EVENT_AUCTION_START, EVENT_PERSONALITY_TIMED_OUT});
    pass(101'000);
    EXPECT_TRUE(workers->getNextPersonalityAuction()->isActive());
    pass(300'000);
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_AUCTION_START, EVENT_PERSONALITY_TIMED_OUT));
    // Only worker 13 is left, and the dismissals below are about that one.
    EXPECT_EQ(workers->getPersonalityCount(), 1);

    const auto dismissal = [](const std::string& senderID) {
        return GameModel{EVENT_UPDATE_PERSONALITIES,
                         Value::record({{"action", "delete"}, {"personalityID", 13}, {"senderID", senderID}})};
    };
    // The message has the same content both times and differs only in its sender, so the sender
    // alone decides.
    workers->handleData(dismissal("a stranger"));
    EXPECT_EQ(workers->getPersonalityCount(), 1) << "only a member dismisses";
    workers->handleData(dismissal(core()->corporationManager()->getMembers(false).at(0)));
    EXPECT_EQ(workers->getPersonalityCount(), 0);
}

TEST_F(AssociationManagers, CompetitionsAdvanceByThemselvesAndRankTheirParticipants) {
    // The race needs 200. Both participants are above that, with 300 and 250, so they count as
    // equal and the places sent along decide. It starts in 3,700 seconds, while the city contest
    // has been running for 10.
    world->steering().answer("Tendering.getForUser", json(R"({
        "Tenderings": [{"Id": "00000000-0000-0000-0000-0000000000aa", "StartTime": 3700, "Duration": 600, "RequiredAmount": 200, "LocationId": "x",
            "Rewards": {"69": 1, "0": 20000}, "Participants": {
                "b": {"Amount": 300, "Place": 2, "Accepted": true}, "ME": {"Amount": 250, "Place": 1, "Accepted": true}}}],
        "CityTenderings": [{"Id": "c", "StartTime": -10, "Duration": 9000, "Participants": [
            {"LocationId": "z", "DeliveredTotal": {"4": 80, "2": 80, "7": 99}},
            {"LocationId": "x", "DeliveredTotal": {"1": 50}}, {"LocationId": "y", "DeliveredTotal": {"1": 80}}]}]})"));
    const auto competitions = make<TenderingManager>();
    core()->registerCtrl(CtrlTypes::TENDERING_MANAGER, competitions);
    competitions->updateAllTenderings();
    pass();
    const auto race = competitions->getTenderingsNormal().at(0);
    const auto contest = competitions->getTenderingCity("c");
    EXPECT_EQ(race->getOwnPosition(), 1) << "amounts are capped, so the server's places decide";
    EXPECT_EQ(race->getType(), 69);
    // Cities are ranked by their smallest delivery: 80 for y and z, 50 for x. The 99 of another
    // good does not bring z to the front. Positions count from 0.
    EXPECT_THAT((std::vector{contest->getPosition("x"), contest->getPosition("y"), contest->getPosition("z")}),
                ElementsAre(2, 0, 1));
    // Goods 4 and 2 are level at 80, and 2 is the one given.
    EXPECT_EQ(contest->getLowestResourceByCity("z")->resourceID, 2);
    EXPECT_TRUE(competitions->getNextTenderingForCity("x") == contest);

    listenTo({EVENT_TENDERING_ANNOUNCEMENT_START, EVENT_TENDERING_START, EVENT_TENDERING_FINISH});
    // 3,700 less 101 leaves 3,599 seconds, just inside the hour before the start in which a race
    // is announced. From then on it is the next competition for x, ahead of the running contest.
    pass(101'000);
    EXPECT_TRUE(competitions->getNextTenderingForCity("x") == race);
    pass(3'600'000);
    // The 3,600 seconds before this put the start one second into the past, and 600 more take the
    // race past its duration. The city contest lasts 9,000 seconds and so adds no event.
    pass(600'000);
    EXPECT_THAT(takeEvents(),
                ElementsAre(EVENT_TENDERING_ANNOUNCEMENT_START, EVENT_TENDERING_START, EVENT_TENDERING_FINISH));
    EXPECT_EQ(TenderingManager::getRewardForPlace(33, 3), 19);
    EXPECT_EQ(TenderingManager::getRewardForPlace(20000, 40), 2000);
}

TEST_F(AssociationManagers, ACompetitionOnTheBorderOfTwoPhasesIsInTheLaterAndAnswersMoveOnlyItsClocks) {
    const struct {
        int startTime;
        TenderingData::Status status;
    } cases[] = {{3601, TenderingData::STATUS_INACTIVE},  {3600, TenderingData::STATUS_ANNOUNCEMENT},
                 {1, TenderingData::STATUS_ANNOUNCEMENT}, {0, TenderingData::STATUS_ACTIVE},
                 {-599, TenderingData::STATUS_ACTIVE},    {-600, TenderingData::STATUS_FINISHED}};
    // Each border value belongs to the phase that begins there: 3,600 seconds ahead is already
    // announced, 0 is already running, and -600 with a duration of 600 is already over.
    for (const auto& [startTime, status] : cases) {
        const auto contest =
            make<TenderingDataCity>(Value::record({{"Id", "c"}, {"StartTime", startTime}, {"Duration", 600}}));
        EXPECT_EQ(contest->getStatus(), status) << startTime;
        contest->dispose();
    }

    const auto contest = make<TenderingDataCity>(Value::record({{"Id", "c"}, {"StartTime", 3610}, {"Duration", 600}}));
    // The later answer moves the countdown to 3,700, but the change of phase keeps to the first
    // one, which set it 10 seconds from now.
    contest->update(Value::record({{"Id", "c"}, {"StartTime", 3700}, {"Duration", 600}}));
    EXPECT_EQ(contest->getRemainingTimeTillStart(), 3700);
    pass(9500);
    EXPECT_EQ(contest->getStatus(), TenderingData::STATUS_INACTIVE);
    // Now 10.5 seconds have passed. By the first answer the announcement is due, although the
    // countdown still shows more than an hour.
    pass(1000);
    EXPECT_EQ(contest->getStatus(), TenderingData::STATUS_ANNOUNCEMENT) << "when the first answer said";
    contest->dispose();
}

// All four have 10, so the amount settles nothing. The place sent along comes first, which puts c
// with 0 ahead. Among those with place 1, b has signed up and goes before the rest, then comes the
// player, then a.
TEST_F(AssociationManagers, EqualStandingsPutThoseSignedUpFirstAndThenThePlayer) {
    const auto race = make<TenderingDataNormal>(json(R"({"Id": "r", "RequiredAmount": 50, "Participants": {
        "a": {"Amount": 10, "Place": 1}, "ME": {"Amount": 10, "Place": 1},
        "b": {"Amount": 10, "Place": 1, "Accepted": true}, "c": {"Amount": 10, "Place": 0}}})"));
    const auto all = race->getParticipants(false);
    EXPECT_THAT((std::vector{all.at("c")->getPosition(), all.at("b")->getPosition(), all.at(userId)->getPosition(),
                             all.at("a")->getPosition()}),
                ElementsAre(1, 2, 3, 4));
    // The player has a position in the full list, but none of his own until he has signed up.
    EXPECT_EQ(race->getOwnPosition(), -1) << "not signed up";
    race->dispose();
}

TEST_F(AssociationManagers, LicencesAreWonAtTheCloseAndExpireOneByOne) {
    // There are two licences. x takes one with 120,000, and y and the player tie at 90,000 for the
    // other. The player changed his bid 5 seconds ago and y 50, so it goes to him.
    const Value auction = json(R"({"AuctionId": "a", "ResourceType": 5, "LicenceCount": 2, "EndTime": 100, "Offers": {
        "x": {"Bid": 120000}, "y": {"Bid": 90000, "LastBidChange": 50}, "ME": {"Bid": 90000, "LastBidChange": 5}}})");
    world->steering().answer("Licence.getAuctions", Value::list({auction}));
    // What the manager reads after the close: the same offers with the end 2 seconds past. The
    // clone keeps the first answer unchanged.
    world->steering().answer("Licence.getSingleAuction", auction.clone().set("EndTime", -2));
    const Value held = json(R"({"7": [{"ResourceType": 7, "EndTime": 3600}, {"ResourceType": 7, "EndTime": 90000}]})");
    core()->registerAndInit(CtrlTypes::LICENCE_MANAGER, make<LicenceManager>(), held);
    pass();
    const auto licences = core()->licenceManager();
    EXPECT_TRUE(licences->getIndicatorData().isRunning);
    // The two licences of good 7 show as one entry that runs until the later end.
    EXPECT_NEAR(licences->getUserLicenses().at(0)->getDisplayTime(), 90000, 1);

    pass(100'000);
    // The auction ends after 100 seconds; this gives the manager time to read the result.
    pass(2000);
    ASSERT_TRUE(licences->hasLicenceForResource(5)) << "the more recent of two equal bids wins";
    EXPECT_EQ(licences->getAmountLicences(), 1) << "free licences take no slot";
    pass(3'600'000);
    // The first licence has expired and the second stands for the good. Of its 90,000 seconds
    // 3,702 are gone, which leaves 86,298.
    EXPECT_GT(licences->getLicenceForResource(7)->getRemainingTime(), 80000);
}

TEST_F(AssociationManagers, OnlyACollectionOfLicencesReplacesThoseKnown) {
    const Value held = json(R"({"7": [{"ResourceType": 7, "PayedPrice": 9000, "EndTime": 36000}]})");
    core()->registerAndInit(CtrlTypes::LICENCE_MANAGER, make<LicenceManager>(), held);
    pass();
    const auto licences = core()->licenceManager();
    listenTo({EVENT_LICENCES_OWN_UPDATE});
    // None of these is a collection, so the licences already known have to stay and no event may
    // be raised.
    for (const Value& broken : {Value(), Value("wrong"), Value(12)}) {
        world->steering().answer("Licence.getLicences", broken);
        licences->updateUserLicences();
        pass();
        EXPECT_TRUE(licences->hasLicenceForResource(7)) << toJson(broken);
    }
    EXPECT_TRUE(takeEvents().empty());

    world->steering().answer("Licence.getLicences",
                             json(R"({"5": [{"ResourceType": 5, "PayedPrice": 0, "EndTime": 172800}]})"));
    licences->updateUserLicences();
    pass();
    // A proper collection replaces everything: good 7 is not in it and is gone, rather than being
    // kept beside good 5.
    EXPECT_FALSE(licences->hasLicenceForResource(7));
    EXPECT_TRUE(licences->hasLicenceForResource(5));
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_LICENCES_OWN_UPDATE));
}

TEST_F(AssociationManagers, AnAuctionKeepsTheTimersOfItsFirstAnswerAndTheAmountsItKnows) {
    // Moves the clock to a full second, so that the half seconds used below fall where the test
    // expects them. At 400 ms past a second it passes 600.
    pass(1000 - nowMs() % 1000);
    std::vector<std::string> seen;
    const auto watched = [&](const char* entry) {
        const auto auction = make<LicenceDataAuction>(json(entry));
        for (const char* type : {LicenceData::EVENT_LICENCE_STARTED, LicenceData::EVENT_LICENCE_FINISHED})
            auction->addEventListener(type, Listener::unowned([&seen, type, good = auction->getType()] {
                                          seen.push_back(std::to_string(good) + " " + type);
                                      }));
        return auction;
    };
    // This auction is already open when it is made and so never reports a start. The other has
    // 1,000 seconds left and opens later.
    const auto late = watched(R"({"AuctionId": "a", "ResourceType": 1, "LicenceCount": 1, "EndTime": 860,
                                  "Offers": {"x": {"Bid": 5000, "LastBidChange": 30}}})");
    const auto early = watched(R"({"AuctionId": "b", "ResourceType": 2, "EndTime": 1000})");
    std::vector<std::string> newcomers;
    core()->addEventListener(EVENT_UPDATE_LICENCE, Listener::unowned([&](Event& event) {
                                 newcomers.push_back(event.getParam()["userID"].toString());
                             }));
    pass(20'000);
    EXPECT_TRUE(late->isActive());
    EXPECT_FALSE(early->isActive() || early->isShowResult());

    late->updateAuction(json(R"({"AuctionId": "a", "ResourceType": 1, "LicenceCount": 1, "EndTime": 850, "Offers": {
        "x": {"Bid": 0}, "y": {"Bid": 6000, "LastBidChange": 10}, "z": {"Bid": 6000, "LastBidChange": 2}}})"));
    // Both y and z are new, but only z is announced. They tie at 6,000, and z, whose bid is 2
    // seconds old against 10, holds the one licence.
    EXPECT_EQ(newcomers, std::vector<std::string>{"z"});
    // A bid of 0 in a later answer does not wipe out the 5,000 already known.
    EXPECT_EQ(late->getBidder("x")->amount(), 5000);
    EXPECT_EQ(late->getWinners(), std::vector<std::string>{"z"});
    // A bid added without an amount keeps the known one and counts as the latest, so y now wins
    // the tie. For the unknown w there is no amount, and it stands at 0.
    late->addBid("y");
    late->addBid("w");
    EXPECT_EQ(late->getBidder("w")->amount(), 0);
    EXPECT_EQ(late->getWinners(), std::vector<std::string>{"y"});

    pass(141'000);
    EXPECT_THAT(seen, ElementsAre("2 licenceStarted"));
    // 860.5 seconds have passed since the start. The first answer set the end at 860, so the close
    // is reported. The later one came after 20 seconds with 850 left, which puts the end at 870
    // and shows 9 full seconds.
    pass(699'500);
    EXPECT_EQ(late->getRemainingTime(), 9) << "the countdown follows the latest answer";
    EXPECT_EQ(seen.size(), 2u) << "but the close keeps the first answer's time";
    pass(139'500);
    // Exactly 1,000 seconds are over. The countdown is at 0, yet the auction neither runs nor
    // shows its result until the next second.
    EXPECT_EQ(early->getRemainingTime(), 0);
    EXPECT_FALSE(early->isActive() || early->isShowResult());
    pass(1000);
    EXPECT_TRUE(early->isShowResult());
    EXPECT_THAT(seen, ElementsAre("2 licenceStarted", "1 licenceFinished", "2 licenceFinished"));
    late->dispose();
    early->dispose();
    // The countdown can still be read after the auction is disposed.
    EXPECT_EQ(early->getRemainingTime(), 0);
}

TEST_F(AssociationManagers, ACouponLengthensTheLicencesOfItsGoodAndTakesNoSlot) {
    const Value held = json(R"({"7": [{"ResourceType": 7, "PayedPrice": 9000, "EndTime": 36000}]})");
    core()->registerAndInit(CtrlTypes::LICENCE_MANAGER, make<LicenceManager>(), held);
    pass();
    const auto licences = core()->licenceManager();
    world->steering().answer("Licence.fakeLicence", true);
    listenTo({EVENT_LICENCE_FAKED, EVENT_LICENCE_AUCTION_NEW_BIDDER});
    // The coupon adds 48 hours to the 10 that the licence has left. The good then shows 58 hours,
    // while the licence itself keeps its end.
    licences->fakeLicence(7, true);
    pass();
    EXPECT_EQ(callsOf("Licence.fakeLicence"), ValueList{Value::list({7, true})});
    EXPECT_THAT(takeEvents(), ElementsAre(EVENT_LICENCE_FAKED));
    // The licence from the coupon cost nothing, so the count stays at the one paid for.
    EXPECT_EQ(licences->getAmountLicences(), 1);
    EXPECT_EQ(licences->getAmountLicences(true), 1);
    const auto old = licences->getLicenceForResource(7);
    EXPECT_NEAR(old->getDisplayTime(), 58 * 3600, 1);
    EXPECT_NEAR(old->getRemainingTime(), 10 * 3600, 1) << "its own end stays";
    const auto shown = licences->getUserLicenses();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], old) << "the licence that ends first stands for its good";

    // Nobody has loaded an auction with this id, so the message must be dropped without an event
    // for a new bidder.
    licences->handleData({EVENT_UPDATE_LICENCE, Value::record({{"auctionID", "never fetched"}, {"userID", "x"}})});
    EXPECT_TRUE(takeEvents().empty());
    // One second after the paid licence ends, the one from the coupon takes its place with its
    // full 48 hours ahead.
    pass(10 * 3'600'000 + 1000);
    const auto bought = licences->getLicenceForResource(7);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->getPrice(), 0);
    EXPECT_NEAR(bought->getRemainingTime(), 48 * 3600, 2);
}
