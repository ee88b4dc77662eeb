/*
 * Fills a city's goods tab from its storage entries, split by priority into a list of required
 * goods and a list of other accepted goods. onLoadComplete prepares the parts that depend on the
 * city's level, while initData writes the header, both lists and the passenger badge, clearing
 * each list before it is filled. Choosing a row in either list opens the transports of that good,
 * using the row's own DeliveryData.
 */
#include "screens/city/CityOverview.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/city/BarColorUtils.h"
#include "manager/city/DeliveryData.h"
#include "region/objects/City.h"
#include "screens/city/CityGoodsContainer.h"
#include "screens/city/CityTransports.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <cmath>

CityOverview::CityOverview(const Ref<City>& city) : AbstractCityOverview(city, "CityDetailsTabGoods", "mTextTimer") {}

void CityOverview::onLoadComplete() {
    const std::string picture = City::imageNameForLevel(mCity->level());
    // Takes the last two characters of the level's image name, so a name ending in "07" gives
    // "ImgTitleCity07". A name shorter than two characters would make substr throw.
    showTitlePicture("ImgTitleCity" + picture.substr(picture.size() - 2));
    for (const char* name : {"mLbRequiredGoods", "mLbOtherGoods"}) {
        require<FXListBox>(name)->setAllowSelection(true);
        // Lets the same row be chosen again, so its transports can be opened a second time.
        require<FXListBox>(name)->setAllowSameSelection(true);
    }
    // Below the passenger level the passenger elements are hidden and also shrunk to height 0, so
    // that they leave no gap.
    if (mCity->level() < City::PASSENGER_LEVEL) {
        for (const char* name : {"mTextRequiredPassengers", "mImgPassengers"}) {
            require(name)->setVisible(false);
            require(name)->setHeight(0);
        }
    }
    AbstractCityOverview::onLoadComplete();
}

void CityOverview::showHeader() {
    require("mImgLevel.mLabel")->setText(std::to_string(mCity->level()));
    require("mTextActivePlayers")->setText(Locale::number(mCity->getConnectedPlayers()));
    // A rank of 0 or less means there is none to show.
    require("mTextRanking")->setText(mCity->getRank() > 0 ? Locale::number(mCity->getRank()) : "-");
}

ValueList CityOverview::goodsWith(int priority) const {
    ValueList goods = mCity->details()["StoragesInfo"]["Storages"].items();
    std::erase_if(goods, [priority](const Value& good) {
        // Passengers sit among the storages too, but have their own bar and badge on this tab, so
        // they are left out of the goods.
        return good["priority"].toInt() != priority || good["ResourceId"].toInt() == ResourceIDs::PASSENGERS;
    });
    // The sort is stable, so goods of equal price keep the order of the storage list.
    std::ranges::stable_sort(goods, std::greater(), [](const Value& good) { return good["Price"].toDouble(); });
    return goods;
}

void CityOverview::initData() {
    AbstractCityOverview::initData();
    showHeader();

    const ValueList required = goodsWith(DeliveryData::PRIORITY_REQUIRED);
    // Once the city is maxed, its required goods are passed as not required and get the blue bar.
    prepareData(*require<FXListBox>("mLbRequiredGoods"), required, !mCity->isMaxed());
    if (!required.empty()) {
        // The scale's two labels come from the first row, the dearest good, and stand for the
        // whole list. With no required goods they are left untouched.
        const double limit = required.front()["Limit"].toDouble();
        const auto tons = [](double amount) { return translate("IDS_TONS_SHORT_VALUE", {Locale::number(amount)}); };
        require("mTextMaxmimum")->setText(tons(limit));
        require("mTextMinimum")->setText(tons(std::round(BarColorUtils::growthLevel(limit))));
    }

    const ValueList others = goodsWith(DeliveryData::PRIORITY_ACCEPTED);
    prepareData(*require<FXListBox>("mLbOtherGoods"), others, false);
    require("mTextOtherGoods")->setVisible(!others.empty());

    showPassengerBar();
    CityGoodsContainer::showRank(*require("mImgPassengers"), mCity->getResourceData(ResourceIDs::PASSENGERS));
}

void CityOverview::prepareData(FXListBox& list, const ValueList& entries, bool required) {
    list.clearData();
    for (const Value& storage : entries)
        list.addRow(make<CityGoodsContainer>(getLocalLibrary(), storage, mCity->getPosition(), required, nullptr,
                                             mCity->getID()));
}

void CityOverview::onListBoxChange(FXListBox& list) {
    if (const auto row = list.getSelectedRow().as<CityGoodsContainer>()) {
        // Both lists hold the same kind of row, so the list's name is what tells required goods
        // from the others.
        const bool required = list.hasName("mLbRequiredGoods");
        addScreen(make<CityTransports>(mCity->getID(), row->resourceID(), required, row->deliveryData()));
    }
    AbstractCityOverview::onListBoxChange(list);
}
