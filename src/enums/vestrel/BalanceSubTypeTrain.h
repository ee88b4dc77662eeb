#pragma once

namespace vestrel {

/// The lines of the train section of the balance sheet.
struct BalanceSubTypeTrain final {
    static constexpr int TRAINS = 0;
    static constexpr int WAGGONS = 1;
    static constexpr int SERVICING = 2;
    static constexpr int RAILS = 3;
    static constexpr int UPGRADES = 4;
};

} // namespace vestrel

using vestrel::BalanceSubTypeTrain;
