#pragma once

#include "screens/base/AbstractTab.h"

#include <optional>

class CountDown;
class EngineCarousel;
class MuseumMove;
class Train;

/// The first page of `TrainDetails`: one train's picture, condition and figures, and what can be done with it. It also
/// keeps the list of trains through which the whole screen steps.
class TabTrainDetails final : public AbstractTab {
public:
    /// The list holds the trains in the museum, or those outside it; and the given train in any case.
    TabTrainDetails(const Ref<Screen>& screenContainer, std::string trainID, bool museumOnly = false);
    ~TabTrainDetails() override;

    const Ref<Train>& getCurrenTrain() const { return mTrains.at(mTrainIdx); }
    const Ref<Train>& getNextTrain() const { return mTrains.at(getNextIdx()); }
    const Ref<Train>& getPrevTrain() const { return mTrains.at(getPrevIdx()); }
    int getNextIdx() const;
    int getPrevIdx() const;
    void next();
    void previous();

    void showTab(bool show) override;
    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    static constexpr int SPEED_UPDATE_DELAY = 1000;

    void onCreate() override;
    void onLoadComplete() override;
    /// False before the layout has loaded, and once the train has been sold.
    bool hasTrain() const;
    void onSwyping(Event& event);
    void releaseParentSwype();

    void updateView();
    void announce();
    void onRepairCosts(const DataObject& answer);
    void showFigures();
    void updateProperties();
    void showTimeLeft(Ref<CountDown>& countDown, const char* textName, const char* textId, double seconds);
    void updateCondition();
    void updateSpeed();
    void setBuyButtons();
    void showGoldOrCoupon(const std::string& buttonName, const char* label, int price, int coupons);
    void updateFleetButtons();

    void openService();
    void buy(std::string_view function, int notification);
    void fireTrainsDataEvent(const Ref<Train>& train, const DataObject& answer);
    void dispatchNow();
    void sell();
    void switchMuseum();
    void onMuseumMoved();

    std::vector<Ref<Train>> mTrains;
    int mTrainIdx = 0;
    /// The train whose updates the page follows.
    Ref<Train> mTrain;
    double mRepairCost = 0;
    /// The gold price of ending the wait, once the server has told it.
    std::optional<int> mDispatchCost;
    /// From a confirmed dispatch until the train has stopped waiting.
    bool mLockDispatch = false;
    bool mLockParentSwype = false;
    Ref<EngineCarousel> mCarousel;
    Ref<FXElement> mBtInstantDispatch;
    Ref<CountDown> mBoostCountDown;
    Ref<CountDown> mMechanicCountDown;
    Ref<MuseumMove> mMuseumMove;
};
