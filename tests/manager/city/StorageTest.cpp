/*
 * Checks the figures and sprite names behind a storage display: the chaining bonus on a price, the
 * fields a delivery keeps or drops on update, and the choice of meter sprite. The price test feeds
 * chaining data into a delivery, so it relies on the bonus checked just before it.
 */
#include "manager/city/BarColorUtils.h"
#include "manager/city/ChainingData.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "support/game/SignedInTest.h"

#include <cmath>

using StorageTest = SignedInTest;

TEST_F(StorageTest, TheChainingBonusFallsAsAGoodsShareGrows) {
    const Value coal = core()->propertyManager()->getProperty("const_resources")[0];
    const double mean = (coal["baseprice"].toInt() + coal["minimumPrice"].toInt()) / 2.0;
    const auto chain = [](int in, int out) {
        return make<ChainingData>(
            Value::record({{"In", Value::record({{1, in}})}, {"Out", Value::record({{3, out}})}}));
    };
    // The three results fit mean / 2 * (1 - share)², with share = in / (in + out): 200 of 400
    // gives 0.25 / 2, so mean / 8.
    EXPECT_EQ(chain(0, 200)->getPriceBonus(1), std::round(mean / 2));
    EXPECT_EQ(chain(200, 200)->getPriceBonus(1), std::round(mean / 8));
    EXPECT_EQ(chain(200, 0)->getPriceBonus(1), 0);
    // Resource 6 is in neither record, so it earns nothing.
    EXPECT_EQ(chain(200, 200)->getPriceBonus(6), 0);

    // The ID may be text, and the price loses its fraction before the bonus is added: 200.9 counts
    // as 200.
    const auto good = make<DeliveryData>(Value::record({{"ResourceId", "1"}, {"Price", 200.9}}), chain(0, 200));
    EXPECT_EQ(good->price(), 200 + std::round(mean / 2));
    good->update(Value::record({{"ResourceId", 1}}), chain(0, 200));
    EXPECT_EQ(good->price(), 0) << "a row without a price earns nothing, whatever its bonuses";
}

TEST_F(StorageTest, ADeliveryByThePlayerIsRemembered) {
    const auto good = make<DeliveryData>(Value::record({{"ResourceId", 1}, {"DeliveredByPlayer", "0"}}));
    EXPECT_FALSE(good->deliveredByPlayer());
    good->update(Value::record({{"ResourceId", 1}, {"DeliveredByPlayer", true}}));
    // This row lacks the flag, which must stay true, unlike a missing price, which resets to 0.
    // The trend is cut towards zero, from -2.7 to -2.
    good->update(Value::record({{"ResourceId", 1}, {"Trend", -2.7}}));
    EXPECT_TRUE(good->deliveredByPlayer());
    EXPECT_EQ(good->trend(), -2);
}

TEST_F(StorageTest, MetersShowStockAndTrend) {
    const double growth = BarColorUtils::growthLevel(120);
    EXPECT_EQ(BarColorUtils::getResourceBarColor(80, 0.1, growth, -1), "SpriteUIMeterStandardRed");
    EXPECT_EQ(BarColorUtils::getResourceBarColor(90, 0.2, growth, 2), "SpriteUIMeterRisingYellow");
    EXPECT_EQ(BarColorUtils::getResourceBarColor(100, 0.1, growth, -2.1), "SpriteUIMeterFallingStrongGreen");
    EXPECT_EQ(BarColorUtils::getResourceBarColor(0, 0, growth, 0, BarColorUtils::BLUE_BAR), "SpriteUIMeterStandard-40");
}
