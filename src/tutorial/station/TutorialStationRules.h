#pragma once

#include "screens/station/BuildingUpgradeView.h"
#include "screens/station/lottery/LotteryTicket.h"

/// The tutorial's rules for its station, its two building screens and its lottery, on plain values.
namespace TutorialStationRules {

/// Strokes over the ticket's middle that uncover it.
inline constexpr int LOTTERY_STROKES = 55;
inline constexpr int TICKET_PRICE = 25;
/// The jackpot shown is drawn anew at each opening.
inline constexpr int JACKPOT_LOWEST = 2500;
inline constexpr int JACKPOT_HIGHEST = 17500;
/// How far the station glides towards its target in one update.
inline constexpr double GLIDE_STEP = 10;
/// How far from the turn to a building the station may rest so that no label is cut, as a share of the display's
/// width.
inline constexpr double FOCUS_REACH = 0.125;

/// The details of a building at a level: the two buildings of the lessons grow, the others show their level.
BuildingUpgradeFacts upgradeFacts(int buildingType, int level);
/// Seconds that the upgrade would take; none for a building without a lesson.
int upgradeSeconds(int buildingType, int level);
bool mayUpgrade(int buildingType, int step);
/// Whether the building details keep their close button and the back key to themselves: while a lesson waits for
/// the upgrade, which the details alone offer, and while the last word on the maintenance hall is said.
bool detailsCloseLocked(int step);

/// The first ticket holds gold, every later one money.
TicketLook ticketLook(int ticketsPlayed);
bool mayBuyTicket(int step);
bool mayCloseLottery(int step);

/// The box's x after one update of the glide towards `target`.
double glide(double x, double target);
/// The box's x that brings a point of the scene (at `sceneX` in its own units) to the middle of the display, or of
/// what is left of it right of `clearFrom` (in the display's units), as far as the scene reaches.
double centredFocus(double sceneX, double scale, double sceneWidth, double stageWidth, double clearFrom = 0);

} // namespace TutorialStationRules
