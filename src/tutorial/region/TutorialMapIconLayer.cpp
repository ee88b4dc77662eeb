/*
 * Places train flags, track icons, schedule selectors and one competition panel on the map. Each
 * flag is held in mItems, for visibility and size, and, if it has a map object, in that object's
 * stack in mObjectList, from which updateList works out its position. setScale passes the map's
 * zoom into that layout through mOldScale. Selectors and flags take turns: addSelector hides the
 * flags and clearSelectors brings them back. onButtonClick tells a flag by the type of the
 * button's parent and the other icons by the button's name.
 */
#include "tutorial/region/TutorialMapIconLayer.h"

#include "base/Numbers.h"
#include "base/Palette.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/SMSData.h"
#include "region/layer/CounterScale.h"
#include "region/objects/MapObject.h"
#include "region/trains/FXScheduleLayer.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainIndicator.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/screens/vehicles/TutorialBuyTrack.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

/// From the home town's middle to the flags' left edge, in map pixels.
constexpr double FLAG_OFFSET_X = 40;

// The alpha of a selector that takes no tap. It goes together with setClickable(false), as the
// alpha alone changes only the look.
constexpr double DIMMED = 0.75;

constexpr std::uint32_t CLOCK_WAITING = palette::RED;
constexpr std::uint32_t CLOCK_RUNNING = 0x4EB265;
/// Each second of the competition moves the clock's marker along the bar; over the whole competition it covers two
/// thirds of it.
constexpr double MARKER_STEP_SHARE = 666.0 / TutorialProperties::CHALLENGE_FAIL_TIMER;
// Progress is set in percent: half of the target gives 0.5 * 100 = 50.
constexpr double FULL_PROGRESS = 100;

// Gives -1 without a core or a step machine, so that callers can compare step numbers without a
// null check of their own.
int currentStep() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = core ? core->tutorialCtrl() : nullptr;
    return machine ? machine->currentStepNumber() : -1;
}

/// The place whose stop the current step teaches; empty while it teaches none.
std::string taughtStop() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = core ? core->tutorialCtrl() : nullptr;
    return machine && machine->currentStep() ? machine->currentStep()->scheduleStop() : std::string();
}

double uiScaleY() {
    return FXUI::getInstance()->scaleY();
}

std::string formatted(int number) {
    return Locale::number(number);
}

} // namespace

// Train flags

void TutorialMapIconLayer::addItem(const Ref<TutorialTrainIndicator>& item, const Value& /*pos*/,
                                   const std::string& trainid) {
    // A flag without a map object joins mItems but no stack, so updateList never moves it.
    const Ref<MapObject>& mo = item->getMapObject();
    if (mo) {
        // The first flag at a place creates its stack. The key is a bare pointer; the reference in
        // stack.mo keeps the object alive as long as the entry stands, so the key cannot come to
        // mean another object.
        Stack& stack = mObjectList[mo.get()];
        stack.mo = mo;
        stack.items.push_back(item);
    }
    item->setData(Value::record({{"trainid", trainid}}));
    addChild(item);
    mItems.push_back(item);
    const Ref<FXUI> root = FXUI::getInstance();
    item->setScaleX(root->scaleX());
    item->setScaleY(root->scaleY());
    updateList(mo);
}

void TutorialMapIconLayer::updateList(const Ref<MapObject>& mo) {
    if (!mo)
        return;
    const auto found = mObjectList.find(mo.get());
    if (found == mObjectList.end())
        return;
    // Before the map's first frame the flags stand as at scale 1.
    const double scale = std::isnan(mOldScale) || mOldScale <= 0 ? 1 : mOldScale;
    double k = 0;
    for (const Ref<TutorialTrainIndicator>& flag : found->second.items) {
        flag->setX(mo->getPosition().x + FLAG_OFFSET_X);
        // The spacing is divided by the map's scale so that it looks the same at every zoom. At
        // scale 0.5 and an interface scale of 1 the second flag stands 77 / 0.5 = 154 map pixels
        // above the first, which is 77 on the screen again.
        flag->setY(mo->getPosition().y - flag->height() - k * FLAG_SPACING / scale * uiScaleY());
        ++k;
    }
}

