/*
 * Shows one tutorial train as a row of the fleet list and lets other code find that row by the
 * train's id. The constructor stores the train and fills the row through updateData, which draws
 * the badges last through showLoads. The centre button leads to centerOnTrain, which reads the
 * train's navigation at the time of the tap. Drawing needs the train, which dispose lets go of, so
 * updateData belongs before dispose.
 */
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"

#include "base/GUIDUtil.h"
#include "manager/train/TrainUtils.h"
#include "region/trains/TrainNavigation.h"
#include "region/trains/TrainProperties.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/region/RegionTutorial.h"

#include <functional>

std::vector<int> TutorialTrainListContainer::scheduleGoods(const TutorialTrain& train) {
    std::vector<int> goods;
    // Duplicates stay: a good that is loaded at one stop and unloaded at another gives two
    // entries, and showLoads relies on that to tell a return load from a single one.
    for (const TutorialStop& stop : train.tutorialProperties()->schedule())
        for (const auto& [good, transfer] : stop.resources)
            goods.push_back(good);
    return goods;
}

Ref<TutorialTrainListContainer> TutorialTrainListContainer::shownRowOf(std::string_view trainID) {
    const Ref<FXUI> root = FXUI::existing();
    if (!root || trainID.empty())
        return nullptr;
    // The search goes depth first and calls itself by name, which is why it is a std::function and
    // not a plain lambda.
    const std::function<Ref<TutorialTrainListContainer>(const FXElement&)> find =
        [&](const FXElement& parent) -> Ref<TutorialTrainListContainer> {
        for (const Ref<FXElement>& child : parent.getChildren()) {
            // A hidden or disposed element is passed over with all that it holds.
            if (!child->visible() || child->isDisposed())
                continue;
            if (const Ref<TutorialTrainListContainer> row = child.as<TutorialTrainListContainer>();
                row && row->getTrain() && row->getTrain()->getID() == trainID)
                return row->getAbsoluteVisibility() ? row : nullptr;
            if (Ref<TutorialTrainListContainer> row = find(*child))
                return row;
        }
        return nullptr;
    };
    return find(*root);
}

// The base class is initialised before the members, so it reads `train` before the move empties
// it.
TutorialTrainListContainer::TutorialTrainListContainer(const FXScreen& host, Ref<TutorialTrain> train)
    : TrainRowView(host, Value(train)), mTrain(std::move(train)) {
    setName(ROW_NAME);
    // A tutorial train has neither boost nor mechanic, and its row no pie.
    for (const char* name : {"mIcoBoost", "mIcoMechanic", "mBarLoading"})
        require(name)->setVisible(false);
    require("mImgTrain")->setClickable(false);
    onCenter({this, &TutorialTrainListContainer::centerOnTrain});
    updateData();
}

void TutorialTrainListContainer::updateData() {
    const TrainProperties& properties = *mTrain->trainProperties();
    showName(properties.name());
    showCondition(properties.reliability(), TrainUtils::getReliabilityColor(properties.reliability()));
    showFigure(Locale::currency(properties.revenueLastHour()));
    showPicture(mTrain->getIconName());
    showLoads();
}

void TutorialTrainListContainer::showLoads() {
    // The row can be drawn again, so the old badges go before any way out of this method.
    hideBadges();
    if (mTrain->tutorialProperties()->schedule().empty())
        return showSign(ALERT_CIRCLE, SLEEPING_ICON);
    const std::vector<int> goods = scheduleGoods(*mTrain);
    // Stops that carry no goods leave the row with neither badge nor sign.
    if (goods.empty())
        return;
    // With two entries and a load of 20 the badges read 20 and -20; with a single entry only the
    // first is shown.
    const int load = mTrain->currentScheduleLoad();
    showGood(FIRST_BADGE, goods.front(), std::to_string(load));
    // What comes back: the last good, unloaded.
    if (goods.size() > 1)
        showGood(SECOND_BADGE, goods.back(), std::to_string(-load));
}

void TutorialTrainListContainer::centerOnTrain() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<RegionTutorial> map = tutorial ? tutorial->regionTutorial() : nullptr;
    const Ref<TrainNavigation> leg = mTrain ? mTrain->trainNavigation() : nullptr;
    if (!map || !leg)
        return;
    // With a next stop the map centres on the train itself, else on the place of its last stop.
    // With neither, or when the map has no such place, the view stays as it is.
    if (leg->nextStop() != NIL_GUID)
        map->centerOnObject(mTrain);
    else if (leg->lastStop() != NIL_GUID)
        if (const Ref<MapObject> place = map->tutorialObject(leg->lastStop()))
            map->centerOnObject(place);
}

void TutorialTrainListContainer::dispose() {
    mTrain = nullptr;
    TrainRowView::dispose();
}
