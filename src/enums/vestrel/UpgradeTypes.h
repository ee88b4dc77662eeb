#pragma once

namespace vestrel {

/// What an upgrade of an engine improves. HITCH is the coupling of an era.
struct UpgradeTypes final {
    static constexpr int POWER = 1;
    static constexpr int SPEED = 2;
    static constexpr int RELIABILITY = 3;
    static constexpr int ACCELERATION = 4;
    static constexpr int HITCH = 5;
};

} // namespace vestrel

using vestrel::UpgradeTypes;
