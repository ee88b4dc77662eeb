#pragma once

#include "base/Value.h"

/// What a tap on a notification does. Each takes the notification's type and parameters, and does nothing when a
/// parameter that it needs is missing or names nothing.
namespace SMSLinkActions {

using LinkAction = void (*)(int type, const ValueList& parameters);

/// What a tap on a notification of that type opens; null when it opens nothing.
LinkAction forType(int type);

void openCityScreen(int type, const ValueList& parameters);
void openFactoryScreen(int type, const ValueList& parameters);
void openStation(int type, const ValueList& parameters);
void openProfileScreen(int type, const ValueList& parameters);
void openTechtree(int type, const ValueList& parameters);
void centerOnCity(int type, const ValueList& parameters);
void openLicenceScreen(int type, const ValueList& parameters);
void openWorkerAuctionScreen(int type, const ValueList& parameters);
void centerOnTrack(int type, const ValueList& parameters);
void openOurAssociationScreen(int type, const ValueList& parameters);
void openHeadquarterScreen(int type, const ValueList& parameters);
void openConversationScreen(int type, const ValueList& parameters);
void openVehiclesScreen(int type, const ValueList& parameters);
void openBuyTrainScreen(int type, const ValueList& parameters);
void openAchievementScreen(int type, const ValueList& parameters);
void openAnyAssociationScreen(int type, const ValueList& parameters);
void openMinigameSearchOverview(int type, const ValueList& parameters);

} // namespace SMSLinkActions
