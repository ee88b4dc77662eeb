/*
 * Lists the gold actions of the CHEAP_MTX_PAYMENT event, with their discount and the time until it
 * starts. The list is filled on loading and again when an event update shows that the sale has
 * started or stopped, for which mListsRunningSale remembers the state last listed. A click on a
 * row's button is passed to that row.
 */
#include "screens/mtx/MTXTabDiscount.h"

#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/event/EventData.h"
#include "manager/event/EventManager.h"
#include "screens/mtx/ContainerMTXDiscount.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

MTXTabDiscount::MTXTabDiscount(const Ref<Screen>& container) : AbstractTab(container, sharedLayout("MTXTabDiscount")) {}

void MTXTabDiscount::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // An announced sale lists the prices as they stand, and the lower ones once it starts.
    registerEventListener(core(), CoreEvents::EVENT_UPDATE_EVENTS,
                          {this, [this] {
                               const auto event =
                                   core()->eventManager()->getEventDataByType(EventType::CHEAP_MTX_PAYMENT);
                               // Other event updates leave the rows alone; refilling each time
                               // would rebuild the list for nothing.
                               if (event && event->isRunning() != mListsRunningSale)
                                   fill();
                           }});
    fill();
}

void MTXTabDiscount::fill() {
    const Ref<EventDataEvent> event = core()->eventManager()->getEventDataByType(EventType::CHEAP_MTX_PAYMENT);
    // Without an event the list keeps the rows it has.
    if (!event)
        return;
    mListsRunningSale = event->isRunning();
    // 0 seconds stands for a running sale. One that isn't running yet gets at least 1, so that a
    // value of 0 or below isn't taken for a start.
    const int secondsToStart = mListsRunningSale ? 0 : std::max(1, event->runningSince());
    // The effects come in no order: the actions are listed by their number.
    std::vector<std::pair<int, double>> effects;
    // The keys are turned into numbers before sorting, so action 2 comes before action 10, which
    // text order would reverse.
    for (const auto& [key, value] : event->getEffects().members())
        effects.emplace_back(Value(key).toInt(), value.toDouble());
    std::ranges::stable_sort(effects, {}, &std::pair<int, double>::first);
    const auto list = require<FXListBox>("mLbDiscount");
    list->clearData();
    for (const auto& [action, fraction] : effects)
        list->addRow(make<ContainerMTXDiscount>(*this, action, ContainerMTXDiscount::percentOf(fraction), list->width(),
                                                secondsToStart));
}

void MTXTabDiscount::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCenter"))
        if (const auto row = button.ancestor<ContainerMTXDiscount>())
            row->goTo();
    AbstractTab::onButtonClick(button);
}
