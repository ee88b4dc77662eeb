#pragma once

namespace vestrel {

/// The bonuses that a train can carry.
struct TrainBoniTypes final {
    static constexpr int MECHANIC = 0;
    static constexpr int BOOST = 1;
};

} // namespace vestrel

using vestrel::TrainBoniTypes;
