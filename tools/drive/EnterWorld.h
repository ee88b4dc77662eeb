#pragma once

namespace drive {

class Driver;

/// Taps its way from the start menu to the map, as a returning player does whose sign-in and world are remembered.
void enterWorld(Driver& driver);
/// Whether the HUD stands on a map that has loaded.
bool standsOnMap();

} // namespace drive
