/*
 * Numbers the kinds of map objects from 0 to 6; a zeroed kind reads as `NONE`.
 */
#pragma once

namespace vestrel {

/// The kinds of map objects.
struct ObjectTypes final {
    static constexpr int NONE = 0;
    static constexpr int PROP = 1;
    static constexpr int CITY = 2;
    static constexpr int FACTORY = 3;
    static constexpr int TRACK = 4;
    static constexpr int TRAIN = 5;
    static constexpr int WAREHOUSE = 6;
};

} // namespace vestrel

using vestrel::ObjectTypes;
