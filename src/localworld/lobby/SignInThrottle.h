#pragma once

#include "localworld/world/Types.h"

#include <map>
#include <string>

namespace localworld {

/// Slows down the guessing of passwords. After a few wrong ones for an account, or from an address (the whole loopback
/// network counting as one), the next attempt must wait, twice as long after each further failure, up to a quarter of
/// an hour; meanwhile it is refused unchecked. A right password clears its account's count; an address's count, and a
/// quiet account's, lapse after an hour. Kept in memory: a wrong password's call is undone, and what it counts must
/// stay.
class SignInThrottle {
public:
    /// Failures that cost nothing, so that a mistyped password or two answer at once.
    static constexpr int FREE_ACCOUNT_FAILURES = 3;
    static constexpr int FREE_ADDRESS_FAILURES = 10;
    static constexpr Time FIRST_WAIT = SECOND;
    static constexpr Time LONGEST_WAIT = 15 * MINUTE;
    static constexpr Time MEMORY = HOUR;

    /// How long an attempt for the account from the address must still wait; 0 when it may go ahead.
    Time waitFor(const std::string& account, const std::string& address) const;
    void noteFailure(const std::string& account, const std::string& address);
    void noteSuccess(const std::string& account);

private:
    struct Failures {
        int count = 0;
        Time lastAt = 0;
    };
    static std::string callerOf(const std::string& address);
    static Time waitAfter(const Failures& failures, int free, Time now);
    void forgetLapsed(Time now);

    std::map<std::string, Failures> mAccounts;
    std::map<std::string, Failures> mAddresses;
};

} // namespace localworld
