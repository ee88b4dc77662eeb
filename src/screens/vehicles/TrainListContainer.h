#pragma once

#include "screens/vehicles/VehicleListProperties.h"
#include "system/UI/fxUI/FXElement.h"

class CountDown;
class FXProgressBar;
class FXScreen;
class Train;

/// One train's row in a `VehicleList`: picture, name, condition, a figure that depends on the list's mode, and two
/// badges for what the train carries or why it carries nothing. It follows its train by itself.
class TrainListContainer final : public FXElement {
public:
    TrainListContainer(const FXScreen& host, const Ref<Train>& train, VehicleListProperties::Mode mode);
    ~TrainListContainer() override;

    const Ref<Train>& getTrain() const { return mTrain; }
    void updateData();

    void update(double delta = 0) override;
    void dispose() override;

private:
    /// A badge's parts, found once: a row is filled again at each update of its train.
    struct Badge {
        Ref<FXElement> root;
        Ref<FXElement> circle;
        Ref<FXElement> icon;
        Ref<FXElement> amountBox;
        Ref<FXElement> amount;
    };

    static Badge findBadge(const FXElement& row, std::string_view name);
    void showValue();
    void showCountDown(double seconds);
    void showBadges();
    void showRunningBadges();
    void showHeldBadges();
    void showSign(std::string_view circle, std::string_view icon);
    void showGood(const Badge& badge, int good, int waggons);
    void setPieRunning(bool isRunning);
    void onTrainCenter();

    Ref<Train> mTrain;
    VehicleListProperties::Mode mMode;
    bool mUpdateIndicatorProgress = false;
    Ref<FXProgressBar> mIndicatorProgress;
    Ref<CountDown> mCountDown;
    Ref<FXElement> mConditionBar;
    Ref<FXElement> mName;
    Ref<FXElement> mPicture;
    Ref<FXElement> mBoostIcon;
    Ref<FXElement> mMechanicIcon;
    Ref<FXElement> mProfit;
    Ref<FXElement> mProfitLabel;
    Badge mFirstBadge;
    Badge mSecondBadge;
};
