/*
 * Fills one row of the list of proposed routes: the two ends with their good, the profit, and a
 * button that hands the route to whoever handles its click.
 */
#include "screens/train/schedule/RecommendedScheduleContainer.h"

#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/train/RouteProposal.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "system/lang/Locale.h"

Ref<RecommendedScheduleContainer> RecommendedScheduleContainer::build(const Ref<FXElement>& content,
                                                                      const RouteProposal& route, bool isCurrent) {
    const auto row = make<RecommendedScheduleContainer>();
    row->addChild(content);
    row->setRelativeWidth(100);
    // The row is only a shell, so it takes its height from the content.
    row->setHeight(content->height());
    row->showEnd("Start", route.vendor, route.resourceID);
    row->showEnd("Destination", route.buyer, route.resourceID);
    row->require("mTextProfit")->setText(Locale::currency(route.profit));
    row->require("mTextCurrent")->setVisible(isCurrent);
    const Ref<FXElement> button = row->require("mBtAcceptSchedule");
    button->setData(Value::box(route));
    button->setEnable(!isCurrent);
    button->setVisible(!isCurrent);
    return row;
}

// `end` completes the element names: "Start" leads to mIconStart, mTextStart and mTextWhereStart.
void RecommendedScheduleContainer::showEnd(const std::string& end, const std::string& placeID, int good) const {
    ResourceUtil::setIcon(require("mIcon" + end), good);
    const Ref<StaticObject> place = core()->objectManager()->getObject(placeID);
    // The icon is set already, so a place that is not found still shows its good, while its texts
    // stay as the layout has them.
    if (!place)
        return;
    require("mText" + end)->setText(place->getName());
    // Factories of one kind share their name.
    require("mTextWhere" + end)
        ->setText(place.as<Factory>() ? place->getShortName() : translate("IDS_ROUTE_CITY_LEVEL", {place->level()}));
}
