/*
 * Builds a small counter from the "tUICounter" template and fills it according to its kind. The
 * kind also decides which alternative of the source is read, so the two must match: std::get
 * throws on a mismatch, while kinds without data of their own carry an empty source. onCreate
 * picks the skin, icons and effect, then either starts a countdown or shows a caption in the same
 * label. When the countdown ends, the counter dispatches EVENT_FINISHED with itself as the
 * parameter, leaving its removal to the listener.
 */
#include "screens/events/ContainerEvent.h"

#include "enums/vestrel/CityTenderingTypes.h"
#include "enums/vestrel/EventType.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "manager/association/AssociationPersonalityMapping.h"
#include "manager/association/PersonalityDataOwn.h"
#include "manager/core/Core.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/EventManager.h"
#include "manager/icons/IconUtils.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingData.h"
#include "screens/events/EventList.h"
#include "screens/events/EventScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

namespace {

/// How far each stacked counter lies from the one before it.
constexpr double STACK_OFFSET = 16;

// Positive marks what helps the player, negative what hinders, and gold what concerns paid goods;
// the advent calendar has its own.
constexpr const char* SKIN_POSITIVE = "SpriteUICounterPositive";
constexpr const char* SKIN_NEGATIVE = "SpriteUICounterNegative";
constexpr const char* SKIN_GOLD = "SpriteUICounterMTX";
constexpr const char* SKIN_ADVENT = "SpriteUICounterAdvent";

const char* skinOfEvent(int type) {
    switch (type) {
    case EventType::CHEAP_REPAIR:
    case EventType::CHEAP_TRAINS:
    case EventType::OVERTIME:
    case EventType::MINIGAME_SEARCH:
        return SKIN_POSITIVE;
    case EventType::MTX_SHOP_DISCOUNT:
    case EventType::CHEAP_MTX_PAYMENT:
        return SKIN_GOLD;
    // Strikes, storms and maintenance end up here, as does any type that has no case above.
    default:
        return SKIN_NEGATIVE;
    }
}

/// Workers of these kinds lower a price or a time, so their effect reads as a minus.
bool lowersSomething(int workerType) {
    switch (workerType) {
    case PersonalityTypes::CHEAPER_UPGRADE:
    case PersonalityTypes::CHEAPER_MAINTENANCE:
    case PersonalityTypes::CHEAPER_RAILS:
    case PersonalityTypes::CHEAPER_BUILDINGS:
    case PersonalityTypes::WAITTIME_REDUCTION:
    case PersonalityTypes::INVESTMENTS:
        return true;
    // Other effects are shown without a minus, as gains.
    default:
        return false;
    }
}

} // namespace

// Only stores the arguments; the visible parts are made in onCreate.
ContainerEvent::ContainerEvent(Source source, int kind) : mSource(std::move(source)), mKind(kind) {
    setName("mEventItem");
    setClickableChildren(false);
}

void ContainerEvent::stackIn(FXElement& host, const std::vector<Ref<ContainerEvent>>& counters) {
    // The loop ends only because kill takes the child out of the host. Counters passed in must
    // therefore not already be in this host, or they would be killed before they are added.
    while (host.getNumChildren() > 0)
        kill(host.getChildren().back());
    for (size_t index = 0; index < counters.size(); ++index) {
        const Ref<ContainerEvent>& counter = counters[index];
        // The first counter lies at 0, 0 and the third at -32, 32.
        counter->setX(-STACK_OFFSET * static_cast<double>(index));
        counter->setY(STACK_OFFSET * static_cast<double>(index));
        counter->showCounter(index + 1 == counters.size());
        counter->setOpensEventScreen(true);
        host.addChild(counter);
    }
    // Without counters the host is emptied, but its visibility stays as it was.
    if (!counters.empty())
        host.setVisible(true);
}

