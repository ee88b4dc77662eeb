#pragma once

namespace vestrel {

/// How far the endgame of a world has come.
struct EndgameStatus final {
    static constexpr int DISABLED = 0;
    static constexpr int ACTIVE = 1;
    static constexpr int FINISHED = 2;
};

} // namespace vestrel

using vestrel::EndgameStatus;
