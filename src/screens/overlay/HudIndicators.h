#pragma once

#include "system/basic/RootObject.h"

#include <map>

class FXElement;
class TimerObject;

/// The badges on the buttons of the HUD's bars. A badge whose button the layout lacks is passed over.
class HudIndicators final : public RootObject {
public:
    /// The bars that hold the buttons; null ones are passed over.
    explicit HudIndicators(const std::vector<Ref<FXElement>>& bars);

    /// A mark without a number.
    void showUnread(std::string_view buttonName, bool unread);
    void updateVehicles();
    void updateResearch();
    void updateStation();
    void updateAchievements();
    void updateLicences();
    void updateTenderings();
    void setTenderingsHidden(bool hidden);
    /// The sum of the numbers in the menu behind "mBtMore".
    void updateMore();

    void dispose() override;

private:
    Ref<FXElement> buttonOf(std::string_view buttonName) const;
    Ref<FXElement> badgeOf(std::string_view buttonName) const;
    void showCount(std::string_view buttonName, int count);

    std::vector<Ref<FXElement>> mBars;
    std::map<std::string, int, std::less<>> mCounts;
    bool mHideTenderingIndicator = false;
    Ref<TimerObject> mLicenceTimer;
};
