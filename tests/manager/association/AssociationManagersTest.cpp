#include "base/Json.h"
#include "base/Text.h"
#include "enums/vestrel/CorporationTitles.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/MemberData.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/association/PersonalityManager.h"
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
#include "region/objects/ObjectManager.h"
#include "support/game/SignedInTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using namespace CoreEvents;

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

    static void receive(const char* action, const std::string& userID, int title = 0) {
        core()->corporationManager()->updateData(
            {EVENT_UPDATE_CORPORATION, Value::record({{"action", action}, {"userID", userID}, {"userTitle", title}})});
    }

    Value record;
};

} // namespace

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
    receive("promote", others.back(), CorporationTitles::LEADER);
    EXPECT_EQ(association->getMemberByTitle(CorporationTitles::LEADER)->getID(), others.back());

    receive("kick", userId);
    receive("CentralInvest", others[0]);
    EXPECT_EQ(association->getTitle(), CorporationManager::NO_TITLE);
    EXPECT_THAT(takeEvents(),
                ElementsAre(EVENT_CORPORATION_INVESTMENT, EVENT_CORPORATION_INVESTMENT,
                            EVENT_CORPORATION_INVESTMENT_LEVEL_UP, EVENT_CORPORATION_LEAVE, EVENT_CORPORATION_KICK));
    pass(1000);
}

TEST_F(AssociationManagers, ATitleForSomebodyWhoCameLaterReloadsTheMembersFirst) {
    Value members = record["member"];
    const int last = members[0]["user_id"] == userId ? 1 : 0;
    const std::string newcomer = members[last]["user_id"].toString();
    members.remove(last);
    const auto association = startAssociation();
    listenTo({EVENT_CORPORATION_PROMOTED_MEMBER});

    receive("promote", newcomer, CorporationTitles::MEMBER);
    pass();
    EXPECT_EQ(association->getTitle(newcomer), CorporationTitles::MEMBER);
    EXPECT_EQ(takeEvents().size(), 1u);
    pass(1000);
}

TEST_F(AssociationManagers, FoundingWithoutAnIdIsAFailure) {
    record = {};
    const auto association = startAssociation();
    world->steering().answer("Corporation.found", "");
    bool calledBack = false;
    association->foundCorporation({.name = "Night Line"}, Callback<>::unowned([&] { calledBack = true; }));
    pass();
    EXPECT_FALSE(calledBack || association->hasCorporation());
}

TEST_F(AssociationManagers, WorkersCountUntilTheirContractsEndAndAuctionsOpenOnTime) {
    startAssociation();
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
    EXPECT_EQ(workers->getPersonalityCount(), 1);
}

TEST_F(AssociationManagers, CompetitionsAdvanceByThemselvesAndRankTheirParticipants) {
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
    EXPECT_THAT((std::vector{contest->getPosition("x"), contest->getPosition("y"), contest->getPosition("z")}),
                ElementsAre(2, 0, 1));
    EXPECT_EQ(contest->getLowestResourceByCity("z")->resourceID, 2);
    EXPECT_TRUE(competitions->getNextTenderingForCity("x") == contest);

    listenTo({EVENT_TENDERING_ANNOUNCEMENT_START, EVENT_TENDERING_START, EVENT_TENDERING_FINISH});
    pass(101'000);
    EXPECT_TRUE(competitions->getNextTenderingForCity("x") == race);
    pass(3'600'000);
    pass(600'000);
    EXPECT_THAT(takeEvents(),
                ElementsAre(EVENT_TENDERING_ANNOUNCEMENT_START, EVENT_TENDERING_START, EVENT_TENDERING_FINISH));
    EXPECT_EQ(TenderingManager::getRewardForPlace(33, 3), 19);
    EXPECT_EQ(TenderingManager::getRewardForPlace(20000, 40), 2000);
}

TEST_F(AssociationManagers, LicencesAreWonAtTheCloseAndExpireOneByOne) {
    const Value auction = json(R"({"AuctionId": "a", "ResourceType": 5, "LicenceCount": 2, "EndTime": 100, "Offers": {
        "x": {"Bid": 120000}, "y": {"Bid": 90000, "LastBidChange": 50}, "ME": {"Bid": 90000, "LastBidChange": 5}}})");
    world->steering().answer("Licence.getAuctions", Value::list({auction}));
    world->steering().answer("Licence.getSingleAuction", auction.clone().set("EndTime", -2));
    const Value held = json(R"({"7": [{"ResourceType": 7, "EndTime": 3600}, {"ResourceType": 7, "EndTime": 90000}]})");
    core()->registerAndInit(CtrlTypes::LICENCE_MANAGER, make<LicenceManager>(), held);
    pass();
    const auto licences = core()->licenceManager();
    EXPECT_TRUE(licences->getIndicatorData().isRunning);
    EXPECT_NEAR(licences->getUserLicenses().at(0)->getDisplayTime(), 90000, 1);

    pass(100'000);
    pass(2000);
    ASSERT_TRUE(licences->hasLicenceForResource(5)) << "the more recent of two equal bids wins";
    EXPECT_EQ(licences->getAmountLicences(), 1) << "free licences take no slot";
    pass(3'600'000);
    EXPECT_GT(licences->getLicenceForResource(7)->getRemainingTime(), 80000);
}
