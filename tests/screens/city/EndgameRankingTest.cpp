/*
 * Checks how a record of ranking entries becomes a sorted list.
 */
#include "screens/city/EndgameRanking.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> idsOf(const ValueList& ranking) {
    std::vector<std::string> ids;
    for (const Value& entry : ranking)
        ids.push_back(entry["ID"].toString());
    return ids;
}

} // namespace

TEST(EndgameRankingTest, PositionsCountAsNumbersAndKeysBecomeIDs) {
    const auto entry = [](const Value& position) { return Value::record({{"Position", position}, {"Delivered", 5}}); };
    // Positions come as text or as numbers. Compared as text, "10" would stand before "2"; as
    // numbers it comes last. The entry that is no record is dropped.
    const Value entries = Value::record(
        {{"ten", entry("10")}, {"nine", entry(9)}, {"two", entry(2)}, {"broken", 7}, {"one", entry("1")}});
    const ValueList ranking = endgameRanking(entries);
    EXPECT_EQ(idsOf(ranking), (std::vector<std::string>{"one", "two", "nine", "ten"}));
    EXPECT_EQ(ranking.front()["Delivered"], 5);
    // The ID is added to a copy, so the caller's record stays unchanged.
    EXPECT_FALSE(entries["one"].has("ID"));
    EXPECT_TRUE(endgameRanking(Value()).empty());
}
