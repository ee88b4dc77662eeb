#pragma once

#include "base/Value.h"

class FXElement;

/// What the overlays that move trains into and out of the museum share. A move is counted in engine slots.
namespace MuseumSlots {

/// The free engine slots of the museum, or of the fleet in service.
int freeSlots(bool museum);
/// Shows a count of free slots on `text`; one below zero, a shortfall, in the warning colour.
void showFreeSlots(FXElement& text, int free);
/// The connected cities as items of a pick-one list, in the order of the map's registry.
ValueList connectedCityItems();

} // namespace MuseumSlots
