/*
 * Feeds lists of competitions to the tendering manager of a running game and judges its reaction
 * mainly by the number of server calls that follow. A test loads a list, lets the driver's time
 * run or sends a delivery, and compares the call count with one taken just before. Counts are
 * therefore differences, and calls made while the game started do not matter. The waits lie just
 * before and just after the moment at which a call is due, so a changed delay in the manager shows
 * up here.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "localworld/Steering.h"
#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "support/game/RunningGameTest.h"

#include <fmt/format.h>

namespace {

/// Competitions in the home town of a new player, as the test's answers describe them.
class CompetitionsTest : public RunningGameTest {
protected:
    CompetitionsTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    static std::string home() { return core()->profileManager()->getLocationID(); }

    /// Answers the next full list with these competitions, and has it loaded. "@me" stands for the player, "@home"
    /// for the home town.
    void load(const std::string& normal, const std::string& city = "[]") {
        const std::string text = R"({"Tenderings": )" + normal + R"(, "CityTenderings": )" + city + "}";
        const std::string filled =
            replaceAll(replaceAll(text, "@me", core()->profileManager()->getUserID()), "@home", home());
        // The answer has to be in place before the update asks for it. Settling afterwards lets
        // the list arrive before the test goes on.
        driver.world().steering().answer("Tendering.getForUser", *parseJson(filled));
        core()->tenderingManager()->updateAllTenderings();
        driver.settle();
    }

    // Sends the event straight to the city, so no train has to arrive. The cargo maps the good's
    // number, as text, to the amount.
    static void deliver(const Value& cargo) {
        core()->objectManager()->getCity(home())->dispatchEvent(City::DELIVER_EVENT,
                                                                Value::record({{"trainID", "t"}, {"cargo", cargo}}));
    }

    // Settles first, so that calls still under way are counted as well.
    int countSoon(const std::string& call) {
        driver.settle();
        return callCount(call);
    }
};

TEST_F(CompetitionsTest, DeliveriesOfTheGoodAskForTheStandingsOnceHalfASecondAfterTheFirst) {
    load(R"([{"Id": "r", "StartTime": -60, "Duration": 3600, "RequiredAmount": 80, "Resource": 5,
        "LocationId": "@home", "Rewards": {"0": 1000}, "Participants": {"@me": {"Amount": 0, "Accepted": true}}}])");
    const auto refreshes = [&] { return countSoon("Tendering.getTenderingDetails"); };
    const int before = refreshes();

    // The competition wants good 5, so a delivery of good 4 brings no call even after a full
    // second.
    deliver(Value::record({{"4", 10}}));
    driver.wait(1000);
    EXPECT_EQ(refreshes(), before) << "another good";

    // The first delivery comes at 0 ms and the second at 100 ms. Nothing is asked at 420 ms, and
    // one call is out at 540 ms. Had the second delivery restarted the half second, the call would
    // be due at 600 ms and the check at 540 ms would fail.
    deliver(Value::record({{"5", 10}}));
    driver.wait(100);
    deliver({});
    driver.wait(320);
    EXPECT_EQ(refreshes(), before);
    driver.wait(120);
    EXPECT_EQ(refreshes(), before + 1);
    driver.wait(1000);
    EXPECT_EQ(refreshes(), before + 1) << "the second delivery waits with the first";
}

TEST_F(CompetitionsTest, CompletingReloadsTheProfileAndAFirstPlaceWhatItsSpecialRewardBrings) {
    // The player has completed since the game started, so the second answer is the one that tells.
    const struct {
        // The amounts decide the place, not the "Place" of the answer, which is 2 in both rows. 80
        // beats the rival's 75 and reloads the licences; 70 does not. Different ids keep the
        // second row from counting as already told.
        const char* id;
        int ownAmount;
        int licenceReloads;
    } cases[] = {{"first", 80, 1}, {"second", 70, 0}};
    for (const auto& [id, ownAmount, licenceReloads] : cases) {
        const std::string competition = fmt::format(
            R"([{{"Id": "{}", "StartTime": -60, "Duration": 3600, "RequiredAmount": 80, "Resource": 5,
            "LocationId": "@home", "Rewards": {{"0": 1000, "69": 1}}, "Participants": {{
                "@me": {{"Amount": {}, "Place": 2, "Accepted": true, "Completed": true}},
                "rival": {{"Amount": 75, "Place": 1, "Accepted": true, "Completed": true}}}}}}])",
            id, ownAmount);
        load(competition);
        const int profiles = countSoon("GUI.get");
        const int licences = countSoon("Licence.getLicences");

        load(competition);
        EXPECT_EQ(countSoon("GUI.get"), profiles + 1) << id;
        EXPECT_EQ(countSoon("Licence.getLicences"), licences + licenceReloads) << id;
        load(competition);
        EXPECT_EQ(countSoon("GUI.get"), profiles + 1) << id << ": once per competition";
    }
}

TEST_F(CompetitionsTest, CityCompetitionsEndingASecondApartReloadTheEventsOnceTwoSecondsAfterTheLast) {
    // Goes in as an argument, so its braces need no doubling, and {0} puts the same participants
    // into both competitions.
    const char* city = R"([{"LocationId": "@home", "DeliveredTotal": {"5": 10}}])";
    load("[]", fmt::format(R"([{{"Id": "c1", "StartTime": -10, "Duration": 13, "RewardType": 4, "Participants": {0}}},
        {{"Id": "c2", "StartTime": -10, "Duration": 14, "RewardType": 4, "Participants": {0}}}])",
                           city));
    const auto hasEnded = [](const char* id) {
        return core()->tenderingManager()->getTenderingCity(id)->getStatus() == TenderingData::STATUS_FINISHED;
    };
    // c1 has 3 seconds left and c2 has 4. Seeing c1 finished while c2 still runs proves that the
    // two endings are separate.
    ASSERT_TRUE(driver.waitUntil([&] { return hasEnded("c1"); }, 5000));
    EXPECT_FALSE(hasEnded("c2"));
    ASSERT_TRUE(driver.waitUntil([&] { return hasEnded("c2"); }, 5000));
    const int before = countSoon("Event.getAllEvents");

    // c1 ended a second before c2. A wait of its own would bring its reload about a second after
    // this count, and the check at 1900 ms would fail.
    driver.wait(1900);
    EXPECT_EQ(countSoon("Event.getAllEvents"), before);
    driver.wait(200);
    EXPECT_EQ(countSoon("Event.getAllEvents"), before + 1);
    driver.wait(3000);
    EXPECT_EQ(countSoon("Event.getAllEvents"), before + 1);
}

} // namespace
