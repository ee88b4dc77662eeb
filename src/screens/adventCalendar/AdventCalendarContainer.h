#pragma once

#include "system/UI/fxUI/FXElement.h"

#include <string>
#include <string_view>

class AdventCalObjectModel;
class AdventCalModel;

/// How a door of the calendar looks, by its state and the day of today.
enum class DoorLook { CLOSED, OPENED, MISSED };

/// `today` is the day index of today's door; before the first day it is below 0, after the last above 23.
DoorLook doorLook(const AdventCalObjectModel& door, int today);
/// The day index that counts as today for the looks of the doors, also when no door is open today.
int calendarToday(const AdventCalModel& calendar);
/// The picture of an opened or missed door: its prize, the gold present on Christmas Eve, none without a prize.
std::string doorPrizeImage(const AdventCalObjectModel& door);
/// The picture that a door shows while it opens: a door without a prize shows the gold present.
std::string openingImage(const AdventCalObjectModel& door);

/// One door on the calendar's board. It puts itself into its marker, in the template of its look from the calendar's
/// own library, and plays the opening of today's door.
class AdventCalendarContainer final : public FXElement {
public:
    static constexpr std::string_view CLOSED_TEMPLATE = "mBtCalendarDoorDefault";

    AdventCalendarContainer(const Ref<FXElement>& marker, const Ref<AdventCalObjectModel>& door, int today,
                            const Ref<FXLibrary>& library);

    const Ref<AdventCalObjectModel>& door() const { return mDoor; }
    /// Opens the door when it is today's: `callback` runs once the calendar has the server's answer.
    void openDoor(const Callback<>& callback);

    void dispose() override;

private:
    void onCreate() override;
    void askServer();

    Ref<FXElement> mMarker;
    Ref<AdventCalObjectModel> mDoor;
    int mToday;
    Ref<FXLibrary> mDoorLibrary;
    Ref<FXElement> mItem;
    Callback<> mOnAnswer;
};
