/*
 * Loads the shared city layout, takes out what the tutorial does not need and puts one goods tab
 * into it. While the close lock holds, update reads the current step and lifts the lock when the
 * lessons have got far enough. In landscape, update also fits the panel's foot to its page. The
 * map is held weakly, so each use first checks that it is still there.
 */
#include "tutorial/screens/TutorialCityDetails.h"

#include "manager/sound/ZarventhalSoundSystem.h"
#include "system/UI/fxUI/FXContainer.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/TutorialCityDetailsTabGoods.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <algorithm>
#include <cmath>

namespace {

/// In design pixels, below the page's last row.
constexpr double PANEL_FOOT = 24;

} // namespace

TutorialCityDetails::TutorialCityDetails(Ref<TutorialCity> city, const Ref<RegionTutorial>& map)
    : mCity(std::move(city)), mMap(map) {
    loadXML(sharedLayout("CityDetails"));
}

void TutorialCityDetails::onLoadComplete() {
    require("mBtPassengers")->setEnable(false);
    for (const char* name : {"mBtPrevious", "mBtNext", "mBtRefresh"})
        removeUnused(searchElementByName(name));
    mGoods = make<TutorialCityDetailsTabGoods>(this, mCity, mMap.lock());
    mGoods->showTab(true);
    const Ref<FXElement> goodsButton = require("mBtOverview");
    goodsButton->setState("selected");
    goodsButton->setFixedState(true);
    require("mNavigationBar.mLabel")->setText(mCity->getShortName());
    updateCurrentStep();
    if (mCurrentStep < TutorialStepIds::CITY_CLOSEABLE) {
        lockClose(true);
        // This mode lasts longer than the close lock: update lifts the lock, but only dispose ends
        // the mode.
        if (const Ref<RegionTutorial> map = mMap.lock())
            map->setScheduleMode(true);
    }
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing())
        tutorial->tutorialZarventhalSoundSystem()->playLocation(LOCATION_SOUND);
    TutorialScreen::onLoadComplete();
}

void TutorialCityDetails::lockClose(bool locked) {
    if (const Ref<FXElement> close = searchElementByName("mBtClose"))
        close->setEnable(!locked);
}

void TutorialCityDetails::update(double delta) {
    // The lesson that ends with closing the screen opens it, so the lock ends with the lessons that need it.
    if (isCloseLocked()) {
        updateCurrentStep();
        if (mCurrentStep >= TutorialStepIds::CITY_CLOSEABLE)
            lockClose(false);
    }
    if (!isPortrait() && screenLoaded())
        fitPanelToPage();
    TutorialScreen::update(delta);
}

void TutorialCityDetails::fitPanelToPage() {
    const Ref<FXContainer> page = searchElementByName("mScrollableArea").as<FXContainer>();
    const double scale = getAbsoluteScaleY();
    // Without a visible page that has content there is nothing to measure, and a scale of 0 would
    // break the division below.
    if (!page || !page->getAbsoluteVisibility() || scale <= 0 || page->getOffsetY() <= 0)
        return;
    // As far as the panel would reach without the lift, and where its page's content ends.
    const double foot = getAbsoluteBounds().bottom() + mPanelLift * scale;
    const double pageFoot = page->getAbsoluteY() + (page->getOffsetY() + PANEL_FOOT) * page->getAbsoluteScaleY();
    // With a foot at 1000, a page foot at 874 and a scale of 1.5 the lift is 126 / 1.5 = 84. On
    // the next frame the panel ends at 874, the 84 * 1.5 added back gives 1000 again, and the lift
    // stays the same instead of swinging. A page longer than the panel gives 0.
    const double lift = std::max(0.0, std::floor((foot - pageFoot) / scale));
    if (lift == mPanelLift)
        return;
    // The old lift is taken out before the new one goes in, so the layout's own margin survives:
    // 94 with a lift of 84 becomes 70 when the lift falls to 60.
    setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, numberProperty(PROPERTY_MARGIN_BOTTOM) - mPanelLift + lift);
    mPanelLift = lift;
}

void TutorialCityDetails::dispose() {
    // The map may be gone already when the tutorial closes with the screen open.
    if (const Ref<RegionTutorial> map = mMap.lock(); map && !map->isDisposed())
        map->setScheduleMode(false);
    mGoods = kill(mGoods);
    mCity = nullptr;
    TutorialScreen::dispose();
}
