#pragma once

#include <cstdint>

// Formulas about waggons that the client shows and the server charges by.

/// The most waggons of one good that one order buys or sells.
inline constexpr int MAX_WAGGON_TRADE = 1000;

/// The money that `change` waggons of one good cost (a positive change) or bring (a negative one, which gives a
/// negative amount). Coupons pay for bought waggons first. A sold waggon brings three quarters of its price, and the
/// whole sale is cut towards zero.
std::int64_t waggonTradePrice(int unitPrice, int change, int coupons = 0);