void ContainerEvent::onCreate() {
    FXElement::onCreate();
    // The template instance has to exist before anything calls part, which searches inside it.
    mItem = LibraryManager::getInstance()->getTemplate("tUICounter")->createInstance();
    addChild(mItem);
    // The counter takes the template's size, which EventList uses to space its strip.
    setWidth(mItem->width());
    setHeight(mItem->height());
    // Effects are hidden until setEffect shows one, so kinds that have none need do nothing.
    part("mTextEffect")->setVisible(false);
    part("mTextNumber")->setVisible(false);
    switch (mKind) {
    case EventList::TYPE_EVENT:
        return fillEvent(*std::get<Ref<EventDataEvent>>(mSource));
    case EventList::TYPE_PERSONALITY:
        return fillWorker(*std::get<Ref<PersonalityDataOwn>>(mSource));
    case EventList::TYPE_TENDERING:
        return fillBonus(std::get<DataEventListTenderingBonus>(mSource));
    case EventList::TYPE_NOOBPROTECTION:
        // The empty caption hides the label and countDown shows it again, so the picture has to be
        // filled first. The account and station cases below depend on the same order.
        fillPicture(SKIN_POSITIVE,
                    IconUtils::getIconName(IconUtils::EVENT_ICON_NOOBPROTECTION, IconUtils::GROUP_EVENTS), {});
        return countDown(core()->profileManager()->getRemainingNoobDuration());
    case EventList::TYPE_ACCOUNT:
        fillPicture(SKIN_GOLD, IconUtils::getIconName(IconUtils::EVENT_ICON_PLUS_ACC, IconUtils::GROUP_EVENTS), {});
        return countDown(core()->accountManager()->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS));
    case EventList::TYPE_STATION:
        fillPicture(SKIN_POSITIVE, IconUtils::getIconName(IconUtils::EVENT_ICON_STATION, IconUtils::GROUP_EVENTS), {});
        return countDown(std::get<Ref<BuildingData>>(mSource)->getRemainingBuildDuration());
    case EventList::TYPE_REGISTRATION:
        return fillPicture(SKIN_NEGATIVE, "Icons/IcoRegister-64", "IDS_EVENT_ITEM_ACTIVATE");
    case EventList::TYPE_BETA_FEEDBACK:
        return fillPicture(SKIN_POSITIVE, "Icons/IcoBugTracking-64", "IDS_EVENT_ITEM_FEEDBACK");
    case EventList::TYPE_UPGRADE_INSTANT_ACC:
        return fillPicture(SKIN_POSITIVE, "Icons/IcoRegister-64", "IDS_EVENT_ITEM_REGISTER");
    case EventList::TYPE_MINIGAME_ACTIVE:
        return fillPicture(SKIN_POSITIVE, "Icons/IcoPresentRed-128", "IDS_EVENT_ITEM_PRIZES");
    case EventList::TYPE_ADVENT:
        // The general caption goes in first; showAdventDay replaces it only when a door can be
        // opened.
        fillPicture(SKIN_ADVENT, "Icons/IcoAdvent-64", "IDS_EVENT_ITEM_ADVENT");
        return showAdventDay();
    default:
        return;
    }
}

void ContainerEvent::fillEvent(const EventDataEvent& event) {
    const int type = event.getType();
    part("mImgSkin")->setImage(skinOfEvent(type));
    // These two concern a single good, so the good takes the large icon and the kind of event the
    // medium one.
    if (type == EventType::STRIKE || type == EventType::OVERTIME) {
        IconUtils::setIcon(part("mImgIconLarge"), event.getResource(), IconUtils::GROUP_RESOURCE);
        IconUtils::setIcon(part("mImgIconMedium"), type, IconUtils::GROUP_EVENTS);
    } else {
        IconUtils::setIcon(part("mImgIconLarge"), type, IconUtils::GROUP_EVENTS);
    }
    // Discounts read as a minus percentage and maintenance as a speed. Any other type keeps the
    // effect text hidden.
    if (type == EventType::CHEAP_REPAIR || type == EventType::CHEAP_TRAINS || type == EventType::MTX_SHOP_DISCOUNT)
        setEffect("-" + Locale::percentage(event.getEffect()));
    else if (type == EventType::MAINTENANCE)
        setEffect(Locale::speed(event.getEffect()));
    countDown(event.getRemainingTime());
}

