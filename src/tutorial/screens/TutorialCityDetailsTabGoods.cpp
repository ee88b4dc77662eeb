/*
 * Shows the city's stocks as a list of goods, the highest price first. showGoods rebuilds the list
 * from the city's depots, and showLevel sets the level and then calls showGoods; the city's
 * events, registered once the layout has loaded, lead to one of the two. Rows of the lessons'
 * goods and the city buttons move the map through centerOn. The overlay's tab bar is hidden on
 * loading and comes back in dispose.
 */
#include "tutorial/screens/TutorialCityDetailsTabGoods.h"

#include "base/Numbers.h"
#include "enums/vestrel/ResourceIDs.h"
#include "screens/city/CityHeaderPicture.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"

#include <algorithm>

namespace {

constexpr const char* TITLE_PICTURE = "images/ImgTitleCity01.atf";

// Fixed facts about one good. The trend is only for display and is not worked out from the stock;
// the factory is the ID of the map object that the good's row centres on.
struct GoodOfTheLessons {
    int resource;
    double trend;
    const char* factory;
};

/// Where each good of the lessons is made, and how its stock seems to move.
constexpr GoodOfTheLessons GOODS[] = {
    {ResourceIDs::COAL, 0.2, TutorialProperties::MAPOBJECT_COAL},
    {ResourceIDs::CEREAL, -0.1, TutorialProperties::MAPOBJECT_GRAIN},
    {ResourceIDs::WOOD, 0.5, TutorialProperties::MAPOBJECT_WOOD},
    {ResourceIDs::BOARDS, -0.3, TutorialProperties::MAPOBJECT_PLANKS},
};

// Null for a good that is not in the table: trendOf then answers 0 and the good's row gets no
// place to centre on.
const GoodOfTheLessons* lessonGood(int resource) {
    const auto found = std::ranges::find(GOODS, resource, &GoodOfTheLessons::resource);
    return found == std::end(GOODS) ? nullptr : &*found;
}

std::string tons(double amount) {
    return Locale::translate("IDS_TONS_SHORT_VALUE", {Locale::number(amount)});
}

} // namespace

double TutorialCityDetailsTabGoods::trendOf(int resource) {
    const GoodOfTheLessons* good = lessonGood(resource);
    return good ? good->trend : 0;
}

// Resource 7 gives "mGood7", so the row of one good can be found by name however the list is
// sorted.
std::string TutorialCityDetailsTabGoods::rowName(int resource) {
    return "mGood" + std::to_string(resource);
}

std::vector<CityGoodsContainer::Facts> TutorialCityDetailsTabGoods::goodsOf(const TutorialCity& city) {
    std::vector<CityGoodsContainer::Facts> rows;
    for (const auto& [resource, amount] : city.depots()) {
        // A good without a reward is listed all the same, at price 0, and so comes after those
        // that pay.
        const auto reward = city.resourceRewards().find(resource);
        rows.push_back({.resource = resource,
                        .amount = toInt32(amount),
                        .limit = city.resLimit(),
                        .growthLevel = city.growthLevel(),
                        .trend = trendOf(resource),
                        .price = reward == city.resourceRewards().end() ? 0 : reward->second});
    }
    // Goods of equal price keep the order of the depots, so rows do not change places from one
    // rebuild to the next. Prices of 5, 0, 8 and 5 come out as 8, 5, 5 and 0, with the two fives
    // in their old order.
    std::ranges::stable_sort(rows, std::greater(), &CityGoodsContainer::Facts::price);
    return rows;
}

TutorialCityDetailsTabGoods::TutorialCityDetailsTabGoods(const Ref<Screen>& owner, Ref<TutorialCity> city,
                                                         const Ref<RegionTutorial>& map)
    : TutorialTab(owner, sharedLayout("CityDetailsTabGoods")), mCity(std::move(city)), mMap(map) {}

std::string TutorialCityDetailsTabGoods::titleFile(const std::string& appURL) {
    return appURL + TITLE_PICTURE;
}

