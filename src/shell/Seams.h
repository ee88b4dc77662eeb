#pragma once

/// Registers the screens' side of the seams through which managers and the map reach the interface. The launcher
/// calls it before anything starts, and again after each `tearDown`.
void installSeams();
