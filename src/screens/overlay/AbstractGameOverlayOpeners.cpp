/*
 * Opens feature screens for the HUD and answers small questions about what is open. Most openers
 * make a screen and hand it to addScreen; those for a city, a factory and a train first look at
 * the active screen, so that asking again for what is already in front does nothing. Two go around
 * addScreen: the minimap filter is put into FXUI directly, and the offer to end a train's wait
 * leaves its placing to the confirmation dialog.
 */
#include "manager/profile/MtxActionManager.h"
#include "region/objects/Factory.h"
#include "region/trains/Train.h"
#include "screens/chat/Chat.h"
#include "screens/city/CityDetail.h"
#include "screens/competitions/Competitions.h"
#include "screens/competitions/CompetitionsTabActive.h"
#include "screens/events/EventList.h"
#include "screens/factory/FactoryDetails.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/ConfirmationExpansionDialog.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/MinimapFilter.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/route/BuyRail.h"
#include "screens/train/TrainDetails.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

bool AbstractGameOverlay::stationOrResearchShown() const {
    return getStation() || getTechtree();
}

bool AbstractGameOverlay::chatExtended() const {
    return mChat && mChat->isExtended();
}

Ref<FXScreen> AbstractGameOverlay::openMinimapFilter(bool withGoods, int good) {
    const auto filter = make<MinimapFilter>(withGoods);
    filter->setActiveButton(good);
    const Ref<FXUI> ui = FXUI::getInstance();
    // Taking the HUD's own index pushes the HUD up by one, so the filter lies directly beneath it:
    // with the HUD at 3, the filter gets 3 and the HUD moves to 4. A negative index, for a HUD
    // that is not among the children, becomes 0, the bottom.
    ui->addChildAt(filter, std::max(ui->getChildIndex(Ref<FXElement>(this)), 0));
    return filter;
}

Ref<FXElement> AbstractGameOverlay::eventStrip() const {
    return getEventList().as<FXElement>();
}

void AbstractGameOverlay::onQuestSolved(const Ref<QuestData>& step) {
    if (mQuestBtnCtrl)
        mQuestBtnCtrl->onQuestSolved(step);
}

void AbstractGameOverlay::showCity(const std::string& cityID) {
    // Only the active screen counts: a city's page behind another screen does not stop a new one.
    if (const auto open = activeScreen().as<CityDetail>(); !open || open->cityID() != cityID)
        addScreen(make<CityDetail>(cityID));
}

// Makes a new screen even when this city is already in front, because the good is handed over at
// construction.
Ref<FXScreen> AbstractGameOverlay::openCityGood(const std::string& cityID, int resource) {
    const auto screen = make<CityDetail>(cityID, resource);
    addScreen(screen);
    return screen;
}

void AbstractGameOverlay::openCityForum(const std::string& cityID) {
    addScreen(FeatureScreens::cityForum(cityID));
}

void AbstractGameOverlay::showFactory(const Ref<Factory>& factory) {
    const auto shown = activeScreen().as<FactoryDetails>();
    // The ids are compared, not the objects, so another Factory object with the same id counts as
    // already shown.
    if (!shown || shown->factoryID() != factory->getID())
        addScreen(make<FactoryDetails>(factory));
}

void AbstractGameOverlay::showTrain(const std::string& trainID) {
    // A page that is closing counts as not shown; otherwise the request would be lost as that page
    // goes away.
    if (const auto shown = activeScreen().as<TrainDetails>();
        !shown || shown->isClosing() || shown->trainID() != trainID)
        addScreen(make<TrainDetails>(TrainDetails::STATE_TRAIN_DETAILS, trainID));
}

void AbstractGameOverlay::openCompetition(const Ref<TenderingData>& record) {
    addScreen(Competitions::getTabSingleActiveScreen(record, nullptr));
}

void AbstractGameOverlay::openRailPurchase(const std::string& origin, const std::string& destination,
                                           bool underConstruction) {
    addScreen(make<BuyRail>(origin, destination, underConstruction));
}

void AbstractGameOverlay::openMapOptions() {
    addScreen(FeatureScreens::mapOptions());
}

void AbstractGameOverlay::offerToEndWait(const Ref<Train>& train, int countdown, const Callback<int>& onPaid) {
    // The empty second callback means that the dialog does not bring up its cancel button. The
    // train is passed so that the dialog closes once the train stops waiting.
    ConfirmationExpansionDialog::showConfirmationExpansion(MtxActions::TRAIN_CANCEL_WAIT, onPaid, {}, {},
                                                           {.train = train, .countdown = countdown});
}
