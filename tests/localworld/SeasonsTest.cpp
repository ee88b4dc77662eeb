/*
 * Plays the summer game and the advent calendar by moving the clock to days of 2026, checks where
 * presents may lie, and holds the prizes in the code against the content files. The fixtures
 * differ in the day on which the world is founded, and skipTo moves on from there, so a test
 * visits its dates in order. Places are tested with runs made up on the spot, which need no
 * particular date.
 */
#include "localworld/world/Seasons.h"
#include "base/Json.h"
#include "enums/vestrel/EventType.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Players.h"
#include "region/mapdata/MapData.h"
#include "support/TestPaths.h"
#include "support/localworld/WorldTest.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace localworld {
namespace {

// A file that is missing or cannot be parsed gives an empty value, and the comparison with the
// prizes then fails.
Value contentFile(const std::string& path) {
    std::ifstream file(sourceFolder() + "/content/files/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return parseJson(text.str()).value_or(Value());
}

// Takes the first event of the type. An absent value means that no such event is running, which
// the tests check with isAbsent.
Value eventOfType(const Value& events, int type) {
    for (const Value& event : events.items())
        if (event["Type"].toInt() == type)
            return event;
    return {};
}

/// An hour into that day of 2026.
std::int64_t dayIn2026(unsigned month, unsigned day) {
    using namespace std::chrono;
    // sys_days stands for midnight in UTC, so the result is one in the morning UTC, in
    // milliseconds since 1970.
    return duration_cast<milliseconds>(sys_days{year{2026} / month / day}.time_since_epoch()).count() + HOUR;
}

/// A newcomer in a world founded two days before the first of the season's days.
class SeasonsTest : public testing::Test, public TestWorld {
protected:
    // The founding time goes into TestWorld's constructor, before SetUp starts the player. A
    // derived fixture passes its own day.
    explicit SeasonsTest(std::int64_t founded = dayIn2026(6, 29)) : TestWorld(founded) {}

    void SetUp() override { start(StartState::NEWCOMER); }

    // Skips the difference between that day and the clock, so the day has to lie ahead; one
    // already past would give a negative skip.
    void skipTo(unsigned month, unsigned day) { skip(dayIn2026(month, day) - clock.wallMs()); }
};

class AdventTest : public SeasonsTest {
protected:
    // Founded before December, so that both the calendar and the Christmas game still lie ahead.
    AdventTest() : SeasonsTest(dayIn2026(11, 30)) {}
};

TEST_F(SeasonsTest, TheSummerGameHidesPresentsNearHomeThatAreFoundInTurnAndRedeemedOnce) {
    EXPECT_TRUE(eventOfType(call("Event.getAllEvents"), EventType::MINIGAME_SEARCH).isAbsent());
    skipTo(7, 1);
    const Value game = eventOfType(call("Event.getAllEvents"), EventType::MINIGAME_SEARCH);
    ASSERT_TRUE(game.isRecord());
    // Counted from now: zero or less means that the game has begun.
    EXPECT_LE(game["StartTime"].toInt(), 0);
    // The number of the summer game, under which searchPrizes and miniGame.json also hold its
    // prizes.
    EXPECT_EQ(game["Effects"][0], Value(3));
    const Value places = game["Locations"];
    ASSERT_EQ(places.size(), 5);

    // The last of the five places is the special one. It is refused here, and accepted once the
    // other four are found.
    const std::string special = places[4]["Location"].toString();
    EXPECT_NE(refusal("Event.findLocation", {special}), -1) << "the special present shows last";
    EXPECT_NE(refusal("Event.findLocation", {"elsewhere"}), -1);
    // Prizes are numbered from 1. Redeeming answers false where nothing is due, while a wrong find
    // is refused.
    EXPECT_EQ(call("Event.redeemLocation", {1}), Value(false)) << "nothing is unlocked yet";

    for (int i = 0; i < 4; ++i)
        call("Event.findLocation", {places[i]["Location"]});
    EXPECT_NE(refusal("Event.findLocation", {places[0]["Location"]}), -1) << "found already";
    call("Event.findLocation", {special});

    const int money = amount(ResourceTypes::MONEY);
    EXPECT_EQ(call("Event.redeemLocation", {1}), Value(true));
    EXPECT_EQ(amount(ResourceTypes::MONEY), money + 15000);
    EXPECT_EQ(call("Event.redeemLocation", {1}), Value(false));
    const Value state = call("Event.GetAlreadyFoundLocation");
    EXPECT_EQ(state["foundLocations"].size(), 5);
    // Prize 1 has been collected and leaves the list; the other four wait.
    EXPECT_EQ(toJson(state["toRedeem"]), "[2,3,4,5]");

    skipTo(8, 2);
    EXPECT_TRUE(eventOfType(call("Event.getAllEvents"), EventType::MINIGAME_SEARCH).isAbsent());
    // What was found stays to be redeemed once the game is over, and only once.
    const int gold = amount(ResourceTypes::PAYMENT);
    EXPECT_EQ(call("Event.redeemLocation", {5}), Value(true));
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold + 10);
    EXPECT_EQ(call("Event.redeemLocation", {5}), Value(false));
}

TEST_F(SeasonsTest, PresentsLieApartOnOpenLandAndNotOnTracksFieldsOrWater) {
    const Geography& map = world.geography();
    MapData tiles;
    // The scenario's map is read here a second time, so the places are held against the tracks
    // themselves and not just against what Geography reports.
    tiles.read(testOptions().loadMap(world.kind().scenario));
    const Point someTrack = tiles.tracks().begin()->second.tile().getPos();
    EXPECT_FALSE(map.isOpenGround(someTrack, 0));
    EXPECT_FALSE(map.isOpenGround({-500, -500}, 0)) << "off the map";

    for (const int game : {3, 0}) {
        // A run made up to start now and last a day, so both games can be tested without waiting
        // for their seasons.
        const SeasonalRun run = {EventType::MINIGAME_SEARCH, game, world.now(), world.now() + DAY, "test"};
        const std::vector<HidingPlace> places = hidingPlaces(world, playerId, run);
        // One place for each prize of the game; with fewer, a prize could not be found.
        ASSERT_EQ(places.size(), searchPrizes(game).size());
        std::vector<Point> seen;
        for (const HidingPlace& place : places) {
            // Cells are 120 wide and 80 high, and odd rows are shifted by half a cell. Column 2 in
            // row 3 gives (300, 240), column 2 in row 4 gives (240, 320).
            const Point pixel = {place.column * 120.0 + (place.row % 2 ? 60 : 0), place.row * 80.0};
            EXPECT_TRUE(map.isOpenGround(pixel, 40)) << place.id;
            // Each lies where the trees in front of it hide a part of it, and its top shows.
            EXPECT_TRUE(map.isTuckedBehindTrees(pixel, 44)) << place.id;
            double nearestRail = INFINITY;
            for (const auto& [index, track] : tiles.tracks()) {
                const Point rail = track.tile().getPos();
                // Vertical distance counts double. A rail 30 to the side and 40 below is about 85
                // away, hypot(30, 80), and thus too near for the limit of 100.
                nearestRail = std::min(nearestRail, std::hypot(rail.x - pixel.x, 2 * (rail.y - pixel.y)));
            }
            EXPECT_GT(nearestRail, 100) << place.id;
            for (const Site* site : map.cities())
                EXPECT_GT(std::hypot(site->x - pixel.x, site->y - pixel.y), 150) << place.id;
            for (const Point other : seen)
                EXPECT_GT(std::hypot(other.x - pixel.x, 2 * (other.y - pixel.y)), 200) << place.id;
            // Added after the comparison, or the place would be measured against itself at
            // distance 0. Each pair is compared once.
            seen.push_back(pixel);
        }
    }
}

TEST_F(AdventTest, TheAdventCalendarOpensTodaysDoorOnce) {
    skipTo(12, 3);
    EXPECT_TRUE(eventOfType(call("Event.getAllEvents"), EventType::ADVENT_CALENDAR).isRecord());
    EXPECT_TRUE(eventOfType(call("Event.getAllEvents"), EventType::MINIGAME_SEARCH).isAbsent());
    const int gold = amount(ResourceTypes::PAYMENT);
    // Takes no door number: the day decides which door opens, and a second call on that day
    // answers false.
    EXPECT_EQ(call("Event.openDoor"), Value(true));
    EXPECT_EQ(amount(ResourceTypes::COUPON_BOOST), 1) << "the third door";
    EXPECT_EQ(call("Event.openDoor"), Value(false));
    EXPECT_EQ(toJson(call("Event.getInfoAdventCalender")), R"({"openDoors":[3],"today":3})");
    // The third door holds a boost coupon, so the gold must stay as it was.
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold);

