/*
 * Drives a game manager against a simulated world and checks what it then reports: the era and its
 * countdown, the ranking of capitals, the loaded language, and the block on server calls while a
 * sitter session is requested. A test replaces the world's answer to a call, lets simulated time
 * run with pass(), and reads getters, recorded events or recorded calls. An answer has to be set
 * before the pass() in which its request goes out. The sitter rights at the end need no world, as
 * they are plain arithmetic on bits.
 */
#include "manager/game/GameManager.h"

#include "base/Json.h"
#include "enums/vestrel/SitterRights.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/SitterData.h"
#include "support/game/SignedInTest.h"
#include "system/lang/Locale.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class GameManagerTest : public SignedInTest {
protected:
    // Left to the test instead of the fixture's setup, so that answers and listeners can be in
    // place before the manager's first requests go out.
    void start() {
        core()->registerAndInit(CtrlTypes::GAME_MANAGER, game);
        pass();
    }

    void answer(const std::string& call, std::string_view json) { world->steering().answer(call, *parseJson(json)); }

    Ref<GameManager> game = make<GameManager>();
};

TEST_F(GameManagerTest, AsksAgainWhenTheEraEndsAndAnnouncesTheChange) {
    listenTo({CoreEvents::EVENT_UPDATE_ERA, CoreEvents::EVENT_CHANGE_ERA});
    EXPECT_EQ(game->getEra(), -1);
    answer("Era.getEraInfos", R"({"Era": 4, "RemainingDuration": 300})");
    start();
    EXPECT_EQ(game->getEra(), 4);
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::EVENT_UPDATE_ERA));

    // Read back instead of assumed to be 300, since start() lets time pass too. The countdown is
    // in seconds and pass() takes milliseconds, so 60'000 takes off 60.
    const int left = game->getRemainingDuration();
    pass(60'000);
    EXPECT_EQ(game->getRemainingDuration(), left - 60);
    EXPECT_EQ(game->getEraTime(), game->getRunningSince() + 60);

    // Era 6 is past the last era: it is shown as era 5 with the game-over flag set.
    answer("Era.getEraInfos", R"({"Era": 6, "RemainingDuration": 0})");
    pass(left * std::int64_t{1000});
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::EVENT_UPDATE_ERA, CoreEvents::EVENT_CHANGE_ERA));
    EXPECT_EQ(game->getEra(), 5);
    EXPECT_TRUE(game->isGameOverEra());

    pass(999);
    EXPECT_EQ(callsOf("Era.getEraInfos").size(), 2u) << "an era without time left is not asked for on every frame";
    pass(1);
    EXPECT_EQ(callsOf("Era.getEraInfos").size(), 3u);
}

TEST_F(GameManagerTest, RanksTheCapitals) {
    start();
    // The order tests one rule after another. Negative start times lead, and among them two
    // finished resources beat one, then "10" beats "9", which only holds if the percentages are
    // compared as numbers. Start time 0 follows, then 30, where level 21 beats 20. The city at 90
    // comes last in spite of the most resources and the highest level.
    answer("Endgame.getAllCapitals", R"([
        {"City": "late", "StartTime": 90, "ResourcesDone": [1, 2, 3], "HighestAmountPercent": 99, "Level": 40},
        {"City": "small", "StartTime": 30, "ResourcesDone": [], "Level": 20},
        {"City": "large", "StartTime": 30, "ResourcesDone": [], "Level": 21},
        {"City": "on the brink", "StartTime": 0, "ResourcesDone": [1, 2, 3], "HighestAmountPercent": 50},
        {"City": "third", "StartTime": -5, "ResourcesDone": [1], "HighestAmountPercent": "9"},
        {"City": "second", "StartTime": -5, "ResourcesDone": [1], "HighestAmountPercent": "10"},
        {"City": "first", "StartTime": -1, "ResourcesDone": [1, 2]}])");
    game->getAllCapitals();
    pass();

    int rank = 0;
    for (const char* city : {"first", "second", "third", "on the brink", "large", "small", "late"})
        EXPECT_EQ(game->getMetrpolisRank(city), rank++) << city;

    game->getAllCapitals();
    pass();
    EXPECT_EQ(game->capitalsData().size(), 17u) << "the world's ten join those of the earlier answer";
}

TEST_F(GameManagerTest, LoadsOnlyLanguagesThatTheGameOffers) {
    start();
    listenTo({CoreEvents::CHANGE_LANGUAGE});
    game->changeLanguage("de-DE");
    pass();
    EXPECT_EQ(Locale::translate("IDS_LOGIN"), "Anmelden");
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::CHANGE_LANGUAGE));

    // A code that is not on offer leads back to en-GB; the German loaded just before does not
    // stay.
    game->changeLanguage("/../UI/shared/Library");
    pass();
    EXPECT_EQ(game->getCurrentLanguage(), "en-GB");
    EXPECT_EQ(Locale::translate("IDS_LOGIN"), "Sign in");
}

TEST_F(GameManagerTest, BlocksCallsWhileTheSessionChangesHandsAndLiftsTheBlockOnRefusal) {
    start();
    // The block begins with the request itself, before an answer is in. The sitter data names the
    // player's own account, which the world refuses.
    game->callStartSitterMode(make<SitterData>(Value::record({{"user_id", userId}})));
    EXPECT_FALSE(game->serverCall("Sitter", "getSitter"));
    pass();
    EXPECT_FALSE(game->isSitterMode());
    EXPECT_TRUE(game->serverCall("Sitter", "getSitter"));
}

TEST(SitterDataTest, RightsAreBits) {
    const auto usual = SitterData::getRightsBySum(SitterData::DEFAULT_RIGHTS);
    EXPECT_TRUE(usual[SitterRights::SELL_TRAINS_WAGGONS] && usual[SitterRights::BUY_LICENCE]);
    EXPECT_FALSE(usual[SitterRights::INVEST_IN_CORPORATION]);
    for (const int right : {1, 2, 4, 8, 32})
        EXPECT_TRUE(usual[right]) << right;
    EXPECT_EQ(SitterData::getRightsBySum(0), SitterData::Rights());
    // Negative sums need a case of their own, because -1 has every bit set and would otherwise
    // grant every right.
    EXPECT_EQ(SitterData::getRightsBySum(-1), SitterData::Rights());
    // An unknown higher bit grants nothing beside the bits that are set.
    EXPECT_EQ(SitterData::getRightsBySum(64), SitterData::Rights());
    const auto beyond = SitterData::getRightsBySum(64 + SitterRights::CHANGE_ROADMAPS);
    EXPECT_TRUE(beyond[SitterRights::CHANGE_ROADMAPS]);
    EXPECT_FALSE(beyond[SitterRights::SELL_TRAINS_WAGGONS]);
}

} // namespace
