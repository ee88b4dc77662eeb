#include "screens/events/EventList.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/event/EventManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/controls/CountDown.h"
#include "screens/utils/IconUtils.h"
#include "system/UI/fxUI/FXScreen.h"

namespace {

constexpr int MIN_TIME_ACCOUNT_EXPIRE = 86400;
constexpr double COUNTER_PITCH = 136;
constexpr const char* SKIN_POSITIVE = "SpriteUICounterPositive";
constexpr const char* SKIN_NEGATIVE = "SpriteUICounterNegative";
constexpr const char* SKIN_GOLD = "SpriteUICounterMTX";

const char* skinOfEvent(int type) {
    if (type == EventType::MTX_SHOP_DISCOUNT || type == EventType::CHEAP_MTX_PAYMENT)
        return SKIN_GOLD;
    const bool helps =
        type == EventType::CHEAP_REPAIR || type == EventType::CHEAP_TRAINS || type == EventType::OVERTIME;
    return helps ? SKIN_POSITIVE : SKIN_NEGATIVE;
}

} // namespace

void EventList::updateScreen(const GameModel& model) {
    updateList(model.type == CoreEvents::EVENT_ACCOUNT_BOUGHT || model.type == CoreEvents::EVENT_UPDATE_ACCOUNTS);
}

void EventList::updateList(bool rebuild) {
    if (!rebuild)
        return;
    for (const Ref<FXElement>& item : std::vector(getChildren()))
        kill(item);
    addWorldEvents();
    // TODO(events): the items of workers, city bonuses, buildings and reminders; scrolling; a tap opens EventScreen.
    if (core()->profileManager()->isNoobProtected())
        addItem(SKIN_POSITIVE, IconUtils::EVENT_ICON_NOOBPROTECTION,
                core()->profileManager()->getRemainingNoobDuration());
    const int plusTime = core()->accountManager()->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS);
    if (plusTime > 0 && plusTime < MIN_TIME_ACCOUNT_EXPIRE && !core()->isSitterMode())
        addItem(SKIN_GOLD, IconUtils::EVENT_ICON_PLUS_ACC, plusTime);
    setX(-COUNTER_PITCH * getNumChildren());
}

void EventList::addWorldEvents() {
    if (!core()->eventManager())
        return;
    for (const Ref<EventDataEvent>& event : core()->eventManager()->getEvents()) {
        const int type = event->getType();
        if (event->checkEvent() && type != EventType::MINIGAME_SEARCH && type != EventType::ADVENT_CALENDAR)
            addItem(skinOfEvent(type), type, event->getRemainingTime());
    }
}

Ref<FXElement> EventList::addItem(const std::string& skin, int icon, int seconds) {
    const auto item = getParentScreen()->createElement("tUICounter");
    item->setX(COUNTER_PITCH * getNumChildren());
    addChild(item);
    item->require("mImgSkin")->setImage(skin);
    IconUtils::setIcon(item->require("mImgIconLarge"), icon, IconUtils::GROUP_EVENTS);
    const auto countDown = item->registerChild(
        make<CountDown>(seconds, item->require("mTextCounter"),
                        CountDownFormat{.stringID = {}, .params = {}, .format = CountDownFormat::FORMAT_HOURS}));
    if (seconds > 1)
        item->registerEventListener(countDown, CountDown::FINISHED_EVENT, {this, [this] { updateList(); }});
    return item;
}
