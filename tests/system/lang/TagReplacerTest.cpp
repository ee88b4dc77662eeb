/*
 * Checks how tags in a text are replaced by values, names and links, with a fixed set of texts and
 * lookups.
 */
#include "system/lang/TagReplacer.h"

#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

TEST(TagReplacer, FillsEachKindOfTag) {
    useTexts({{"IDS_RESS_001", "Coal"},
              {"IDS_RESS_049", "Passengers"},
              {"IDS_TONS_SHORT_VALUE", "%0 t"},
              {"IDS_CURRENCY_SYMBOL", "$"},
              {"IDS_TECH_NAME_012", "Swift"},
              {"IDS_SKINS", "Liveries"},
              {"IDS_COLLECTBONUSLINK", "Collect"}});
    // Both lookups answer an unknown key with an empty string, which leaves an empty place in the
    // text.
    TagReplacer::setLookUps({.objectName = [](const std::string& id) { return id == "c1" ? "Ashby" : ""; },
                             .actionTypeName = [](int type) { return type == 13 ? "IDS_SKINS" : ""; }});
    const auto link = [](const std::string& target, const std::string& label) {
        return "<b><a href=\"event:" + target + "\"><font color=\"#0000FF\">" + label + "</font></a></b>";
    };

    // The digit in a tag is the index of its first parameter, and some tags read the next one too:
    // _RESOURCEVALUE2 takes 8 as the amount and 1 as the resource, IDS_RESS_001. An empty train
    // name gives way to the type's name. A tag without its parameter stays as written. Names are
    // escaped, and a tag inside a name is not filled in turn.
    const std::tuple<std::string, ValueList, std::string> cases[] = {
        {"From _PLAYER0 (_PLAYERNOLINK0)", {"u1", "Anna"}, "From " + link("user,u1,Anna", "Anna") + " (Anna)"},
        {"_CORPORATION0", {"a1"}, link("corporation,a1", "")},
        {"_OBJECT0, _OBJECTNOLINK1.", {"c1", "c2"}, link("object,c1", "Ashby") + ", ."},
        {"_VALUE0 _VALUE0 _MONEY1 _MONEY2", {"1500", -20}, "1,500 1,500 -$20 _MONEY2"},
        {"_TRAIN0, _TRAIN2, _TRAINTYPE2", {12, "", 12, "Dora"}, "Swift, Dora, Swift"},
        {"_RESOURCEVALUE0, _RESOURCEVALUE2", {1500, 49, 8, 1}, "1,500 Passengers, 8 t Coal"},
        {"_PREMIUMFEATURE0/_PREMIUMFEATURE1", {13, 1}, "Liveries/"},
        {"_COLLECTBONUSLINK0", {0}, link("screen,inviteFriendsStatus", "Collect")},
        {"_COLLECTBONUSLINK0", {}, "_COLLECTBONUSLINK0"},
        // Names are only ever text.
        {"_PLAYER0", {"u1", "\"><b>"}, link("user,u1,&quot;&gt;&lt;b&gt;", "&quot;&gt;&lt;b&gt;")},
        {"_TRAIN0 _CORPORATIONNOLINK0", {12, "A&B _MONEY0"}, "A&amp;B _MONEY0 A&amp;B _MONEY0"},
    };
    for (const auto& [text, params, expected] : cases)
        EXPECT_EQ(TagReplacer::replaceTags(text, params), expected) << text;
}
