/*
 * Checks what the player typed into a support ticket and builds the item lists for its choices.
 * Most lists come from numbered texts of the current language, so adding a text adds an item. The
 * states in the items are the enum values of the header, which ties the order of the texts to the
 * order of the enums.
 */
#include "screens/support/TicketRules.h"

#include "platform/text/Regex.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// The problems of the plus support that are about a payment.
bool isPaymentProblem(int number) {
    // Counts from 1 like the text ids, so texts 04 to 06 match, whose items carry the ids 3 to 5.
    return number >= 4 && number <= 6;
}

/// Items of the texts "<prefix>01", "<prefix>02" and on, for as long as the language has them.
ValueList numberedItems(std::string_view prefix, int (*stateOf)(int number)) {
    ValueList items;
    for (int number = 1;; ++number) {
        const std::string id = fmt::format("{}{:02}", prefix, number);
        // The first missing number ends the list: with 01, 02 and 04 present, 04 is not reached.
        if (!Locale::exists(id))
            return items;
        items.push_back(Value::record(
            {{"label", Locale::translate(id)}, {"textID", id}, {"id", number - 1}, {"state", stateOf(number)}}));
    }
}

} // namespace

namespace TicketRules {

bool isMessageLongEnough(std::string_view message) {
    return std::ranges::count_if(message, [](char c) { return c != ' '; }) >= MIN_MESSAGE_LENGTH;
}

bool isValidPhoneNumber(std::string_view typed) {
    std::string digits;
    for (const char c : typed) {
        // A plus sign is kept wherever it stands, so one in the middle makes the match fail.
        if (c == '+' || (c >= '0' && c <= '9'))
            digits += c;
    }
    // "+49 170-1234567" becomes "+491701234567" and passes; "0170 1234567" fails, since a single
    // leading 0 is neither the prefix "00" nor the start of a country code.
    static const Regex phone(R"((\+|00)?[1-9][0-9]{0,2}[0-9]{3,10})");
    return !digits.empty() && phone.matchesWhole(digits);
}

int ticketType(int category) {
    switch (category) {
    case STATE_CATEGORY_PLUS_SUPPORT:
        return 1;
    case STATE_CATEGORY_BETA_FEEDBACK:
        return 2;
    default:
        // Infringement tickets share this type with those about the game.
        return 0;
    }
}

ValueList problems(int category) {
    switch (category) {
    case STATE_CATEGORY_PLUS_SUPPORT:
        return numberedItems("IDS_PLUS_SUPPORT_PROBLEM_", [](int number) {
            return int(isPaymentProblem(number) ? STATE_PROBLEM_PAYMENT : STATE_PROBLEM_OTHERS);
        });
    case STATE_CATEGORY_INFRINGEMENT:
        return numberedItems("IDS_INFRINGEMENT_SUPPORT_", [](int) { return int(STATE_PROBLEM_OTHERS); });
    case STATE_CATEGORY_BETA_FEEDBACK:
        return {Value::record({{"label", "IDS_BETA_FEEDBACK_BUG"}, {"state", STATE_PROBLEM_OTHERS}}),
                Value::record({{"label", "IDS_BETA_FEEDBACK_FEEDBACK"}, {"state", STATE_PROBLEM_OTHERS}})};
    default:
        return numberedItems("IDS_GAME_SUPPORT_PROBLEM_LOGGED_IN_", [](int) { return int(STATE_PROBLEM_OTHERS); });
    }
}

ValueList paymentMethods() {
    // Text 01 gets state 0, the first PaymentState, so the texts must follow that enum's order.
    return numberedItems("IDS_PLUS_SUPPORT_PAYMENT_", [](int number) { return number - 1; });
}

ValueList categories() {
    ValueList items;
    int state = STATE_CATEGORY_GAME_SUPPORT;
    // The labels must stay in the order of Category, as the state is counted up along them.
    for (const char* label : {"IDS_GAME_SUPPORT", "IDS_PLUS_SUPPORT", "IDS_INFRINGEMENT", "IDS_BETA_FEEDBACK"})
        items.push_back(Value::record({{"label", Locale::translate(label)}, {"state", state++}}));
    return items;
}

} // namespace TicketRules
