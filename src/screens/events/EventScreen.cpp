/*
 * Fills the list of running counters once the layout has loaded, and fills it anew when a model of
 * one of the listed types comes in. A rebuild discards the old rows, so nothing kept in a row
 * outlives an update.
 */
#include "screens/events/EventScreen.h"

#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "screens/events/ContainerScreenEvent.h"
#include "screens/events/EventList.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array SCREEN_MODELS = {CoreEvents::UPDATE_EFFECTMANAGER, CoreEvents::BUILDING_FINISHED,
                                      CoreEvents::EVENT_UPDATE_ALL_PERSONALITIES, CoreEvents::EVENT_PERSONALITY_DELETED,
                                      CoreEvents::EVENT_UPDATE_EVENTS};

} // namespace

EventScreen::EventScreen() {
    loadXML(sharedLayout("Events"));
}

void EventScreen::onLoadComplete() {
    Screen::onLoadComplete();
    rebuild();
}

void EventScreen::updateScreen(const GameModel& model) {
    // Until the layout is loaded there is no list to fill. A model dropped here costs nothing,
    // since onLoadComplete() reads the entries current at that time.
    if (screenLoaded() && std::ranges::find(SCREEN_MODELS, model.type) != SCREEN_MODELS.end())
        rebuild();
}

void EventScreen::rebuild() {
    const auto list = require<FXListBox>("mLbEvents");
    list->clearData();
    for (EventList::Entry& entry : EventList::runningEntries())
        list->addRow(make<ContainerScreenEvent>(std::move(entry.source), entry.kind, getLocalLibrary()));
    require("mTextEmpty")->setVisible(list->getNumRows() == 0);
}