void TutorialCityDetailsTabGoods::onLoadComplete() {
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing()) {
        const std::string title = titleFile(tutorial->appURL());
        // The callback holds its own copy of the path, as it may run after this method has
        // returned.
        require<FXImage>("mImgTitle")->setPng(title, {this, [title] { TextureCache::keep(title); }});
    }
    // Other goods, other players and rankings are the running game's.
    for (const char* name : {"mLbOtherGoods", "mTextOtherGoods", "mBtCityRanking"})
        TutorialScreen::removeUnused(searchElementByName(name));
    // The tutorial's city has neither passengers nor a consumption to wait for.
    for (const char* name : {"mImgPassengers", "mTextRequiredPassengers"}) {
        // The height goes to 0 as well, so that the hidden elements claim no room on the page.
        require(name)->setVisible(false);
        require(name)->setHeight(0);
    }
    // The label's parent is hidden, and with it whatever else stands in the same group.
    if (const Ref<FXElement> timer = searchElementByName("mTextTimer"); timer && timer->parent()) {
        timer->parent()->setVisible(false);
        timer->parent()->setHeight(0);
    }
    const auto list = require<FXListBox>("mLbRequiredGoods");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    require("mTextActivePlayers")->setText("1");
    require("mTextRanking")->setText("1");
    // This also fills the list for the first time, as showLevel ends in showGoods.
    showLevel();
    registerEventListener(mCity, TutorialCity::CITY_RES_DELIVERED, {this, &TutorialCityDetailsTabGoods::showGoods});
    registerEventListener(mCity, TutorialCity::CHALLENGE_LEVEL_UP_CITY,
                          {this, &TutorialCityDetailsTabGoods::showLevel});
    // A delivery tells before the city grows; the page shows the new level as soon as it has.
    registerEventListener(mCity, TutorialCity::CITY_LEVELLED_UP, {this, &TutorialCityDetailsTabGoods::showLevel});
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->gameOverlay())
        tutorial->gameOverlay()->showTabBar(false);
    TutorialTab::onLoadComplete();
}

void TutorialCityDetailsTabGoods::showLevel() {
    // The picture is made on the first call and kept; a later level changes only the label and the
    // goods.
    if (!mHeaderPicture)
        mHeaderPicture = CityHeaderPicture::show(*require("mImgHeaderCity"), *mCity);
    require("mImgLevel.mLabel")->setText(std::to_string(mCity->level()));
    // Each row carries the city's growth level and limit, so a new level needs new rows.
    showGoods();
}

void TutorialCityDetailsTabGoods::showGoods() {
    const auto list = require<FXListBox>("mLbRequiredGoods");
    // Without this each delivery would add a second set of rows below the old one.
    list->clearData();
    require("mTextMaxmimum")->setText(tons(mCity->resLimit()));
    require("mTextMaxmimum")->setVisible(true);
    require("mTextMinimum")->setText(tons(mCity->growthThreshold()));
    for (const CityGoodsContainer::Facts& facts : goodsOf(*mCity)) {
        const GoodOfTheLessons* good = lessonGood(facts.resource);
        // The callback keeps the pointer to the place's ID, which stays valid as it comes from a
        // constant table. A good outside the table gets an empty callback.
        const Callback<> centre =
            good ? Callback<>(this, [this, factory = good->factory] { centerOn(factory); }) : Callback<>();
        const auto row = make<CityGoodsContainer>(getLocalLibrary(), facts, centre);
        row->setName(rowName(facts.resource));
        list->addRow(row);
    }
    // The number of rows may have changed, so the scroll area around the list has to be laid out
    // again.
    if (const Ref<FXElement> scrollArea = searchElementByName("mScrollableArea"))
        scrollArea->invalidate();
}

void TutorialCityDetailsTabGoods::centerOn(const char* placeID) {
    // The page may outlive the map; a tap then does nothing.
    if (const Ref<RegionTutorial> map = mMap.lock())
        map->centerOnObject(map->tutorialObject(placeID));
}

void TutorialCityDetailsTabGoods::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRefresh")) {
        showGoods();
    } else if (button.hasName("mBtCity") || button.hasName("mBtCenter")) {
        centerOn(TutorialProperties::MAPOBJECT_CITY);
    } else {
        // Other buttons take the whole way through TutorialTab and must not reach the call at the
        // end a second time.
        TutorialTab::onButtonClick(button);
        return;
    }
    // The buttons handled above go straight to AbstractTab, past TutorialTab's own handling.
    AbstractTab::onButtonClick(button);
}

void TutorialCityDetailsTabGoods::dispose() {
    // The core or its overlay may be gone already when the tutorial closes with the page open.
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->gameOverlay())
        tutorial->gameOverlay()->showTabBar(true);
    mHeaderPicture = CityHeaderPicture::remove(mHeaderPicture);
    mCity = nullptr;
    TutorialTab::dispose();
}
