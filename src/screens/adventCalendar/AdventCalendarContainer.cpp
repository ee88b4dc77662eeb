/*
 * Decides how a door looks and runs the opening of today's door. The free functions derive the
 * look, the day index and the picture from the model, and onCreate uses them to instantiate a
 * template and hang the element into its marker. openDoor shows the opening at once and stores the
 * callback; after a delay askServer hands both door and callback to the calendar's controller. The
 * element does not change its look after the answer, so its owner has to build a new one.
 */
#include "screens/adventCalendar/AdventCalendarContainer.h"

#include "manager/core/Core.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/AdventCalModel.h"
#include "manager/event/AdventCalPrizeData.h"
#include "system/UI/fxUI/FXAnimation.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

constexpr const char* CHRISTMAS_PRESENT = "Icons/IcoPresentGold-128";
constexpr const char* OPEN_SKIN = "SpriteUICalendarDoor_Open";
/// The prize shows once the door has swung open far enough.
constexpr int PRIZE_DELAY_MS = 500;

std::string_view templateOf(DoorLook look) {
    switch (look) {
    case DoorLook::OPENED:
        return "mBtCalendarDoorOpened";
    case DoorLook::MISSED:
        return "mBtCalendarDoorMissed";
    default:
        return AdventCalendarContainer::CLOSED_TEMPLATE;
    }
}

/// Christmas Eve's door is gold; the others alternate, so that neighbours on the board differ.
std::string_view colourOf(int day) {
    return day == AdventCalModel::LAST_DAY ? "Gold" : day % 2 == 0 ? "Red" : "Green";
}

} // namespace

// An opened door stays OPENED whatever the day. With today at 5, an unopened door of day 3 is
// MISSED, while those of day 5 and later are CLOSED.
DoorLook doorLook(const AdventCalObjectModel& door, int today) {
    if (door.opened)
        return DoorLook::OPENED;
    return door.day < today ? DoorLook::MISSED : DoorLook::CLOSED;
}

int calendarToday(const AdventCalModel& calendar) {
    if (const auto today = calendar.activeDay())
        return today->day;
    // With no active day the index comes from the elapsed time: two and a half durations give 2,
    // so unopened doors 0 and 1 look missed. The cap of LAST_DAY + 1 is enough to make the last
    // door count as missed too.
    const int since = calendar.runningSince();
    return since <= 0 ? -1 : std::min(since / AdventCalObjectModel::DURATION, AdventCalModel::LAST_DAY + 1);
}

std::string doorPrizeImage(const AdventCalObjectModel& door) {
    return door.day == AdventCalModel::LAST_DAY ? CHRISTMAS_PRESENT : AdventCalPrizeData::getImage(door.rewardName);
}

std::string openingImage(const AdventCalObjectModel& door) {
    if (door.day == AdventCalModel::LAST_DAY || door.rewardName.empty())
        return CHRISTMAS_PRESENT;
    return AdventCalPrizeData::getImage(door.rewardName);
}

AdventCalendarContainer::AdventCalendarContainer(const Ref<FXElement>& marker, const Ref<AdventCalObjectModel>& door,
                                                 int today, const Ref<FXLibrary>& library)
    : mMarker(marker), mDoor(door), mToday(today), mDoorLibrary(library) {
    setName("mDoor" + std::to_string(door->day + 1));
}

void AdventCalendarContainer::onCreate() {
    FXElement::onCreate();
    const DoorLook look = doorLook(*mDoor, mToday);
    mItem = mDoorLibrary->getTemplate(templateOf(look))->createInstance();
    addChild(mItem);
    setWidth(mItem->width());
    setHeight(mItem->height());
    mItem->require("mLabel")->setText(Locale::number(mDoor->day + 1));
    // The skin and the opening animation are required from the closed template alone; the other
    // two looks get a picture instead.
    if (look == DoorLook::CLOSED) {
        const std::string colour(colourOf(mDoor->day));
        mItem->require("mSkin")->setImage("SpriteUICalendarDoor" + colour);
        mItem->require<FXAnimation>("mAniDoorOpening")->setAnimationName("AniDoorOpening" + colour);
    } else if (const std::string image = doorPrizeImage(*mDoor); !image.empty()) {
        mItem->require("mIcon")->setImage(image);
    }
    mMarker->addChild(Ref<FXElement>(this));
}

void AdventCalendarContainer::openDoor(const Callback<>& callback) {
    const auto calendar = core()->adventCalendarCtrl();
    // A stored mOnAnswer means that an opening is already waiting out its delay, so a second tap
    // does nothing. The model is asked for the active day again because mToday was fixed when the
    // door was made and the day may have changed since. A refused call does not run its callback.
    if (mToday != mDoor->day || mDoor->opened || mOnAnswer || !calendar || !calendar->model() ||
        calendar->model()->activeDay() != mDoor)
        return;
    mOnAnswer = callback;
    const auto opening = mItem->require<FXAnimation>("mAniDoorOpening");
    opening->setVisible(true);
    opening->calc();
    opening->stop();
    opening->setLoop(false);
    opening->play();
    mItem->require("mSkin")->setImage(OPEN_SKIN);
    mItem->require("mLabel")->setText("");
    mItem->require("mIcon")->setImage(openingImage(*mDoor));
    delayCall(PRIZE_DELAY_MS, {this, &AdventCalendarContainer::askServer});
}

void AdventCalendarContainer::askServer() {
    // The prize shows only once the server has opened the door, which the calendar's callback learns.
    core()->adventCalendarCtrl()->openDoor(mDoor, std::exchange(mOnAnswer, {}));
}

void AdventCalendarContainer::dispose() {
    // The element hangs in the marker, not below the screen that made it, so it detaches itself
    // here. A second call finds mMarker null and skips this.
    if (mMarker && parent() == mMarker.get())
        mMarker->removeChild(Ref<FXElement>(this));
    mMarker = nullptr;
    mDoor = nullptr;
    mDoorLibrary = nullptr;
    mItem = nullptr;
    mOnAnswer = {};
    FXElement::dispose();
}
