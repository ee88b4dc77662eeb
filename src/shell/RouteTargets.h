#pragma once

#include "manager/core/GameModel.h"

class Chat;
class FXScreen;

/// The receivers of routed events. Each function does nothing while its receiver is missing: a manager that is not
/// registered yet, or a feature screen that is not the HUD's active one.
namespace routeTo {

/// Null without a HUD.
Ref<FXScreen> activeScreen();

void hud(const GameModel& model);
/// The event strip, and the events screen when it is open.
void eventList(const GameModel& model);
void eventScreen(const GameModel& model);
void rebuildEventList(bool open = false);
void eventMarkers();
void notification(int type, const ValueList& strings);
/// Null without a HUD.
Ref<Chat> chat();
void chatCorporation(const GameModel& model);

void objectManager(const GameModel& model);
void messageController(const GameModel& model);
void chatController(const GameModel& model);
void personalityManager(const GameModel& model);

void achievements(const GameModel& model);
void association(const GameModel& model);
/// The search for an association takes the place of the association's screen.
void associationLeft();
void competitions(const GameModel& model);
void factoryDetails(const GameModel& model);
/// The invite-friends page, while it is the open page of the options.
void inviteFriends(const GameModel& model);
void licences(const GameModel& model);
void messenger(const GameModel& model);
void profile(const GameModel& model);
void scenario(const GameModel& model);
/// The sitter page, wherever it lies under the HUD.
void sitters(const GameModel& model);
void support(const GameModel& model);
void vehicles(const GameModel& model);

} // namespace routeTo
