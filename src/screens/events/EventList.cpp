/*
 * Shows running events, workers, bonuses and reminders as a horizontal strip of counters that can
 * be dragged or toggled open. Relevant model updates reach updateList, which throws away all
 * counters, builds new ones through addItems and places them with arrange. The strip hangs from
 * its parent, the anchor, and scrolls between collapsedX and minus stripWidth. A press is only
 * remembered; on release, onPointerUp decides whether it was a tap, which goes to toggle or onTap,
 * or the end of a drag.
 */
#include "screens/events/EventList.h"

#include "enums/vestrel/CorporationTitles.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/EventManager.h"
#include "manager/event/MinigameSearchController.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/station/BuildingManager.h"
#include "screens/adventCalendar/AdventCalendar.h"
#include "screens/events/ActivationCode.h"
#include "screens/events/ContainerEvent.h"
#include "screens/events/EventScreen.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/minigames/search/MinigameSearchRedeemPrize.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/warnings/UpgradeInstantAccount.h"
#include "screens/support/SupportNewTicket.h"
#include "screens/support/TicketRules.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/lumerd/Lumerd.h"

#include <algorithm>
#include <array>

namespace {

/// Between a counter that straddles the strip's anchor and the edge of the screen.
constexpr double EDGE_MARGIN = 8;

// Only these models can change what the strip shows. updateScreen ignores the rest, so a new kind
// of counter needs its model listed here.
constexpr std::array REBUILDING_MODELS = {CoreEvents::UPDATE_EFFECTMANAGER,
                                          CoreEvents::BUILDING_FINISHED,
                                          CoreEvents::EVENT_UPDATE_ALL_PERSONALITIES,
                                          CoreEvents::EVENT_PERSONALITY_DELETED,
                                          CoreEvents::EVENT_UPDATE_EVENTS,
                                          CoreEvents::EVENT_ACCOUNT_BOUGHT,
                                          CoreEvents::EVENT_UPDATE_ACCOUNTS,
                                          CoreEvents::MINIGAME_SEARCH_START,
                                          CoreEvents::MINIGAME_SEARCH_UPDATE,
                                          CoreEvents::MINIGAME_SEARCH_ENDED,
                                          CoreEvents::ADVENT_CALENDAR_UPDATE,
                                          CoreEvents::ADVENT_CALENDAR_OPEN_LAST_DOOR};

// A guest is recognised by an instant token that is not empty.
bool isGuest() {
    const auto accounts = core()->accountManager();
    return accounts && !accounts->instantAuthToken().empty();
}

/// Every world asks for feedback but the public test worlds, which have a forum of their own for it.
bool asksForFeedback() {
    const std::string world = core()->propertyManager()->getProperty("worldName").toString();
    return !world.empty() && !world.starts_with("PTR");
}

bool showsPlusAccount() {
    const auto accounts = core()->accountManager();
    // Someone sitting for the account does not see the reminder, nor does a player without a plus
    // account.
    if (!accounts || core()->isSitterMode() || !accounts->hasMtxAccount(PaymentAccountTypes::PLUS))
        return false;
    // The account is shown only once its remaining time has dropped below the limit, as a reminder
    // that it is about to expire.
    return accounts->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS) < EventList::MIN_TIME_ACCOUNT_EXPIRE;
}

bool isApplicant() {
    const auto association = core()->corporationManager();
    return association && association->getTitle() == CorporationTitles::APPLICANT;
}

void openInHud(const Ref<FXScreen>& screen) {
    if (const auto hud = core()->gameOverlay())
        hud->addScreen(screen);
}

} // namespace

EventList::EventList() {
    setName("mEventList");
    // Guests have no registered account to activate, so the state is asked only for others. The
    // answer comes later through onADSuccess.
    if (!isGuest())
        Lumerd::getInstance()->getAccountData({this, [this](const Value& answer) { onADSuccess(answer); }});
}

void EventList::onAddToStage() {
    FXElement::onAddToStage();
    // The listeners sit on the root because a drag may leave the strip before the pointer is
    // released.
    const Ref<FXUI> root = FXUI::getInstance();
    registerEventListener(root, FXUI::MOVE_EVENT, {this, &EventList::onPointerMove});
    registerEventListener(root, FXUI::UP_EVENT, {this, &EventList::onPointerUp});
}

void EventList::onADSuccess(const Value& answer) {
    // Only an explicit false brings up the activation counter; an answer without the field changes
    // nothing.
    if (answer[0].has("active") && !answer[0]["active"].toBool()) {
        mNotActivated = true;
        updateList(true);
    }
}

void EventList::updateScreen(const GameModel& model) {
    if (std::ranges::find(REBUILDING_MODELS, model.type) != REBUILDING_MODELS.end())
        updateList(true);
}

