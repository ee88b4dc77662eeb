#pragma once

#include "base/Ref.h"

class AbstractGameOverlay;

/// Gives the HUD and the map back when a station view that covered them closes; a closing HUD is left alone.
void showHudAfterStation(const Ref<AbstractGameOverlay>& hud, bool portrait);