void ContainerEvent::fillWorker(const PersonalityDataOwn& worker) {
    part("mImgSkin")->setImage(SKIN_POSITIVE);
    const int type = worker.getType();
    // A worker for one good shows that good; one that hands out a daily amount shows the kind of resource (money,
    // gold, prestige or research points), which has no goods icon.
    const auto setIcon = [&](std::string_view name, int use, int size) {
        if (type == PersonalityTypes::WARES_BONUS)
            IconUtils::setIcon(part(name), use, IconUtils::GROUP_RESOURCE, size);
        else if (type == PersonalityTypes::DAILY_RESSOURCE_FOR_USER)
            part(name)->setImage(AssociationPersonalityMapping::effectIconOf(type, use));
        else
            IconUtils::setIcon(part(name), type, IconUtils::GROUP_EFFECTS, size);
    };
    // A second use of 0 means there is none. With two, a pair of small icons replaces the large
    // one.
    if (worker.getUse2() != 0) {
        part("mImgIconLarge")->setVisible(false);
        setIcon("mImgIconSmall1", worker.getUse1(), IconUtils::SIZE_SMALL);
        setIcon("mImgIconSmall2", worker.getUse2(), IconUtils::SIZE_SMALL);
    } else {
        setIcon("mImgIconLarge", worker.getUse1(), IconUtils::SIZE_MEDIUM);
    }
    const std::string unit = worker.getEffectUnit();
    // The translation adds the minus, so the unit text is passed on without a sign.
    setEffect(lowersSomething(type) ? translate("IDS_MINUS_VALUE", {unit}) : unit);
    countDown(worker.getRemainingTime());
}

void ContainerEvent::fillBonus(const DataEventListTenderingBonus& bonus) {
    // Any other bonus type keeps the bare template and starts no countdown, so it never reports
    // that it has finished.
    if (bonus.getType() != CityTenderingTypes::DELIVERY_MONEY_BONUS)
        return;
    part("mImgSkin")->setImage(SKIN_POSITIVE);
    IconUtils::setIcon(part("mImgIconLarge"), IconUtils::EVENT_ICON_MONEY_BONUS, IconUtils::GROUP_EVENTS,
                       IconUtils::SIZE_MEDIUM, bonus.getAmount());
    part("mTextFactor")->setText(Locale::times(bonus.getAmount()));
    part("mTextFactor")->setVisible(true);
    countDown(bonus.getRemainingTime());
}

void ContainerEvent::showAdventDay() {
    // Both the controller and its model can be absent; the caption set by fillPicture then
    // remains.
    const auto calendar = core()->adventCalendarCtrl();
    const auto model = calendar ? calendar->model() : nullptr;
    // Before the first day, after the last and between two there is no door to open, and the counter is only named.
    if (const auto day = model ? model->activeDay() : nullptr)
        part("mTextCounter")->setText(translate("IDS_EVENT_ITEM_ADVENT_DOOR", {day->day + 1}));
}

void ContainerEvent::fillPicture(const std::string& skin, const std::string& image, const std::string& caption) {
    part("mImgSkin")->setImage(skin);
    // An empty image name keeps the icon the template came with.
    if (!image.empty())
        part("mImgIconLarge")->setImage(image);
    // What has no time to count down says in its place what a tap does.
    const Ref<FXElement> label = part("mTextCounter");
    label->setVisible(!caption.empty());
    label->setText(caption);
}

// Shows the remaining time in the label that otherwise holds the caption, and reports when it runs
// out.
void ContainerEvent::countDown(int seconds) {
    const Ref<FXElement> label = part("mTextCounter");
    label->setVisible(true);
    // An earlier countdown is ended first, so that two never write to the same label.
    kill(mCountDown);
    mCountDown = make<CountDown>(
        seconds, label, CountDownFormat{.stringID = {}, .params = {}, .format = CountDownFormat::FORMAT_HOURS});
    registerEventListener(mCountDown, CountDown::FINISHED_EVENT,
                          {this, [this] { dispatchEvent(EVENT_FINISHED, Ref<ContainerEvent>(this)); }});
}

void ContainerEvent::setEffect(const std::string& text) {
    const Ref<FXElement> effect = part("mTextEffect");
    effect->setText(text);
    effect->setVisible(true);
}

void ContainerEvent::showCounter(bool visible) {
    // Only a running time is switched on or off; a caption stays. As countDown alone sets
    // mCountDown, the template is sure to exist here.
    if (mCountDown)
        part("mTextCounter")->setVisible(visible);
}

Ref<FXElement> ContainerEvent::part(std::string_view name) const {
    return mItem->require(name);
}

// Counters in the event strip leave the flag off, since EventList has to tell a tap from a drag
// before it opens anything.
void ContainerEvent::onMouseUp(const FXPointer& pointer) {
    FXElement::onMouseUp(pointer);
    if (const auto hud = core()->gameOverlay(); mOpensEventScreen && hud)
        hud->addScreen(make<EventScreen>());
}

void ContainerEvent::dispose() {
    // The countdown writes to a label inside mItem, so it goes before the reference to mItem is
    // dropped.
    mCountDown = kill(mCountDown);
    mItem = nullptr;
    FXElement::dispose();
}
