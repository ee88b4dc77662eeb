#pragma once

#include "manager/station/IStation.h"
#include "screens/base/Screen.h"

class AbstractBuildingUpgradeScreen;
class SoundChannel;
class StationListViewItem;
class StationLotteryScreen;

/// A player's station as a list of its buildings. Bonuses are collected here, and in the player's own station a row
/// opens its building's upgrade screen.
class StationListView final : public Screen, public IStation {
public:
    static constexpr int NO_BUILDING = -1;

    /// `openScreen` is the type of a building whose upgrade screen opens at once.
    StationListView(std::string userID, int userStatus, int openScreen = NO_BUILDING);
    ~StationListView() override;

    void updateStation() override;
    void updateTicket() override;
    void switchUser(const std::string& userID, int userStatus) override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onResize() override;
    void showBackground();
    void fitBackground();
    void embedLottery();
    void readWatchedStation();
    void restoreHud();

    bool isOwn() const;
    bool mayCollect() const;
    bool hasRoomForBonus(int buildingType) const;
    void collect(StationListViewItem& row);
    void openRow(StationListViewItem& row);
    void letLotteryWaitFor(const Ref<AbstractBuildingUpgradeScreen>& dialog);

    std::string mUserID;
    int mUserStatus;
    int mOpenScreen;
    /// The watched player's bank is full.
    bool mIsLimitReached = false;
    Ref<FXListBox> mList;
    std::vector<Ref<StationListViewItem>> mRows;
    Ref<AbstractBuildingUpgradeScreen> mUpgradeScreen;
    Ref<SoundChannel> mAmbient;
    /// The ticket beside the list, in landscape.
    Ref<StationLotteryScreen> mLottery;
};
