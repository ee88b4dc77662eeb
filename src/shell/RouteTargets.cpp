/*
 * Finds the receiver of a routed model and hands the model over. The receiver is looked up anew
 * through `core()` at each call and nothing is stored, so screens may open and close and managers
 * may come and go between events. Managers are reached directly, feature screens through the HUD's
 * active screen, and a few pages by name because they can lie beneath another one. A model without
 * a receiver is dropped and not kept for later.
 */
#include "shell/RouteTargets.h"

#include "manager/association/PersonalityManager.h"
#include "manager/comm/ChatController.h"
#include "manager/core/Core.h"
#include "manager/interfaces/INotifier.h"
#include "manager/message/MessageController.h"
#include "region/Region2D.h"
#include "region/layer/EventsLayer.h"
#include "region/objects/ObjectManager.h"
#include "screens/achievements/Achievements.h"
#include "screens/association/Association.h"
#include "screens/chat/Chat.h"
#include "screens/competitions/Competitions.h"
#include "screens/competitions/CompetitionsTabActive.h"
#include "screens/events/EventList.h"
#include "screens/events/EventScreen.h"
#include "screens/factory/FactoryDetails.h"
#include "screens/licences/Licences.h"
#include "screens/messenger/Messenger.h"
#include "screens/options/Options.h"
#include "screens/options/invite/OptionsInviteFriends.h"
#include "screens/options/sitter/OptionsSitter.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/profile/Profile.h"
#include "screens/scenario/Scenario.h"
#include "screens/support/Support.h"
#include "screens/vehicles/Vehicles.h"

namespace routeTo {

// Callers cast the result without testing it first, so a null reference has to come out of `as` as
// null.
Ref<FXScreen> activeScreen() {
    const auto overlay = core()->gameOverlay();
    return overlay ? overlay->activeScreen() : nullptr;
}

/// Only a screen of that class gets the model.
template <class T> void updateActive(const GameModel& model) {
    // The cast is both the test for the class and the access to it; with another screen in front,
    // the model ends here.
    if (const Ref<T> screen = activeScreen().as<T>())
        screen->updateUI(model);
}

void hud(const GameModel& model) {
    if (const auto overlay = core()->gameOverlay())
        overlay->updateUI(model);
}

void eventList(const GameModel& model) {
    // The strip can be missing although the HUD exists, so both are tested.
    if (const auto overlay = core()->gameOverlay(); overlay && overlay->getEventList())
        overlay->getEventList()->updateScreen(model);
    // Stands outside the test, so an open events screen is updated even if the HUD has no strip.
    eventScreen(model);
}

// Doesn't use `updateActive`, because this screen takes the model through `updateScreen` and not
// `updateUI`.
void eventScreen(const GameModel& model) {
    if (const Ref<EventScreen> screen = activeScreen().as<EventScreen>())
        screen->updateScreen(model);
}

// Calls `updateList` with a flag, where `eventList` passes a model to the same strip.
void rebuildEventList(bool open) {
    if (const auto overlay = core()->gameOverlay(); overlay && overlay->getEventList())
        overlay->getEventList()->updateList(open);
}

void eventMarkers() {
    // The map and its events layer are tested separately, as the map can exist without the layer.
    if (const auto map = core()->region2D(); map && map->getEventsLayer())
        map->getEventsLayer()->updateEventIndicators();
}

// `type` is one of the `SMSData` constants and `strings` holds the values for its text in order,
// for example the factory's name and then its ID for a won majority.
void notification(int type, const ValueList& strings) {
    if (const auto widget = core()->notifier())
        widget->addSMS(type, strings);
}

// Callers must test the result: it is null without a HUD, and it is whatever the HUD returns
// otherwise.
Ref<Chat> chat() {
    const auto overlay = core()->gameOverlay();
    return overlay ? overlay->chat() : nullptr;
}

void chatCorporation(const GameModel& model) {
    // Corporation changes have their own entry in the chat; `handle` and `updateUI` serve other
    // models.
    if (const auto strip = chat())
        strip->handleCorporation(model);
}

void objectManager(const GameModel& model) {
    if (const auto objects = core()->objectManager())
        objects->handleData(model);
}

void messageController(const GameModel& model) {
    if (const auto mail = core()->messageController())
        mail->handleData(model);
}

void chatController(const GameModel& model) {
    if (const auto controller = core()->chatController())
        controller->handleData(model);
}

void personalityManager(const GameModel& model) {
    if (const auto workers = core()->personalityManager())
        workers->handleData(model);
}

void achievements(const GameModel& model) {
    updateActive<Achievements>(model);
}

void association(const GameModel& model) {
    updateActive<Association>(model);
}

void associationLeft() {
    // The HUD needs no test here: `activeScreen` gives null without one, so a successful cast
    // proves that it exists.
    if (activeScreen().as<Association>())
        core()->gameOverlay()->addScreen(FeatureScreens::freeAgent());
}

void competitions(const GameModel& model) {
    // The active screen can be either the full competitions screen or a single competition, so
    // both classes are tried, each with its own update method.
    updateActive<Competitions>(model);
    // A competition opened from the map stands alone.
    if (const Ref<CompetitionsTabActive> view = activeScreen().as<CompetitionsTabActive>())
        view->updateScreen(model);
}

void factoryDetails(const GameModel& model) {
    updateActive<FactoryDetails>(model);
}

void inviteFriends(const GameModel& model) {
    // Two levels have to match: the options must be the HUD's active screen, and the invite page
    // must be the active one inside the options. On another options page the model is dropped.
    const Ref<Options> options = activeScreen().as<Options>();
    if (const Ref<OptionsInviteFriends> page = options ? options->activeScreen().as<OptionsInviteFriends>() : nullptr)
        page->updateUI(model);
}

void licences(const GameModel& model) {
    updateActive<Licences>(model);
}

void messenger(const GameModel& model) {
    updateActive<Messenger>(model);
}

void profile(const GameModel& model) {
    updateActive<Profile>(model);
}

void scenario(const GameModel& model) {
    // Opened from a capital's board it lies over the city's details rather than being the active screen.
    const auto overlay = core()->gameOverlay();
    // Found by name, so the screen is updated even while it isn't the active one.
    if (const Ref<Scenario> screen = overlay ? overlay->search<Scenario>(Scenario::NAME) : nullptr)
        screen->updateUI(model);
}

void support(const GameModel& model) {
    updateActive<Support>(model);
}

void vehicles(const GameModel& model) {
    updateActive<Vehicles>(model);
}

void sitters(const GameModel& model) {
    // Searches by name as `scenario` does; going through `activeScreen` would miss the page
    // whenever something else is in front.
    const auto overlay = core()->gameOverlay();
    if (const auto page = overlay ? overlay->search<OptionsSitter>(OptionsSitter::NAME) : nullptr)
        page->updateUI(model);
}

} // namespace routeTo
