#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace localworld {

/// A package of gold as the maker lists it in the store and at the receipt service. The two must agree on the price.
struct GoldPackage {
    /// The store's product id. Zero-padded, so that the text order is the order of size.
    std::string_view productId;
    /// Picks the picture of the row.
    int number;
    int credit;
    /// Millionths of a euro.
    std::int64_t priceMicros;
};

inline constexpr std::string_view STORE_CURRENCY = "EUR";
/// The store puts the name of the app after the title of each product.
inline constexpr std::string_view STORE_APP_NAME = "Zarventhal";

inline constexpr std::array<GoldPackage, 6> GOLD_PACKAGES = {{
    {"gold.00100", 1, 100, 990'000},
    {"gold.00550", 2, 550, 4'990'000},
    {"gold.01200", 3, 1200, 9'990'000},
    {"gold.02500", 4, 2500, 19'990'000},
    {"gold.06500", 5, 6500, 49'990'000},
    {"gold.14000", 6, 14000, 99'990'000},
}};

/// Null when the store sells no such product.
const GoldPackage* findGoldPackage(std::string_view productId);

} // namespace localworld
