/*
 * Pins the lookup of resource types and goods by name. Case matters, and an unknown type gives -1
 * where an unknown good gives no value.
 */
#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/ResourceTypes.h"

#include <gtest/gtest.h>

TEST(ResourceNames, TypesGoByTheServersNames) {
    const std::pair<const char*, int> cases[] = {
        {"MONEY", 0},  {"COUPON_RAIL", 67},  {"PLAY_PAYMENT", 73},           {"PLUS", 200},
        {"money", -1}, {"PLUS_ACCOUNT", -1}, {"COUPON_INSTANT_LOADING", -1}, {"MTX.OfferLotteryDiscount", 202},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ResourceTypes::getResourceTypeByName(name), type) << name;
}

TEST(ResourceNames, GoodsGoByTheirMemberNames) {
    EXPECT_EQ(ResourceIDs::byName("STEEL"), 20);
    EXPECT_EQ(ResourceIDs::byName("MAIL"), 101);
    // A resource type is not a good, even though its name is known above.
    EXPECT_EQ(ResourceIDs::byName("MONEY"), std::nullopt);
}
