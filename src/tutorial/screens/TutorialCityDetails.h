#pragma once

#include "tutorial/screens/TutorialScreen.h"

class RegionTutorial;
class TutorialCity;
class TutorialCityDetailsTabGoods;

/// The tutorial's city screen: the game's city details with the one goods page, on the tutorial's city. While the
/// first lessons are told it cannot be closed and keeps the map from opening anything else.
class TutorialCityDetails final : public TutorialScreen {
public:
    /// What the screen plays as it opens.
    static constexpr const char* LOCATION_SOUND = "city";

    TutorialCityDetails(Ref<TutorialCity> city, const Ref<RegionTutorial>& map);

    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    /// The close button and the back key are locked until the lessons reach `TutorialStepIds::CITY_CLOSEABLE`.
    void lockClose(bool locked);
    /// In landscape the side panel ends a little below its page, which holds only the town's goods, rather than run
    /// empty down to the foot of the screen beside the conductor.
    void fitPanelToPage();

    Ref<TutorialCity> mCity;
    Weak<RegionTutorial> mMap;
    Ref<TutorialCityDetailsTabGoods> mGoods;
    /// How far the panel ends above the foot of the screen, in design pixels.
    double mPanelLift = 0;
};
