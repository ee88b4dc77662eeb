/*
 * Checks what a passenger connection earns and in which direction it exists, all from one server
 * record.
 */
#include "screens/city/PassengerConnectionData.h"

#include "support/game/RunningGameTest.h"

class PassengerConnectionDataTest : public RunningGameTest {
protected:
    // The expected revenues include the station bonus of a newcomer's game, so another start would
    // change them.
    PassengerConnectionDataTest() : RunningGameTest(drive::Start::NEWCOMER) {}
};

TEST_F(PassengerConnectionDataTest, OnlyADepartureLosesHalfToAFullCity) {
    using Connection = PassengerConnectionData;
    // The storage is full, 80 of 80, and no passengers were counted in the last hour either way.
    // The same record is read once as a departure and once as an arrival.
    const Value record = Value::record({{"Id", "other"},
                                        {"PassengerLastHourFrom", 0},
                                        {"PassengerLastHourTo", 0},
                                        {"PriceFrom", 500},
                                        {"PriceTo", 1000},
                                        {"UtilisationFrom", 20},
                                        {"UtilisationTo", -101},
                                        {"Storage", Value::record({{"Amount", 80}, {"Limit", 80}, {"Trend", 0}})}});
    // A newcomer's station adds one per cent to each fare.
    EXPECT_EQ(make<Connection>(record, Connection::DEPARTURE_TYPE)->revenue(), 453);
    EXPECT_EQ(make<Connection>(record, Connection::ARRIVAL_TYPE)->revenue(), 525);
    EXPECT_EQ(make<Connection>(record, Connection::NO_CONNECTION)->revenue(), 0);

    // The direction with a utilisation of 20 is a connection and the one with -101 is not. A city
    // is never connected with itself, so its own id is refused.
    EXPECT_TRUE(Connection::isConnectionFrom(record, "main"));
    EXPECT_FALSE(Connection::isConnectionFrom(record, "other"));
    EXPECT_FALSE(Connection::isConnectionTo(record, "main"));
}
