#pragma once

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>

/// The rules of the account screens, on plain values.
namespace AccountRules {

/// A name may be changed for free again this long after the last change.
inline constexpr int FREE_RENAME_SECONDS = 2'592'000;
/// Gold bought this long ago may leave the world.
inline constexpr int PURCHASE_LOCK_SECONDS = 604'800;
inline constexpr const char* NAME_CHARACTERS = "A-Za-z0-9_.-";

/// Seconds until a rename is free again, from "lastNameChanged" (relative seconds, null or absent when never);
/// none when it is free now.
std::optional<int> paidRenameSeconds(const Value& lastNameChanged);

/// Seconds until bought gold may leave: `arrivedAt` and `now` are the clock in seconds, `lastPayment` relative to
/// `arrivedAt`. Zero or less when it may.
int purchaseLockLeft(std::int64_t arrivedAt, std::int64_t now, int lastPayment);

/// What an overview offers to collect in this world.
struct Collectable {
    int gold = 0;
    int premiumSeconds = 0;
    /// Some of it waits for a world of another country.
    bool elsewhere = false;
};

/// Sums the uploads that count in a world of `country`: its own, those for every country ("*"), and on a world of
/// more than two languages the international ones ("ii").
Collectable collectable(const Value& uploads, const std::string& country, bool multiLanguage);

} // namespace AccountRules
