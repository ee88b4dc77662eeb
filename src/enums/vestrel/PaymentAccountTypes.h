#pragma once

namespace vestrel {

/// The premium accounts.
struct PaymentAccountTypes final {
    static constexpr int PLUS = 0;
    static constexpr int SCIENTIST = 1;
    static constexpr int MECHANICS = 10;
};

} // namespace vestrel

using vestrel::PaymentAccountTypes;
