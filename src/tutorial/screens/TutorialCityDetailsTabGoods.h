#pragma once

#include "screens/city/CityGoodsContainer.h"
#include "tutorial/screens/TutorialScreen.h"

class RegionTutorial;
class TutorialCity;

/// The goods page of the tutorial's city: its level and picture, and a row for every good that it stores, richest
/// first. It follows the city's deliveries and level-ups while it shows.
class TutorialCityDetailsTabGoods final : public TutorialTab {
public:
    /// The trend that each good's row shows, as the game's server would report it.
    static double trendOf(int resource);
    /// What the rows show, in their order.
    static std::vector<CityGoodsContainer::Facts> goodsOf(const TutorialCity& city);
    /// The name of a good's row, by which a lesson points at it: "mGood4" for wood.
    static std::string rowName(int resource);
    /// The picture over the goods: the tutorial has one city.
    static std::string titleFile(const std::string& appURL);

    TutorialCityDetailsTabGoods(const Ref<Screen>& owner, Ref<TutorialCity> city, const Ref<RegionTutorial>& map);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showLevel();
    void showGoods();
    void centerOn(const char* placeID);

    Ref<TutorialCity> mCity;
    Weak<RegionTutorial> mMap;
    Ref<FXElement> mHeaderPicture;
};