    skipTo(12, 24);
    EXPECT_TRUE(eventOfType(call("Event.getAllEvents"), EventType::MINIGAME_SEARCH).isRecord())
        << "the Christmas game begins on the last day of the calendar";
}

TEST(SeasonPrizes, AreTheOnesThatTheGameShows) {
    // Both helpers bring their side into one form, a list of name and amount as JSON text. That
    // way the order of the prizes is compared too, and a failure prints both lists.
    const auto asWritten = [](const std::vector<SeasonPrize>& prizes) {
        Value list = Value::list();
        for (const SeasonPrize& prize : prizes)
            list.push(Value::list({prize.name, prize.amount}));
        return toJson(list);
    };
    // The prize of an entry lies in the params of its first element.
    const auto shown = [](const Value& entries) {
        Value list = Value::list();
        for (const Value& entry : entries.items())
            list.push(entry[0]["params"]);
        return toJson(list);
    };
    const Value calendar = contentFile("adventCalendar/adventCalendar.json");
    Value doors = Value::list();
    // Doors are read by their numbers, 1 to 24, and not from 0. The order matters, since door and
    // prize are matched by position.
    for (int door = 1; door <= 24; ++door)
        doors.push(calendar[door]);
    EXPECT_EQ(shown(doors), asWritten(adventPrizes()));
    const Value games = contentFile("minigame/miniGame.json");
    EXPECT_EQ(shown(games["0"]), asWritten(searchPrizes(0)));
    EXPECT_EQ(shown(games["3"]), asWritten(searchPrizes(3)));
}

} // namespace
} // namespace localworld