void TutorialMapIconLayer::removeItem(const Ref<TutorialTrainIndicator>& item) {
    if (std::erase(mItems, item) > 0)
        item->removeFromParent();
    for (auto& [key, stack] : mObjectList) {
        // The search ends at the stack that held the flag. That stack is laid out anew, so the
        // flags above move down by one place; an emptied stack stays in the map until dispose.
        if (std::erase(stack.items, item) > 0) {
            const Ref<MapObject> mo = stack.mo;
            updateList(mo);
            break;
        }
    }
    // Disposal comes last, after both lists and the layer have let go of the flag, so the new
    // layout never touches a disposed one.
    item->dispose();
}

void TutorialMapIconLayer::showTrainIcons(bool show) {
    for (const Ref<TutorialTrainIndicator>& flag : mItems)
        flag->setVisible(show);
}

Ref<TutorialTrainIndicator> TutorialMapIconLayer::trainIndicator() const {
    return mItems.empty() ? nullptr : mItems.front();
}

// Track icons

Ref<FXElement> TutorialMapIconLayer::addTrackIcon(double x, double y, const Value& data) {
    const auto icon = createElement(TRACK_ICON);
    // Bought icons stay in the list though disposed, so the list never shrinks before dispose and
    // no number is given twice. With two icons in the list, the next one gets 3.
    icon->setName(icon->name() + std::to_string(mTrackIcons.size() + 1));
    // The lessons wait for the tap on the icon by this name.
    icon->require("mBtBuyTrack")->setName(std::string(TRACK_BUTTON));
    addChild(icon);
    counterScale(*icon, *this);
    icon->setX(x);
    icon->setY(y);
    // onButtonClick takes the track to buy from the key "tl" of this data.
    icon->setData(data);
    mTrackIcons.push_back(icon);
    return icon;
}

Ref<FXElement> TutorialMapIconLayer::trackBuyIcon() const {
    // A track that is bought disposes its icon as its construction begins.
    for (const Ref<FXElement>& icon : mTrackIcons)
        if (!icon->isDisposed())
            return icon;
    return nullptr;
}

// Selectors

Ref<FXElement> TutorialMapIconLayer::addSelector(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource,
                                                 int amount) {
    if (!mo)
        return nullptr;
    // keepOnlySelectorsAt later reads the place of each selector from "mo".
    item->setData(Value::record(
        {{"mo", Value(mo)}, {"resource", resource}, {"amount", amount}, {"lastStation", false}, {"isSelector", true}}));
    FXScheduleLayer::fillSelector(*item, resource, amount);
    item->setX(mo->getPosition().x);
    item->setY(mo->getPosition().y);
    addChild(item);
    mSelectors.push_back(item);
    const Ref<FXUI> root = FXUI::getInstance();
    item->setScaleX(root->scaleX());
    item->setScaleY(root->scaleY());
    showTrainIcons(false);

    const int step = currentStep();
    // A lesson on one stop takes no other: a wrong stop would leave its train without the good that it teaches.
    const std::string taught = taughtStop();
    // One of three conditions is enough to lock. Before SCHEDULE_EXPLAINED each good but wood is
    // locked; from there up to and including SCHEDULE_EXPLAINED_END every good is; and at any step
    // so is a place other than the taught stop. Early wood at the taught stop therefore stays
    // open, while the same wood at another place is locked. After the explanation, with no taught
    // stop, nothing is locked.
    const bool isLocked =
        (step < TutorialStepIds::SCHEDULE_EXPLAINED && resource != ResourceIDs::WOOD) ||
        (step >= TutorialStepIds::SCHEDULE_EXPLAINED && step <= TutorialStepIds::SCHEDULE_EXPLAINED_END) ||
        (!taught.empty() && mo->getID() != taught);
    if (isLocked) {
        item->setAlpha(DIMMED);
        item->setClickable(false);
    }
    return item;
}

void TutorialMapIconLayer::keepOnlySelectorsAt(std::string_view placeID) {
    for (const Ref<FXElement>& selector : mSelectors) {
        const Ref<MapObject> mo = selector->data()["mo"].as<MapObject>();
        // This only locks and never unlocks, so calls add up: after one call for place A and
        // another for place B, the selectors of both are dimmed. New selectors are needed to offer
        // them again.
        if (mo && mo->getID() != placeID) {
            selector->setAlpha(DIMMED);
            selector->setClickable(false);
        }
    }
}

