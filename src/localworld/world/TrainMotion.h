#pragma once

#include "localworld/world/Trains.h"

namespace localworld {

/// Serves the stop that the train has just reached and starts its next leg.
void arrive(World& world, Train& train);
/// Serves row `train.next`, at whose place the train stands, and starts the next leg, not before `readyAt`.
void serveAndLeave(World& world, Train& train, Time readyAt);
/// Sets departure, speed and arrival for the leg from `lastStop` to row `next`.
void startLeg(World& world, Train& train, Time departure);

/// Lets a loading train leave now.
void endWait(World& world, Train& train);
/// Stops the train at its last stop at once. Its cargo is lost and its waggons go back to the depot.
void halt(Train& train);

} // namespace localworld
