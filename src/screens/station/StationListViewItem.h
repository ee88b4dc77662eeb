#pragma once

#include "system/basic/RootObject.h"

class AbstractBuildingUpgradeScreen;
class BuildingData;
class CountDown;
class FXElement;

/// One building in the station list: its level and effect, how far its upgrade is, and its bonus.
class StationListViewItem final : public RootObject {
public:
    StationListViewItem(Ref<BuildingData> building, Ref<FXElement> container, bool mayCollect);
    ~StationListViewItem() override;

    /// Whether buildings of that type have a bonus to collect.
    static bool hasBonus(int buildingType);

    Ref<FXElement> container() const { return mContainer; }
    int buildingID() const;
    /// Opens the screen of this building in the player's own station.
    void onItemClicked();
    /// The screen that this row opened last, if any.
    Ref<AbstractBuildingUpgradeScreen> getUpgradeScreen() const { return mUpgradeScreen; }
    void updateHarvestButton(bool harvested);

    void dispose() override;

private:
    void onCreate() override;
    void refresh();
    void showBonus();
    void showConstruction();
    void showProgress();

    Ref<BuildingData> mBuilding;
    Ref<FXElement> mContainer;
    bool mMayCollect;
    Ref<CountDown> mConstructionCountDown;
    Ref<CountDown> mBonusCountDown;
    Ref<AbstractBuildingUpgradeScreen> mUpgradeScreen;
};
