#pragma once

/// What the city and factory buttons of the zoomed-out map have in common.
namespace IconLook {

/// Undoes the map's scale, and halves the button.
inline double scale(double mapScale) {
    return 0.5 / mapScale;
}

inline double alpha(bool isConnected) {
    return isConnected ? 1 : 0.33;
}

} // namespace IconLook
