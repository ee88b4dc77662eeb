/*
 * Checks the rules behind the account pages by calling them directly, without opening a screen.
 * Most tests run a table of inputs against the expected result; for password warnings and name
 * refusals that result is a text key, and an empty string means there is nothing to say. The
 * country test alone loads real game texts, because its order depends on translated names.
 */
#include "screens/options/account/AccountRules.h"
#include "screens/options/account/OptionsAvatar.h"
#include "screens/options/account/OptionsChangeEmail.h"
#include "screens/options/account/OptionsChangeName.h"
#include "screens/options/account/OptionsChangePassword.h"
#include "support/system/TestTexts.h"
#include "system/lang/Locale.h"

#include <gtest/gtest.h>

namespace {

constexpr int DAY = 86400;

TEST(AccountRulesTest, ARenameCostsGoldForThirtyDaysAfterTheLast) {
    // Times are seconds relative to now, negative for the past. A rename one day ago leaves 29
    // days in which another costs gold. At exactly 30 days the result is still 0 and not empty;
    // one second later it is empty, as it is for an unset or null time.
    const std::pair<Value, std::optional<int>> cases[] = {
        {Value(), std::nullopt}, {Value(nullptr), std::nullopt}, {-30 * DAY - 1, std::nullopt}, {-DAY, 29 * DAY},
        {-30 * DAY, 0},
    };
    for (const auto& [lastChanged, paidFor] : cases)
        EXPECT_EQ(AccountRules::paidRenameSeconds(lastChanged), paidFor) << lastChanged.toString();
}

TEST(AccountRulesTest, BoughtGoldIsHeldForAWeekFromThePurchase) {
    // The hold is seven days less the purchase's age, so two days leave five. The difference
    // between the first two arguments counts as further time passed: one day more leaves four.
    EXPECT_EQ(AccountRules::purchaseLockLeft(1000, 1000, -2 * DAY), 5 * DAY);
    EXPECT_EQ(AccountRules::purchaseLockLeft(1000, 1000, -7 * DAY), 0);
    EXPECT_EQ(AccountRules::purchaseLockLeft(1000, 1000 + DAY, -2 * DAY), 4 * DAY) << "the screen stayed open a day";
}

TEST(AccountRulesTest, OnlyUploadsForThisWorldCanBeCollected) {
    const auto upload = [](const char* country, int gold) {
        return Value::record({{"country_id", country}, {"amount", gold}, {"plusAccount", gold * 10}});
    };
    const Value uploads = Value::list({upload("de", 100), upload("*", 20), upload("fr", 5), upload("ii", 3)});

    // The player's own country and "*" count here: 100 + 20 gold, with ten premium seconds for
    // each piece. What remains only sets `elsewhere`.
    const AccountRules::Collectable german = AccountRules::collectable(uploads, "de", false);
    EXPECT_EQ(german.gold, 120);
    EXPECT_EQ(german.premiumSeconds, 1200);
    EXPECT_TRUE(german.elsewhere) << "France and the international worlds";

    // On an international world "ii" is collected together with "*", giving 20 + 3. No upload is
    // for "en", and those for "de" and "fr" are left over.
    const AccountRules::Collectable international = AccountRules::collectable(uploads, "en", true);
    EXPECT_EQ(international.gold, 23);
    EXPECT_TRUE(international.elsewhere);

    const AccountRules::Collectable none = AccountRules::collectable(Value::list(), "de", true);
    EXPECT_EQ(none.gold, 0);
    EXPECT_FALSE(none.elsewhere);
}

TEST(AccountRulesTest, PasswordsAreCheckedBeforeTheyAreSent) {
    // One character is too short for the current password and two are enough. Two empty new
    // entries match each other but still count as missing, and the comparison minds upper and
    // lower case.
    const std::tuple<const char*, const char*, const char*, std::string> cases[] = {
        {"a", "secret", "secret", "IDS_WARNING_PROVIDE_PASSWORD"},
        {"old", "", "", "IDS_WARNING_PROVIDE_PASSWORD"},
        {"old", "secret", "secreT", "IDS_WARNING_PASSWORD_DONT_MATCH"},
        {"ol", "se", "se", ""},
    };
    for (const auto& [current, fresh, repeated, warning] : cases)
        EXPECT_EQ(OptionsChangePassword::entriesWarning(current, fresh, repeated), warning) << current << " " << fresh;
}

TEST(AccountRulesTest, AnAddressIsSentOnlyWhenValidAndTypedTwice) {
    // Typing the same address twice is not enough: a domain without an ending is refused, and so
    // is a single character before the @.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"new.player@example.org", "new.player@example.org", true},
        {"new.player@example.org", "new.player@example.or", false},
        {"new.player@example", "new.player@example", false},
        {"a@example.org", "a@example.org", false},
        {"a+b@example.org", "a+b@example.org", true},
    };
    for (const auto& [address, repeated, sent] : cases)
        EXPECT_EQ(OptionsChangeEmail::canSend(address, repeated), sent) << address << " " << repeated;
}

TEST(AccountRulesTest, ARefusedNameSaysWhyOnlyForTheKnownRefusals) {
    const auto refusal = [](const char* type, int number) {
        return Value::record({{"type", type}, {"number", number}});
    };
    // Type and number must match as a pair. The last two checks swap the numbers between the types
    // and get an empty text.
    EXPECT_EQ(OptionsChangeName::refusalText(refusal(R"(zarventhal\exceptions\AccountException)", 0)),
              "IDS_ERROR_CODE_10031");
    EXPECT_EQ(OptionsChangeName::refusalText(refusal(R"(browsergame\exceptions\GameException)", 32)),
              "IDS_NAME_NOT_ALLOWED");
    EXPECT_EQ(OptionsChangeName::refusalText(refusal(R"(browsergame\exceptions\GameException)", 0)), "");
    EXPECT_EQ(OptionsChangeName::refusalText(refusal(R"(zarventhal\exceptions\AccountException)", 32)), "");
}

TEST(AccountRulesTest, CountriesAreInTheOrderOfTheirNamesBehindNone) {
    useGameTexts("de-DE");
    const ValueList entries = OptionsAvatar::countryEntries();
    ASSERT_EQ(entries.size(), 208u);
    EXPECT_EQ(entries[0]["ID"], 0);
    EXPECT_FALSE(entries[0].has("filterScreen")) << "choosing none changes nothing";
    std::vector<int> ids;
    for (size_t at = 1; at < entries.size(); ++at) {
        ids.push_back(entries[at]["ID"].toInt());
        EXPECT_EQ(entries[at]["extraIcon"], "Flags/" + entries[at]["ID"].toString());
    }
    // Sorting puts equal ids side by side, which std::ranges::unique needs to find duplicates. A
    // smallest id of 1 shows that 0 belongs to the first entry alone.
    std::ranges::sort(ids);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(std::ranges::unique(ids).begin(), ids.end());
    // Finds a country's index by its translated name. A name that is not in the list gives the
    // list's size, which lies behind every real entry.
    const auto position = [&](std::string_view german) {
        return std::ranges::find_if(
                   entries,
                   [&](const Value& entry) { return Locale::translate(entry["label"].toString()) == german; }) -
               entries.begin();
    };
    // In plain byte order Ä and Ö would come after Z, since their UTF-8 bytes are higher than
    // those of the plain letters. Österreich between Oman and Pakistan rules that order out.
    EXPECT_LT(position("Ägypten"), position("Albanien")) << "an umlaut sorts as its plain letter";
    EXPECT_LT(position("Oman"), position("Österreich"));
    EXPECT_LT(position("Österreich"), position("Pakistan"));
}

} // namespace
