/*
 * Checks how achievements are loaded, locked, redeemed and announced. Most tests lay out server
 * answers by method name, register the controller and a GameManager, let the calls run with
 * pass(), and compare the events taken with the state of the models. The controller needs both its
 * list and the era before it settles the locks, so the tests bring them in one after the other.
 * Taking the events also empties them, which is how a test drops those of the loading. The last
 * test plays a running game and reads the HUD instead.
 */
#include "manager/achievement/AchievementController.h"

#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "mobile/GooglePlayCtrl.h"
#include "platform/services/GameServices.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/ProfileTest.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class AchievementControllerTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        listenTo({CoreEvents::EVENT_ACHIEVEMENTS_UPDATE, CoreEvents::EVENT_CONDITIONS_UPDATE});
    }

    /// The list first, and the era after it.
    void start(std::string_view list, int era = 2) {
        // Each answer is laid out before the registration that leads to the call for it, and
        // pass() then lets it arrive.
        answer("Achievement.getAchievements", list);
        core()->registerAndInit(CtrlTypes::ACHIEVEMENTS_CTRL, achievements);
        pass();
        answer("Era.getEraInfos", R"({"Era": )" + std::to_string(era) + R"(, "RemainingDuration": 3000})");
        core()->registerAndInit(CtrlTypes::GAME_MANAGER, make<GameManager>());
        pass();
    }

    Ref<AchievementModel> get(const std::string& id) const { return achievements->getAchievementById(id); }

    static std::vector<std::string> idsOf(const AchievementController::Achievements& list) {
        std::vector<std::string> ids;
        for (const auto& achievement : list)
            ids.push_back(achievement->id());
        return ids;
    }

    Ref<AchievementController> achievements = make<AchievementController>();
};

TEST(AchievementLocks, EachSeriesShowsOneLevelBeyondTheLastDoneAndWaitsForItsEra) {
    // The id is type * 100 + level, so level 2 of series 1 reads "102" in the expectations.
    const auto level = [](int type, int level, int era, bool done) {
        const auto model = make<AchievementModel>(Value::record({{"type", type}, {"level", level}, {"era", era}}));
        model->setId(std::to_string(type * 100 + level));
        model->done = done;
        return model;
    };
    const std::vector<Ref<AchievementModel>> series = {
        level(1, 1, 0, true),  level(1, 2, 3, false), level(1, 3, 0, false), // the second needs a later era
        level(2, 1, 0, true),  level(2, 2, 0, false), level(2, 3, 0, false),
        level(3, 1, 4, false), level(3, 2, 0, false), // a series that waits for its era
    };
    std::vector<std::string> revealed;
    // With era 2, 102 follows the done 101 but needs era 3, so it is locked without being
    // reported, and 103 behind it is reported. In series 2 the done 201 opens 202 and leaves 203
    // hidden. 301 waits for era 4, and 302 lies behind it undone.
    lockAchievements(series, 2, [&](const AchievementModel& hidden) { revealed.push_back(hidden.id()); });

    std::vector<bool> locked;
    for (const auto& achievement : series)
        locked.push_back(achievement->locked);
    EXPECT_THAT(locked, ElementsAre(false, true, true, false, false, true, true, true));
    EXPECT_THAT(revealed, ElementsAre("103", "203", "302")) << "hidden behind an undone level, not by the era";
}

