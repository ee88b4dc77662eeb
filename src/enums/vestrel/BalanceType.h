/*
 * Numbers the sections of the balance sheet from 0 to 8 without gaps, as plain `int` constants.
 */
#pragma once

namespace vestrel {

/// The sections of the balance sheet.
struct BalanceType final {
    static constexpr int TRANSPORT = 0;
    static constexpr int LICENCES = 1;
    // The lines inside this section have their own numbers in `BalanceSubTypeTrain`, starting
    // again at 0.
    static constexpr int TRAINS = 2;
    static constexpr int FACTORIES = 3;
    static constexpr int BUILDINGS = 4;
    static constexpr int CHAINING = 5;
    static constexpr int OTHERS = 6;
    static constexpr int TENDERING = 7;
    static constexpr int ACHIEVEMENTS = 8;
};

} // namespace vestrel

using vestrel::BalanceType;
