#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

#include <vector>

class AdventCalModel;
class AdventCalObjectModel;
class AdventCalendarContainer;

/// The advent calendar's board of 24 doors, on which the player opens today's door. Today is the day on which the
/// calendar was opened; the 24th door leads on to the Christmas search game.
class AdventCalendar final : public Screen, public IPopupOverlay {
public:
    explicit AdventCalendar(bool useBackButton = false);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

    const std::vector<Ref<AdventCalendarContainer>>& doors() const { return mDoors; }

private:
    void onLoadComplete() override;
    void buildDoors();
    void clearDoors();
    void onDoorAnswered(const Ref<AdventCalObjectModel>& door);

    /// Today's door when the calendar was made; null when no door opens today.
    Ref<AdventCalObjectModel> mToday;
    int mTodayIndex = -1;
    std::vector<Ref<AdventCalendarContainer>> mDoors;
};
