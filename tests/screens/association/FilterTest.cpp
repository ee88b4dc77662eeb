/*
 * Checks the entries that Filter offers for towns and for nationalities: their order, their IDs
 * and their extra icons. The towns are reduced to label strings for comparison, while the
 * nationalities, which come from the game's German texts, are checked by rule.
 */
#include "screens/association/Filter.h"

#include "base/GUIDUtil.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

namespace {

// An asterisk marks an entry with an extra icon, so one comparison covers both order and icons.
std::vector<std::string> labels(const ValueList& entries) {
    std::vector<std::string> shown;
    for (const Value& entry : entries)
        shown.push_back(entry["label"].toString() + (entry["extraIcon"] ? "*" : ""));
    return shown;
}

} // namespace

TEST(FilterTest, TheTownsBeginWithAllAndTheHomeTownWhichComesOnlyOnce) {
    useTexts({{"IDS_ALL", "All"}});
    const std::vector<Filter::Town> towns = {
        {"a", "Ashford", false}, {"b", "Brookley", true}, {"c", "Cinderby", false}, {"d", "Dunmore", true}};
    const ValueList entries = Filter::townList(towns, "c");
    EXPECT_EQ(labels(entries), (std::vector<std::string>{"All", "Cinderby*", "Ashford", "Brookley*", "Dunmore*"}))
        << "the home town and the towns that the tracks reach carry the icon";
    EXPECT_EQ(entries[0]["ID"].toString(), NIL_GUID) << "all towns are searched as the nil GUID";
    // Ashford is not flagged as reached, so its icon comes from being the home town alone.
    EXPECT_EQ(labels(Filter::townList(towns, "a"))[1], "Ashford*");
}

TEST(FilterTest, TheNationalitiesBeginWithAllAndFollowTheirNames) {
    useGameTexts("de-DE");
    const ValueList entries = Filter::countryList();
    ASSERT_EQ(entries.size(), 208u);
    EXPECT_EQ(entries[0]["ID"].toInt(), 0);
    EXPECT_FALSE(entries[0]["extraIcon"]);
    // Entry 0 is the one for all and stands outside the name order, so the first pair compared is
    // 1 and 2.
    for (size_t at = 2; at < entries.size(); ++at)
        EXPECT_LE(entries[at - 1]["label"].toString(), entries[at]["label"].toString());
    EXPECT_EQ(entries[1]["extraIcon"].toString(), "Flags/" + entries[1]["ID"].toString());
}
