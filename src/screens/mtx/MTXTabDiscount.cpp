#include "screens/mtx/MTXTabDiscount.h"

#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/event/EventData.h"
#include "manager/event/EventManager.h"
#include "screens/mtx/ContainerMTXDiscount.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

MTXTabDiscount::MTXTabDiscount(const Ref<Screen>& container) : AbstractTab(container, sharedLayout("MTXTabDiscount")) {}

void MTXTabDiscount::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const Ref<EventDataEvent> event = core()->eventManager()->getEventDataByType(EventType::CHEAP_MTX_PAYMENT);
    if (!event)
        return;
    // The effects come in no order: the actions are listed by their number.
    std::vector<std::pair<int, double>> effects;
    for (const auto& [key, value] : event->getEffects().members())
        effects.emplace_back(Value(key).toInt(), value.toDouble());
    std::ranges::stable_sort(effects, {}, &std::pair<int, double>::first);
    const auto list = require<FXListBox>("mLbDiscount");
    list->clearData();
    for (const auto& [action, fraction] : effects)
        list->addRow(
            make<ContainerMTXDiscount>(*this, action, ContainerMTXDiscount::percentOf(fraction), list->width()));
}

void MTXTabDiscount::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCenter"))
        if (const auto row = button.ancestor<ContainerMTXDiscount>())
            row->goTo();
    AbstractTab::onButtonClick(button);
}