void EventList::updateList(bool rebuild) {
    if (!rebuild)
        return;
    // The list is emptied before the old counters die, and their listeners are released first, so
    // a dying counter cannot call back into the rebuild.
    for (const Ref<ContainerEvent>& item : std::exchange(mItems, {})) {
        releaseEventListeners(item);
        kill(item);
    }
    mArrow = kill(mArrow);
    // A press that began before the rebuild points at a counter that is gone, so it no longer
    // counts as a tap.
    mPressed = nullptr;
    // Items come first, since arrange works from their number and width.
    addItems();
    arrange();
}

// Collects what is running in the order in which it is shown: events, workers, city bonuses,
// beginner's protection, the expiring account and buildings under upgrade. Without season games
// the calendar and the minigame are left out.
std::vector<EventList::Entry> EventList::runningEntries(bool withSeasonGames) {
    std::vector<Entry> entries;
    const auto events = core()->eventManager();
    const auto search = core()->minigameSearchController();
    const bool isSearching = search && !search->getActiveMinigames().empty();
    const auto calendar = core()->adventCalendarCtrl();
    // A running search takes precedence over the calendar, so the two never appear together.
    const bool hasCalendar = search && !isSearching && calendar && calendar->model();
    if (events) {
        for (const Ref<EventDataEvent>& event : events->getEvents()) {
            const int type = event->getType();
            // Ordinary events must pass checkEvent. The two season types are excluded here and
            // judged by their controllers instead.
            if (event->checkEvent() && type != EventType::MINIGAME_SEARCH && type != EventType::ADVENT_CALENDAR)
                entries.push_back({event, TYPE_EVENT});
            else if (withSeasonGames && type == EventType::ADVENT_CALENDAR && hasCalendar)
                entries.push_back({event, TYPE_ADVENT});
            else if (withSeasonGames && type == EventType::MINIGAME_SEARCH && isSearching)
                entries.push_back({event, TYPE_MINIGAME_ACTIVE});
        }
    }
    // Applicants are not yet full members, so the association's workers are left out for them.
    if (const auto workers = core()->personalityManager(); workers && !isApplicant()) {
        for (const auto& [id, worker] : workers->getAllPersonalities())
            entries.push_back({worker, TYPE_PERSONALITY});
    }
    if (events) {
        for (const DataEventListTenderingBonus& bonus : events->getDataForOverlay())
            entries.push_back({bonus, TYPE_TENDERING});
    }
    if (core()->profileManager()->isNoobProtected())
        entries.push_back({{}, TYPE_NOOBPROTECTION});
    if (showsPlusAccount())
        entries.push_back({{}, TYPE_ACCOUNT});
    if (const auto buildings = core()->effectManager()) {
        for (const Ref<BuildingData>& building : buildings->getUpgradingBuildingData())
            entries.push_back({building, TYPE_STATION});
    }
    return entries;
}

void EventList::addItems() {
    // Reminders come before the running entries. A guest is asked to register, and only other
    // players are asked for feedback.
    if (isGuest()) {
        addItem(make<ContainerEvent>(ContainerEvent::Source(), TYPE_UPGRADE_INSTANT_ACC));
    } else if (asksForFeedback()) {
        const auto feedback = make<ContainerEvent>(ContainerEvent::Source(), TYPE_BETA_FEEDBACK);
        // Named apart, as it opens a form and not the events.
        feedback->setName("mFeedbackItem");
        addItem(feedback);
    }
    if (mNotActivated)
        addItem(make<ContainerEvent>(ContainerEvent::Source(), TYPE_REGISTRATION));
    // The entries live only for this loop, so their sources can be moved out.
    for (Entry& entry : runningEntries(true))
        addItem(make<ContainerEvent>(std::move(entry.source), entry.kind));
}

void EventList::addItem(const Ref<ContainerEvent>& item) {
    mItems.push_back(item);
    addChild(item);
    registerEventListener(item, ContainerEvent::EVENT_FINISHED, {this, [this] { updateList(); }});
}

// All counters come from the same template, so the first one's width stands for all; an empty
// strip has width 0.
double EventList::itemWidth() const {
    return mItems.empty() ? 0 : mItems.front()->width();
}

double EventList::stripWidth() const {
    // Each counter is followed by a gap of a third of its width: four counters of 60 take 4 * 80 =
    // 320.
    return (itemWidth() + itemWidth() / 3) * static_cast<double>(mItems.size());
}

// For a width of 60, several counters give -110: the second one starts at 80 in the strip and so
// spans -30 to 30 around the anchor. A lone counter gives -80 and ends 20 to the left of it.
double EventList::collapsedX() const {
    const double width = itemWidth();
    return mItems.size() > 1 ? -(1.5 * width + width / 3) : -(width + width / 3);
}