void TutorialMapIconLayer::clearSelectors() {
    // The member list is emptied before the loop starts, so whatever runs during removal finds no
    // selector that is already disposed.
    for (const Ref<FXElement>& selector : std::exchange(mSelectors, {})) {
        selector->removeFromParent();
        selector->dispose();
    }
    showTrainIcons(true);
}

// The coal competition

void TutorialMapIconLayer::addCompetitionContainer(const Ref<MapObject>& mo, const Value& data) {
    // There is at most one panel, so the old one goes first. It goes even when the map object is
    // null and no new panel follows.
    removeTenderingContainer();
    if (!mo)
        return;
    mCompetitionCont = createElement(COMPETITION);
    mCompetitionCont->setX(mo->getPosition().x);
    mCompetitionCont->setY(mo->getPosition().y);
    // The bar stays hidden during the announcement; activateCompetition shows it.
    mCompetitionCont->require("mMeterProgress")->setVisible(false);
    const Ref<FXElement> clock = mCompetitionCont->require("mClock");
    mTenderingCountdown =
        make<CountDown>(TutorialProperties::CHALLENGE_COAL_ANNOUNCEMENT_TIME, clock->require("mLabel"),
                        CountDownFormat{.stringID = "IDS_STARTING_IN_COUNTDOWN"});
    setTimerColor();
    ResourceUtil::setIcon(mCompetitionCont->require("mImgGood"), ResourceIDs::COAL);
    mCompetitionCont->require("mTextLabelCompetition")->setText(translate("IDS_BID"));
    // The competition is given in whole minutes.
    const int minutes = TutorialProperties::CHALLENGE_FAIL_TIMER / MS_PER_SECOND / SECONDS_PER_MINUTE;
    mCompetitionCont->require("mTextQuest")
        ->setText(translate("IDS_BID_T_IN_MIN", {formatted(TutorialProperties::CHALLENGE_COAL_TARGET), minutes}));
    mCompetitionCont->require<FXProgressBar>("mMeterProgress")->setProgress(FULL_PROGRESS);
    clock->setVisible(true);
    mCompetitionCont->require("mImgPrize00")->setImage("Icons/IcoMoney-64");
    mCompetitionCont->require("mImgPrize01")->setImage("Icons/IcoPrestige-64");
    mCompetitionCont->setVisible(true);
    addChild(mCompetitionCont);
    counterScale(*mCompetitionCont, *this);
    mCompetitionCont->setData(data);
}

void TutorialMapIconLayer::activateCompetition(int /*amount*/) {
    if (!mCompetitionCont)
        return;
    const Ref<FXElement> clock = mCompetitionCont->require("mClock");
    // Both countdowns are given the same label, so the announcement's has to end before the next
    // one takes over.
    kill(mTenderingCountdown);
    // The timer is kept in milliseconds and the countdown gets seconds: 600000 would be passed as
    // 600.
    mTenderingCountdown =
        make<CountDown>(TutorialProperties::CHALLENGE_FAIL_TIMER / MS_PER_SECOND, clock->require("mLabel"));
    // Only the competition's own countdown is listened to, so the marker stands still during the
    // announcement.
    registerEventListener(mTenderingCountdown, CountDown::UPDATE_EVENT,
                          {this, &TutorialMapIconLayer::onCompetitionTick});
    setTimerColor();
    clock->setVisible(true);
    const auto progress = mCompetitionCont->require<FXProgressBar>("mMeterProgress");
    progress->setVisible(true);
    // Replaces the full value that addCompetitionContainer set while the bar was hidden. From here
    // on updateTenderingContainer raises it.
    progress->setProgress(0);
    mCompetitionCont->require("mTextQuest")->setVisible(true);
    mCompetitionCont->require("mTextSignIn")->setVisible(false);
    mCompetitionCont->require("mTextQuest")
        ->setText(translate("IDS_TWO_VALUES_2", {formatted(0), formatted(TutorialProperties::CHALLENGE_COAL_TARGET)}));
    // The message is an extra: without a core or its widget the competition runs all the same.
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && core->tutorialSMSWidget())
        core->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_COMPETITION_SIGNUP);
}

