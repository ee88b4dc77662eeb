#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

class TrackList;

/// Buys the track of a connection, with or without the wait, or finishes or cancels one that is being built.
class BuyRail final : public Screen, public IMoneyDataScreen {
public:
    BuyRail(const std::string& start, const std::string& end, bool underConstruction);

    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void onImageClick(FXImage& image) override;

private:
    /// Why the track cannot be bought.
    enum class Obstacle { NO_ERROR, DEPOT_ERROR, MONEY_ERROR };

    void onLoadComplete() override;
    void onPrice(const DataObject& answer);
    void showFreeTracks() const;
    void buyAvailability(int money);
    void showObstacle();
    void showPriceMarks() const;

    void buy();
    void askForGold();
    void buildInstantly();
    void cancelBuild();

    int fullPrice() const { return mRoutePrice + mDepotPrice; }

    Ref<TrackList> mTrackList;
    bool mUnderConstruction;
    bool mHasPrice = false;
    int mRoutePrice = 0;
    int mDepotPrice = 0;
    Obstacle mCurrentError = Obstacle::NO_ERROR;
    /// The right margin of the hint's label beside its icon.
    double mHintMarginWithIcon = 0;
};