void EventList::arrange() {
    const double pitch = itemWidth() + itemWidth() / 3;
    for (size_t index = 0; index < mItems.size(); ++index)
        mItems[index]->setX(static_cast<double>(index) * pitch);
    setWidth(stripWidth());
    setX(collapsedX());
    // The second counter straddles the anchor, so the anchor lies half a counter and a margin in from the edge, where
    // that counter shows whole; a lone counter keeps its own margin to the edge.
    if (const Ref<FXElement> anchor = parent())
        anchor->setX(mItems.size() > 1 ? -(itemWidth() / 2 + EDGE_MARGIN) : 0);
    // A lone counter has nothing to unfold and gets no arrow. A new arrow is made on each call, so
    // updateList has to kill the old one first.
    if (mItems.size() > 1) {
        mArrow = LibraryManager::getInstance()->getTemplate("tUICounterArrow")->createInstance();
        mArrow->setName("mCounterArrow");
        addChild(mArrow);
        // Lies just left of the first counter, outside the width of the strip.
        mArrow->setX(-mArrow->width());
    }
}

void EventList::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    FXElement::onDescendantMouseDown(element, pointer);
    mPressed = nullptr;
    for (const Ref<ContainerEvent>& item : mItems) {
        // The press may land on the counter itself or on something inside it.
        if (item == &element || item->isDescendant(Ref<FXElement>(&element)))
            mPressed = item;
    }
    if (mArrow && (mArrow == &element || mArrow->isDescendant(Ref<FXElement>(&element))))
        mPressed = mArrow;
    // Forgets the last movement, so that an earlier drag cannot turn this press into one.
    mLastDelta.reset();
    mDrag.press(pointer);
}

void EventList::onPointerMove(Event& event) {
    if (!mDrag.isActive())
        return;
    const double delta = mDrag.move(event).x;
    // Recorded even for a lone counter, which does not scroll but still has to tell a drag from a
    // tap.
    mLastDelta = delta;
    if (mItems.size() <= 1)
        return;
    const double scale = FXUI::getInstance()->scaleX();
    // Pointer movement is divided by the interface scale: 10 at a scale of 2 moves the strip by 5.
    // With four counters of 60 it stays between -320 and -110.
    scrollTo(std::clamp(x() + delta / scale, -stripWidth(), collapsedX()));
}

void EventList::onPointerUp() {
    // Releases that do not end a press on the strip are ignored, as the root reports them all.
    if (!mDrag.release())
        return;
    // No move at all, or a last move without horizontal movement, makes a tap.
    const bool isTap = mLastDelta.value_or(0) == 0;
    mLastDelta.reset();
    // Cleared before the tap is handled, while the local reference is still there to work with.
    const Ref<FXElement> pressed = std::exchange(mPressed, nullptr);
    if (!isTap || !pressed)
        return;
    if (pressed == mArrow)
        return toggle();
    if (const Ref<ContainerEvent> item = pressed.as<ContainerEvent>())
        onTap(*item);
}

void EventList::toggle() {
    // Closes only from the fully open position; from anywhere else, even half way after a drag, it
    // opens. The drag limit and this line both use -stripWidth() itself, so the exact comparison
    // holds.
    scrollTo(x() == -stripWidth() ? collapsedX() : -stripWidth());
}

void EventList::scrollTo(double position) {
    setX(position);
    // Once all counters show, the arrow closes the strip again.
    if (mArrow)
        mArrow->require("mIcon")->setImage(position == -stripWidth() ? "Shapes/ShpForward" : "Shapes/ShpBack");
}

void EventList::onTap(ContainerEvent& item) {
    switch (item.group()) {
    case TYPE_REGISTRATION:
        // The dialog goes on the root and not into the HUD. Its success callback is bound to this
        // strip and removes the reminder.
        FXUI::getInstance()->addChild(
            make<ActivationCode>(Lumerd::Success(this, [this](const Value&) { onActivated(); })));
        return;
    case TYPE_UPGRADE_INSTANT_ACC:
        return openInHud(make<UpgradeInstantAccount>());
    case TYPE_BETA_FEEDBACK:
        return openInHud(make<SupportNewTicket>(TicketRules::STATE_CATEGORY_BETA_FEEDBACK));
    case TYPE_MINIGAME_ACTIVE:
        // Without the controller a tap on a season game does nothing.
        if (const auto screens = core()->eventScreenController())
            screens->openScreen<MinigameSearchRedeemPrize>(EventScreenCtrl::SEASON_LIBRARY);
        return;
    case TYPE_ADVENT:
        if (const auto screens = core()->eventScreenController())
            screens->openScreen<AdventCalendar>(EventScreenCtrl::SEASON_LIBRARY);
        return;
    // Everything else, from events to buildings, is explained on the events screen.
    default:
        return openInHud(make<EventScreen>());
    }
}

void EventList::onActivated() {
    QuestSteps::report(QuestSteps::ACCOUNT_ACTIVATED);
    // Reset before the rebuild, or addItems would put the activation counter back.
    mNotActivated = false;
    updateList(true);
}

void EventList::dispose() {
    // Ends any drag in progress before the counters go.
    mDrag.release();
    mArrow = kill(mArrow);
    for (const Ref<ContainerEvent>& item : std::exchange(mItems, {}))
        kill(item);
    mPressed = nullptr;
    FXElement::dispose();
}
