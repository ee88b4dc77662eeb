/*
 * Checks the rules for a support ticket one function at a time: the length of the message, the
 * form of the phone number, the ticket type and the list of problems, which depends on the texts
 * that the test sets.
 */
#include "screens/support/TicketRules.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace TicketRules;

TEST(TicketRulesTest, AMessageNeedsTenCharactersBesideItsSpaces) {
    // Both refused messages have nine letters; the first is 15 characters long with its spaces,
    // which do not count.
    EXPECT_FALSE(isMessageLongEnough("abcd  efghi    "));
    EXPECT_FALSE(isMessageLongEnough("ninelette"));
    EXPECT_TRUE(isMessageLongEnough("ten letter s"));
}

TEST(TicketRulesTest, APhoneNumberHasACountryCodeAndThreeToTenDigitsMore) {
    for (const char* valid : {"+44 20 7946 0958", "0044 (20) 7946-0958", "+49 301", "4930123456789", "1234"})
        EXPECT_TRUE(isValidPhoneNumber(valid)) << valid;
    // Thirteen digits pass above and fourteen fail here; a country code may not begin with 0, and
    // a plus may only stand in front.
    for (const char* invalid : {"", "0123456", "+0 123 456", "123", "+12345678901234", "00", "phone", "12+345"})
        EXPECT_FALSE(isValidPhoneNumber(invalid)) << invalid;
}

TEST(TicketRulesTest, EachCategoryIsFiledUnderItsTicketType) {
    EXPECT_EQ(ticketType(STATE_CATEGORY_GAME_SUPPORT), 0);
    EXPECT_EQ(ticketType(STATE_CATEGORY_PLUS_SUPPORT), 1);
    EXPECT_EQ(ticketType(STATE_CATEGORY_INFRINGEMENT), 0);
    EXPECT_EQ(ticketType(STATE_CATEGORY_BETA_FEEDBACK), 2);
}

TEST(TicketRulesTest, TheProblemsEndAtTheFirstMissingTextAndThreeOfThePlusSupportAreAboutPayment) {
    TestTexts texts;
    for (int number = 1; number <= 7; ++number)
        texts.emplace_back("IDS_PLUS_SUPPORT_PROBLEM_0" + std::to_string(number), "p" + std::to_string(number));
    // Text 08 is left out, so 09 is not reached and the list ends at seven.
    texts.emplace_back("IDS_PLUS_SUPPORT_PROBLEM_09", "after a gap");
    useTexts(texts);
    const ValueList items = problems(STATE_CATEGORY_PLUS_SUPPORT);
    ASSERT_EQ(items.size(), 7u);
    for (size_t index = 0; index < items.size(); ++index) {
        // Indexes 3 to 5 are the texts 04 to 06.
        const bool payment = index >= 3 && index <= 5;
        EXPECT_EQ(items[index]["state"].toInt(), payment ? STATE_PROBLEM_PAYMENT : STATE_PROBLEM_OTHERS) << index;
        EXPECT_EQ(items[index]["id"].toInt(), static_cast<int>(index));
    }
    const ValueList feedback = problems(STATE_CATEGORY_BETA_FEEDBACK);
    ASSERT_EQ(feedback.size(), 2u);
    EXPECT_EQ(feedback[0]["label"], "IDS_BETA_FEEDBACK_BUG");
}

} // namespace