TEST_F(AchievementControllerTest, LoadsOnceTheEraIsKnownAndSortsItsLists) {
    // Status 0 means reached but not yet redeemed, and status 1 redeemed. The id 999999 is sent as
    // reached too, yet turns up in none of the lists checked below.
    answer("Achievement.getAchievements", R"([{"achievement_id": "100101", "status": 0},
        {"achievement_id": "100102", "status": 1}, {"achievement_id": "999999", "status": 0},
        {"achievement_id": "100301", "status": 0}])");
    core()->registerAndInit(CtrlTypes::ACHIEVEMENTS_CTRL, achievements);
    pass();
    EXPECT_TRUE(takeEvents().empty()) << "no lock is decided before the era";
    // The achievements themselves are there before the era; only their locks wait for it.
    EXPECT_EQ(achievements->amountAchievements(), 34);

    answer("Era.getEraInfos", R"({"Era": 2, "RemainingDuration": 3000})");
    core()->registerAndInit(CtrlTypes::GAME_MANAGER, make<GameManager>());
    pass();
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::EVENT_ACHIEVEMENTS_UPDATE));

    EXPECT_TRUE(get("100102")->finished);
    // 100102 is done, so the next level opens, and the one after that stays locked.
    EXPECT_FALSE(get("100103")->locked);
    EXPECT_TRUE(get("100104")->locked);
    EXPECT_THAT(idsOf(achievements->getDoneAchievements()), ElementsAre("100101", "100301"));
    // This list is wider than the finished flag: it holds the reached ones still to be redeemed as
    // well.
    EXPECT_THAT(idsOf(achievements->getFinishedAchievements()), ElementsAre("100101", "100102", "100301"));
    // Passing false leaves the locked ones out, while the default further down appends them. The
    // redeemed 100102 is missing from the first four, as it is no longer open.
    const auto open = idsOf(achievements->getOpenAchievements(false));
    ASSERT_GE(open.size(), 4u);
    EXPECT_THAT(std::vector(open.begin(), open.begin() + 4), ElementsAre("100101", "100301", "100103", "100201"))
        << "done before undone, then by position";
    EXPECT_EQ(std::ranges::count(open, "100104"), 0);
    EXPECT_EQ(idsOf(achievements->getOpenAchievements()).back(), "100803") << "locked ones come last";
}

TEST_F(AchievementControllerTest, NewAchievementsOpenTheNextLevelAndAreAnnouncedOncePerAnswer) {
    start("[]");
    takeEvents();
    EXPECT_TRUE(get("100102")->locked);

    // Plays a profile update that carries a list of achievement ids, as many in one message as the
    // test gives.
    const auto push = [this](std::initializer_list<const char*> ids) {
        ValueList list;
        for (const char* id : ids)
            list.push_back(id);
        achievements->updateExtraData({GameModel::UPDATE_PROFILE_DATA, Value::record({{"achievements", list}})});
    };
    // Three ids in one message raise a single event, and the unknown 555555 adds nothing to the
    // two done.
    push({"100101", "100201", "555555"});
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::EVENT_ACHIEVEMENTS_UPDATE));
    EXPECT_FALSE(get("100102")->locked);
    EXPECT_FALSE(get("100202")->locked);
    EXPECT_TRUE(get("100103")->locked);
    EXPECT_EQ(achievements->getDoneAchievements().size(), 2u);

    // Neither an id already done nor an empty list is news, so no event may follow.
    push({"100101"});
    push({});
    EXPECT_TRUE(takeEvents().empty()) << "nothing new";
}

TEST_F(AchievementControllerTest, ConditionsMarkReachedGoalsWithoutChangingTheLists) {
    start("[]");
    takeEvents();
    // Each id comes with its current amounts, one per goal. 100801 brings two and misses one of
    // them, so it stays undone, while 100802 reaches both.
    answer("Achievement.getAchievementsConditions",
           R"([{"100201": [500000]}, {"100202": [20]}, {"100801": [3, 99999]}, {"100802": [7, 1000000]}])");
    bool calledBack = false;
    achievements->updateAchievementCondition("100201,100202,100801,100802",
                                             Callback<>::unowned([&] { calledBack = true; }));
    pass();
    EXPECT_TRUE(calledBack);
    // Two achievements became done, yet only the event for conditions is raised and not the one
    // for the lists.
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::EVENT_CONDITIONS_UPDATE));
    EXPECT_TRUE(get("100201")->done);
    EXPECT_FALSE(get("100202")->done);
    EXPECT_EQ(get("100202")->currentAmountOne, 20);
    EXPECT_FALSE(get("100801")->done) << "both goals count";
    EXPECT_TRUE(get("100802")->done);
}

