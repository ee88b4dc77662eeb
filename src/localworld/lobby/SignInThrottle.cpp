/*
 * Counts failed sign-ins for each account and each caller, and turns the counts into a wait.
 * waitFor is to be asked before a password is checked, and noteFailure or noteSuccess told the
 * result afterwards. Reading and writing both pass the address through callerOf, so they meet the
 * same entry.
 */
#include "localworld/lobby/SignInThrottle.h"

#include "base/Clock.h"

#include <algorithm>

namespace localworld {

Time SignInThrottle::waitAfter(const Failures& failures, int free, Time now) {
    if (failures.count < free || now - failures.lastAt >= MEMORY)
        return 0;
    // With 3 free failures the third waits one second, the fourth two, and the thirteenth would
    // wait 1024 but is held to 900. The limit of 20 keeps the shift in range however high the
    // count climbs.
    const int doublings = std::min(failures.count - free, 20);
    const Time wait = std::min(FIRST_WAIT << doublings, LONGEST_WAIT);
    // The wait runs from the last failure, so time that has passed since then is taken off.
    return std::max<Time>(failures.lastAt + wait - now, 0);
}

/// Every address of the loopback network is this machine: a process that calls from 127.0.0.2 rather than 127.0.0.1
/// is no other caller.
std::string SignInThrottle::callerOf(const std::string& address) {
    return address.starts_with("127.") || address == "::1" ? "loopback" : address;
}

Time SignInThrottle::waitFor(const std::string& account, const std::string& address) const {
    const Time now = nowMs();
    Time wait = 0;
    if (const auto found = mAccounts.find(account); found != mAccounts.end())
        wait = waitAfter(found->second, FREE_ACCOUNT_FAILURES, now);
    // The longer of the two waits holds.
    if (const auto found = mAddresses.find(callerOf(address)); found != mAddresses.end())
        wait = std::max(wait, waitAfter(found->second, FREE_ADDRESS_FAILURES, now));
    return wait;
}

void SignInThrottle::noteFailure(const std::string& account, const std::string& address) {
    const Time now = nowMs();
    // Comes before the entries are looked up: a failure after a quiet hour then starts again at 1,
    // and no pointer taken below can lose its entry.
    forgetLapsed(now);
    for (Failures* failures : {&mAccounts[account], &mAddresses[callerOf(address)]})
        *failures = {failures->count + 1, now};
}

void SignInThrottle::noteSuccess(const std::string& account) {
    mAccounts.erase(account);
}

/// Guesses at many addresses must not fill the memory.
void SignInThrottle::forgetLapsed(Time now) {
    for (auto* failures : {&mAccounts, &mAddresses})
        std::erase_if(*failures, [&](const auto& entry) { return now - entry.second.lastAt >= MEMORY; });
}

} // namespace localworld