void TutorialMapIconLayer::updateTenderingContainer(int amount) {
    if (!mCompetitionCont)
        return;
    // The cast keeps the fraction, as whole numbers would give 0 for anything short of the target.
    // With a target of 120, a delivery of 30 gives 0.25 * 100 = 25.
    mCompetitionCont->require<FXProgressBar>("mMeterProgress")
        ->setProgress(double(amount) / TutorialProperties::CHALLENGE_COAL_TARGET * FULL_PROGRESS);
    mCompetitionCont->require("mTextQuest")
        ->setText(
            translate("IDS_TWO_VALUES_2", {formatted(amount), formatted(TutorialProperties::CHALLENGE_COAL_TARGET)}));
}

void TutorialMapIconLayer::removeTenderingContainer() {
    mCompetitionCont = kill(mCompetitionCont);
    mTenderingCountdown = kill(mTenderingCountdown);
}

void TutorialMapIconLayer::onCompetitionTick() {
    if (!mCompetitionCont)
        return;
    const Ref<FXElement> bar = mCompetitionCont->require("mMeterProgress");
    const Ref<FXElement> marker = bar->require("mClock");
    // The marker moves on from where it stands, so its position is the sum of the ticks so far and
    // a tick that is left out is not made up later. For a timer of 600000 ms one step is 666 /
    // 600000 = 0.00111 of the bar's width, and 600 ticks add up to 0.666.
    marker->setX(marker->x() + bar->width() * MARKER_STEP_SHARE);
}

void TutorialMapIconLayer::setTimerColor() {
    if (!mCompetitionCont)
        return;
    // The colour follows the lesson's step and not the countdown in use, so the step has to be
    // COMPETITION_STARTED or later when activateCompetition calls this, or the clock stays in the
    // waiting colour.
    mCompetitionCont->require("mClock.mLabel")
        ->setColor(currentStep() < TutorialStepIds::COMPETITION_STARTED ? CLOCK_WAITING : CLOCK_RUNNING);
}

// Scale and taps

void TutorialMapIconLayer::setScale(double scale) {
    // The flags keep the interface's size at every zoom.
    for (const Ref<TutorialTrainIndicator>& flag : mItems)
        counterScale(*flag, *this);
    // mOldScale starts as NaN, which equals nothing, so the first call always goes on to the
    // layout. The flags are scaled before this check, so one that was added since the last frame
    // gets its size even when the zoom has not changed.
    if (scale == mOldScale)
        return;
    // The stacks are laid out for the scale that the map now has.
    mOldScale = scale;
    for (const auto& [key, stack] : mObjectList) {
        const Ref<MapObject> mo = stack.mo;
        updateList(mo);
    }
    for (const Ref<FXElement>& icon : mTrackIcons)
        if (!icon->isDisposed())
            counterScale(*icon, *this);
}

void TutorialMapIconLayer::onButtonClick(FXButton& button) {
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && core->tutorialCtrl())
        core->tutorialCtrl()->reportClick(button);
    if (const auto flag = button.parent().as<TutorialTrainIndicator>())
        openTrainDetails(flag->getTrain());
    const Value clicked = Value::record({{"button", Value(&button)}});
    if (button.name() == SELECTOR) {
        // The schedule editor listens on its selectors.
        button.dispatchEvent(TutorialProperties::BUTTON_CLICKED, clicked);
    } else if (button.name() == TRACK_BUTTON) {
        const Ref<FXElement> icon = button.parent();
        // A null track opens nothing, but the event below still goes out to those who listen on
        // the button.
        openBuyTrack(icon ? Ref<TutorialTrackList>(icon->data()["tl"].as<TutorialTrackList>()) : nullptr);
        button.dispatchEvent(TutorialProperties::BUTTON_CLICKED, clicked);
    }
    FXScreen::onButtonClick(button);
}

void TutorialMapIconLayer::openTrainDetails(const Ref<TutorialTrain>& train) {
    if (!train)
        return;
    TutorialTrainDetails::open(train->getID());
}

void TutorialMapIconLayer::openBuyTrack(const Ref<TutorialTrackList>& track) {
    if (!track)
        return;
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && core->gameOverlay())
        core->gameOverlay()->addScreen(make<TutorialBuyTrack>(track));
}

void TutorialMapIconLayer::dispose() {
    killArray(mItems);
    // The stacks hold the same flags as mItems, which have just been dealt with, so here only the
    // references go.
    mObjectList.clear();
    mTrackIcons.clear();
    killArray(mSelectors);
    // The countdown is not a child of this layer, so it has to be ended by hand, together with the
    // panel whose label it was given.
    removeTenderingContainer();
    FXScreen::dispose();
}