TEST_F(AchievementControllerTest, ARedeemFinishesTheAchievement) {
    start(R"([{"achievement_id": "100101", "status": 0}])");
    takeEvents();
    answer("Achievement.redeemAchievement", "true");
    achievements->redeemAchievement("100101");
    pass();
    // The id is a text in the client but goes to the server as a number.
    EXPECT_THAT(callsOf("Achievement.redeemAchievement"), ElementsAre(Value::list({100101})));
    EXPECT_TRUE(get("100101")->finished);
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::EVENT_ACHIEVEMENTS_UPDATE));
    // Redeeming takes it out of the done list, which holds only what still waits to be redeemed.
    EXPECT_TRUE(achievements->getDoneAchievements().empty());
}

TEST_F(AchievementControllerTest, RoundsAndBestRankOfTheProfileGrantPlatformAchievements) {
    // The services are one shared instance, so support is switched on and old entries are cleared
    // before the seven ids go in hidden.
    const Ref<GameServices> services = GameServices::instance();
    services->isSupported = true;
    services->achievements.clear();
    for (const char* id : {"135001", "135101", "135301", "136001", "136101", "136201", "136301"})
        services->achievements[id] = GameServices::HIDDEN;
    GooglePlayCtrl::getInstance()->init("client");
    start("[]");
    const auto states = [&] {
        // The state's number picks the letter, and HIDDEN gives the dash, so all seven states read
        // as one short string.
        std::string shown;
        for (const auto& [id, state] : services->achievements)
            shown += "UR-"[state];
        return shown;
    };

    // The same call again waits for a pause.
    constexpr int REPEAT_PAUSE_MS = 60000;
    answer("Profile.getProfile", R"({"meta": {"count": 10}})");
    achievements->updateGameCenterExclusives();
    pass();
    EXPECT_EQ(states(), "UUR----") << "ten rounds, and no best rank";

    // The count is now lower than before, but what ten rounds have unlocked stays unlocked.
    answer("Profile.getProfile", R"({"meta": {"count": 2, "player": 7}})");
    achievements->updateGameCenterExclusives();
    pass(REPEAT_PAUSE_MS);
    EXPECT_EQ(states(), "UURUUUR") << "a best rank of 7 is within 1000, 100 and 10";

    answer("Profile.getProfile", R"({"meta": "none", "count": 500})");
    // Hidden again beforehand, so that a count wrongly read from outside "meta" would show up as a
    // changed letter.
    services->achievements["135301"] = GameServices::HIDDEN;
    achievements->updateGameCenterExclusives();
    pass(REPEAT_PAUSE_MS);
    EXPECT_EQ(states(), "UU-UUUR") << "rounds count only inside the record";
}

TEST_F(AchievementControllerTest, NamesFillInTheGoal) {
    start("[]");
    EXPECT_EQ(get("100103")->nameTitle(), "Haulier III");
    // The goal is put into the text with a separator for thousands.
    EXPECT_EQ(get("100103")->nameDesc(), "Make 5,000 transports.");
}

} // namespace

namespace {

using AchievementsInGameTest = RunningGameTest;

/// The count on the HUD's achievements button; its badge stays in the HUD even while the button has no screen.
std::string hudCount() {
    const Ref<FXElement> button = core()->gameOverlay()->searchElementByName("mBtAchievements");
    const Ref<FXElement> badge = button->searchElementByName("mIndicator");
    // A hidden badge gives an empty text, whatever its label still holds.
    return badge->visible() ? drive::shownText(*badge->require("mLabel")) : "";
}

TEST_F(AchievementsInGameTest, AnAchievementReachedWhilePlayingRaisesTheHudCount) {
    const std::string before = hudCount();
    const std::size_t done = core()->achievementCtrl()->getDoneAchievements().size();
    ASSERT_GT(done, 0u) << "the veteran has reached some already";
    EXPECT_EQ(before, std::to_string(done));

    driver.skip(3600);
    EXPECT_TRUE(driver.waitUntil([] { return core()->achievementCtrl()->getAchievementById("100102")->done; }, 20'000))
        << "a thousand transports";
    // The count is compared with the one taken at the start, so the test does not depend on how
    // many achievements the veteran brings along.
    EXPECT_EQ(hudCount(), std::to_string(done + 1));
    EXPECT_TRUE(driver.waitUntil(
        [] { return drive::shownText(*core()->smsWidget()).find("achievement") != std::string::npos; }, 30'000))
        << "the notification follows";
}

} // namespace
