/*
 * Shows the prize of one door: when the layout is complete, the door's reward name selects the
 * picture and the long text, and the four twinkling animations get their different speeds.
 */
#include "screens/adventCalendar/AdventCalendarPopup.h"

#include "manager/event/AdventCalModel.h"
#include "manager/event/AdventCalPrizeData.h"
#include "system/UI/fxUI/FXAnimation.h"

#include <array>
#include <utility>

namespace {

/// Frames a second of each, so that the stars twinkle out of step.
constexpr std::array<std::pair<std::string_view, int>, 4> ANIMATIONS = {
    {{"mAniShine", 9}, {"mAniStarLarge", 11}, {"mAniStarSmall", 10}, {"mAniStarMedium", 12}}};

} // namespace

AdventCalendarPopup::AdventCalendarPopup(const Ref<AdventCalObjectModel>& door, bool useBackButton)
    : Screen(useBackButton), mDoor(door) {
    // The door is stored before the layout is loaded, because onLoadComplete reads the reward from
    // it; dispose lets go of it again.
    loadXML(sharedLayout("AdventCalendarDay"));
}

void AdventCalendarPopup::onLoadComplete() {
    Screen::onLoadComplete();
    require("mIcon")->setImage(AdventCalPrizeData::getImage(mDoor->rewardName));
    require("mLabel")->setText(AdventCalPrizeData::getLongText(mDoor->rewardName));
    for (const auto& [name, fps] : ANIMATIONS) {
        const auto animation = require<FXAnimation>(name);
        animation->calc();
        animation->setFps(fps);
    }
}

void AdventCalendarPopup::dispose() {
    mDoor = nullptr;
    Screen::dispose();
}
