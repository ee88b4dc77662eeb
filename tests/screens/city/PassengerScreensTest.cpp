/*
 * Checks that the passenger screens cope with missing data. The first screen gets a city whose
 * details were never loaded, the second a connection to a city that is not on the map. In both,
 * unknown values must read as a dash and the buttons that depend on them must stay hidden.
 */
#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/AbstractPassengerDetails.h"
#include "screens/city/CityPassengerTransportsWaitingDetails.h"
#include "screens/city/PassengerConnectionData.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

class PassengerScreensTest : public RunningGameTest {
protected:
    PassengerScreensTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    std::string textOf(std::string_view query) {
        const auto element = drive::findShown(query);
        // The marker keeps a hidden element apart from one that is shown with a dash or an empty
        // text.
        return element ? drive::shownText(*element) : "(hidden)";
    }
};

TEST_F(PassengerScreensTest, WhatIsNotKnownYetShowsAsADash) {
    Ref<City> unseen;
    // Any city without data will do; the loop ends up with the last one. The assertion below stops
    // the test if the game has loaded them all.
    for (const auto& [id, city] : core()->objectManager()->getCities()) {
        if (!city->data())
            unseen = city;
    }
    ASSERT_TRUE(unseen);
    core()->gameOverlay()->addScreen(make<CityPassengerTransportsWaitingDetails>(unseen, Callback<int>{}));
    driver.settle();
    EXPECT_EQ(textOf("mTextWaitingTime"), "-");
    EXPECT_EQ(textOf("mBtInstantLoading"), "(hidden)");

    // The id belongs to no city, and the record has neither a utilisation nor the values of the
    // other direction.
    const Value elsewhere = Value::record({{"Id", "00000000-0000-0000-0000-00000000abcd"},
                                           {"PassengerLastHourFrom", 3},
                                           {"PriceFrom", 500},
                                           {"Storage", Value::record({{"Amount", 1}, {"Limit", 8}})}});
    const auto connection = make<PassengerConnectionData>(elsewhere, PassengerConnectionData::ARRIVAL_TYPE);
    EXPECT_FALSE(connection->city());
    core()->gameOverlay()->addScreen(make<PassengerArrivalDetails>(connection, unseen));
    driver.settle();
    EXPECT_EQ(textOf("mTextLine01"), "-");
    EXPECT_EQ(textOf("mWaitingTime"), "-");
    EXPECT_EQ(textOf("mBtAdopt"), "(hidden)");
}
