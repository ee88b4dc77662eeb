/*
 * Lays out a good's price as a base price and four bonuses, all taken from the delivery data, so
 * they show at once. What the next supplier would earn is known to the server alone and follows
 * with its answer.
 */
#include "screens/city/CityTransportsTabRevenue.h"

#include "manager/city/DeliveryData.h"
#include "system/lang/Locale.h"

CityTransportsTabRevenue::CityTransportsTabRevenue(const Ref<DeliveryData>& deliveryData)
    : mDeliveryData(deliveryData) {
    loadXML(sharedLayout("CityDetailsTabRevenue"));
}

CityTransportsTabRevenue::~CityTransportsTabRevenue() = default;

void CityTransportsTabRevenue::onLoadComplete() {
    Screen::onLoadComplete();
    // The data must not be null; CityTransports keeps the button to this tab disabled without
    // them.
    const DeliveryData& good = *mDeliveryData;
    require("mTextRevenue")->setText(Locale::currency(good.price()));
    require("mTextBasePrice")->setText(Locale::currency(good.priceBase()));
    // A bonus of 0 is shown as well, with its plus sign.
    for (const auto& [name, bonus] : {std::pair{"mTextLicences", good.priceLicence()},
                                      {"mTextWorkers", good.pricePersonality()},
                                      {"mTextChaining", good.priceChaining()},
                                      {"mTextCityCompetition", good.priceCityTendering()}})
        require(name)->setText(Locale::translate("IDS_MATH_PLUS") + Locale::currency(bonus));
    // Without a city there are no suppliers to ask about, so the line is hidden and no call goes
    // out.
    if (good.cityID().empty()) {
        require("mTextSuppliers")->setVisible(false);
        return;
    }
    serverCall("Statistics", "getTownNextDelivererReward", {good.cityID(), good.resourceID()},
               {this, &CityTransportsTabRevenue::showSuppliers});
}

void CityTransportsTabRevenue::showSuppliers(const DataObject& answer) {
    const std::string good = Locale::resource(mDeliveryData->resourceID());
    const std::string reward = Locale::number(answer.value["Reward"].toInt());
    const int count = answer.value["SuppliersCount"].toInt();
    // The text for one supplier takes only good and reward. The other also gets the count and the
    // number after it: 3 suppliers give 3 and 4, and none gives 0 and 1.
    require("mTextSuppliers")
        ->setText(count == 1 ? Locale::translate("IDS_TT_CITY_NUMBER_OF_SUPPLIERS_ONE", {good, reward})
                             : Locale::translate("IDS_TT_CITY_NUMBER_OF_SUPPLIERS",
                                                 {good, Locale::number(count), Locale::number(count + 1), reward}));
}
