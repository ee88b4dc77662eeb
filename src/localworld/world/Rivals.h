#pragma once

#include "localworld/world/Players.h"
#include "localworld/world/Trains.h"

// The other players. Each supplies its home town with a few trains. These deliver as a steady flow at the beat of the
// cities' consumption, which costs far less than running them stop by stop.

namespace localworld {

inline constexpr int RIVAL_COUNT = 40;
inline constexpr int RIVALS_ONLINE = 8;

void foundRivals(World& world);
/// Some rivals are always online and the others never.
bool isRivalOnline(const Player& player);
/// The train where its timetable has it now.
Train estimateRivalTrain(World& world, Train train);
/// What each rival's trains bring as they run now: by rival and good, tons a millisecond.
std::map<Id, std::map<int, double>> rivalFlows(World& world);
/// What each rival's trains earn as they run now: money a millisecond, by rival.
std::map<Id, double> rivalEarnings(World& world);

} // namespace localworld
