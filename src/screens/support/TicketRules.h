#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

/// What a support ticket must satisfy, and how it is filed, from plain values.
namespace TicketRules {

inline constexpr int MIN_MESSAGE_LENGTH = 10;

enum Category {
    STATE_CATEGORY_GAME_SUPPORT,
    STATE_CATEGORY_PLUS_SUPPORT,
    STATE_CATEGORY_INFRINGEMENT,
    STATE_CATEGORY_BETA_FEEDBACK,
};
enum ProblemState { STATE_PROBLEM_PAYMENT, STATE_PROBLEM_OTHERS };
enum PaymentState {
    STATE_PAYMENT_SMS,
    STATE_PAYMENT_DEBIT,
    STATE_PAYMENT_CREDITCARD,
    STATE_PAYMENT_BANKTRANSFER,
    STATE_PAYMENT_PAYPAL,
    STATE_PAYMENT_MONEYBOOKERS,
    STATE_PAYMENT_OTHERS,
};

/// Long enough once every space is left out.
bool isMessageLongEnough(std::string_view message);
/// An optional "+" or "00", a country code of one to three digits that does not begin with 0, and 3 to 10 digits more,
/// whatever else is written between them.
bool isValidPhoneNumber(std::string_view typed);
/// The kind of ticket that the support files a category's tickets under.
int ticketType(int category);

/// The problems of a category as items {label, id, state}: those whose texts the language has, in order.
ValueList problems(int category);
/// The payment methods as items {label, id, state}.
ValueList paymentMethods();
/// The categories as items {label, state}.
ValueList categories();

} // namespace TicketRules
