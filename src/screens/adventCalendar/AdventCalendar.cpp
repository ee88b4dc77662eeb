/*
 * Builds the board of doors, opens today's door and shows what comes after it. The constructor
 * fixes today's door and day index, and the finished layout then gets one door element for each
 * day the model returns. A tap on today's closed door goes to the door element, which plays the
 * opening and reports back to onDoorAnswered. That leads on to the minigame's introduction or
 * shows the prize and rebuilds the board, because a door chooses its look when it is created.
 */
#include "screens/adventCalendar/AdventCalendar.h"

#include "manager/core/Core.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/AdventCalModel.h"
#include "screens/adventCalendar/AdventCalendarContainer.h"
#include "screens/adventCalendar/AdventCalendarPopup.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/minigames/search/MinigameSearchIntroduction.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

// Days count from 0 and the layout's markers from 1, so day 0 sits in mBtDoor1.
constexpr int DOORS = AdventCalModel::LAST_DAY + 1;

Ref<AdventCalModel> calendarModel() {
    const auto calendar = core()->adventCalendarCtrl();
    return calendar ? calendar->model() : nullptr;
}

} // namespace

AdventCalendar::AdventCalendar(bool useBackButton) : Screen(useBackButton) {
    if (const Ref<AdventCalModel> calendar = calendarModel()) {
        mToday = calendar->activeDay();
        mTodayIndex = calendarToday(*calendar);
    }
    loadXML(orientedLayout("AdventCalendar"));
}

void AdventCalendar::onLoadComplete() {
    Screen::onLoadComplete();
    buildDoors();
}

void AdventCalendar::buildDoors() {
    clearDoors();
    const Ref<AdventCalModel> calendar = calendarModel();
    if (!calendar)
        return;
    for (int index = 0; index < DOORS; ++index) {
        // A day that the calendar's file leaves out has no door.
        if (const Ref<AdventCalObjectModel> door = calendar->getDay(index))
            mDoors.push_back(make<AdventCalendarContainer>(require("mBtDoor" + std::to_string(index + 1)), door,
                                                           mTodayIndex, getLocalLibrary()));
    }
}

void AdventCalendar::clearDoors() {
    // The member is emptied before the first kill, so mDoors does not hold a disposed door
    // meanwhile.
    for (const Ref<AdventCalendarContainer>& door : std::exchange(mDoors, {}))
        kill(door);
}

void AdventCalendar::onButtonClick(FXButton& button) {
    if (button.hasName(AdventCalendarContainer::CLOSED_TEMPLATE)) {
        for (const Ref<AdventCalendarContainer>& door : mDoors) {
            // Closed doors share one template name, so the tapped one is found by descent; a tap
            // on another day's door ends at the return below without effect.
            if (door->isDescendant(Ref<FXElement>(&button)) && door->door() == mToday) {
                // The callback keeps the model, since buildDoors kills the door element.
                const Ref<AdventCalObjectModel> model = door->door();
                door->openDoor({this, [this, model] { onDoorAnswered(model); }});
            }
        }
        return;
    }
    Screen::onButtonClick(button);
}

void AdventCalendar::onDoorAnswered(const Ref<AdventCalObjectModel>& door) {
    const auto hud = core()->gameOverlay();
    const auto screens = core()->eventScreenController();
    if (door->opened && door->day == AdventCalModel::LAST_DAY) {
        if (screens)
            screens->openScreen<MinigameSearchIntroduction>(EventScreenCtrl::SEASON_LIBRARY);
        // The introduction replaces the calendar in the HUD, unless its library is still on its way.
        kill(Ref<AdventCalendar>(this));
        return;
    }
    if (door->opened && hud) {
        const auto prize = make<AdventCalendarPopup>(door);
        if (screens)
            screens->holdLibrary(prize, EventScreenCtrl::SEASON_LIBRARY);
        hud->addChild(prize);
    }
    // If the door is still unopened, this alone turns its opening picture back into a closed door.
    buildDoors();
}

void AdventCalendar::dispose() {
    clearDoors();
    mToday = nullptr;
    Screen::dispose();
}
