#include "tutorial/screens/vehicles/TutorialBuyTrack.h"

#include "manager/icons/ResourceUtil.h"
#include "region/objects/StaticObject.h"
#include "screens/route/RouteBuyView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "utils/Utils.h"

namespace {

/// Tracks that the depot allows beside the one offered.
constexpr int FREE_TRACKS = 1;

} // namespace

TutorialBuyTrack::TutorialBuyTrack(Ref<TutorialTrackList> tl) : mTrackList(std::move(tl)) {
    loadXML(sharedLayout("RouteBuy"));
}

void TutorialBuyTrack::onLoadComplete() {
    removeUnused(searchElementByName("mBtInstant"));
    require("mBtCancel")->setVisible(false);
    require("mTextHint")->setText(RouteBuyView::freeTracksHint(FREE_TRACKS));
    RouteBuyView::showPrice(*this, PRICE, 0);
    for (const char* mark : {"mBtBuyRoute.mDiscount", "mBtBuyRoute.mCoupon"})
        require(mark)->setVisible(false);
    if (mTrackList) {
        showPlace("mOrigin", mTrackList->getOrigin());
        showPlace("mDestination", mTrackList->getDestination());
    }
    const Ref<FXElement> buy = require("mBtBuyRoute");
    buy->setEnable(isBuyable());
    if (isPortrait()) {
        // Alone in its row now, and the corner beside it is the conductor's.
        const Ref<FXElement> row = buy->parent();
        row->calc();
        row->setX((row->parent()->width() - row->width()) / 2);
        standConductorOnFloorOf(this);
    }
    TutorialScreen::onLoadComplete();
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (!hud)
        return;
    hud->showTabBar(false);
    // The step that waits for the purchase was shown while the dialog was still loading.
    if (isBuyable())
        pointAtAwaitedControl(*this);
}

void TutorialBuyTrack::showPlace(const char* row, const std::string& placeID) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<RegionTutorial> map = tutorial ? tutorial->regionTutorial() : nullptr;
    const Ref<StaticObject> place = map ? map->tutorialObject(placeID).as<StaticObject>() : nullptr;
    if (!place)
        return;
    const bool isCity = place.as<TutorialCity>() != nullptr;
    // The lessons' factories stand alone, so each is told by its good rather than by a place nearby.
    RouteBuyView::showPlace(*require(row),
                            {.icon = isCity ? "Icons/IcoCity-64" : ResourceUtil::getIconName(place->getType()),
                             .name = place->getName(),
                             .where = isCity ? translate("IDS_ROUTE_CITY_LEVEL", {place->level()})
                                             : translate("IDS_RESS_" + Utils::ndigits(place->getType(), 3))});
}

bool TutorialBuyTrack::isBuyable() const {
    return mTrackList && mTrackList->getState() == TutorialTrackList::STATE_BUYABLE;
}

void TutorialBuyTrack::onButtonClick(FXButton& button) {
    const bool bought = button.hasName("mBtBuyRoute") && buy();
    TutorialScreen::onButtonClick(button);
    // Upright, the dialog fills the screen: it makes way for the construction and the lessons on the map beside it.
    if (bought && isPortrait() && !isClosing())
        dispose();
}

/// A track under construction or owned is not for sale: a second tap charges nothing.
bool TutorialBuyTrack::buy() {
    if (!isBuyable())
        return false;
    mTrackList->setState(TutorialTrackList::STATE_BUILDING);
    require("mBtBuyRoute")->setEnable(false);
    // The track bought was the one more that the hint offered.
    require("mTextHint")->setText(RouteBuyView::freeTracksHint(FREE_TRACKS - 1));
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->tutorialAccount())
        tutorial->tutorialAccount()->updateProfile(Value::record({{"money", -PRICE}}));
    return true;
}

void TutorialBuyTrack::dispose() {
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing();
        tutorial && tutorial->gameOverlay() && !tutorial->gameOverlay()->isDisposed())
        tutorial->gameOverlay()->showTabBar(true);
    mTrackList = nullptr;
    TutorialScreen::dispose();
}
