#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

class AdventCalObjectModel;

/// Shows the prize behind a door that has just been opened, over the calendar.
class AdventCalendarPopup final : public Screen, public IPopupOverlay {
public:
    explicit AdventCalendarPopup(const Ref<AdventCalObjectModel>& door, bool useBackButton = false);

    void dispose() override;

private:
    void onLoadComplete() override;

    Ref<AdventCalObjectModel> mDoor;
};
