#pragma once

#include "screens/train/upgrades/AbstractUpgradeContainer.h"

/// An upgrade, and where one train stands with it.
struct UpgradeEntry {
    int techID = 0;
    bool isResearched = false;
    /// It is installed.
    bool buildIn = false;
};

/// A row of the list of one train's upgrades.
class TrainUpgradeContainer final : public AbstractUpgradeContainer {
public:
    /// After each click.
    static constexpr const char* UPDATE_EVENT = "TRAIN_UPGRADE_EVENT";

    /// The library has the row's templates.
    TrainUpgradeContainer(const Ref<FXLibrary>& library, const UpgradeEntry& data,
                          ICouponScreen* parentScreen = nullptr, bool doHandleFreeCoupon = true);

    int getID() const { return mEntry.techID; }
    int getPrice() const { return price(); }
    int getEffect() const { return mConstData["effect"].toInt(); }
    bool isSelected() const { return mSelected; }
    int costConst() const override { return mBasePrice; }

private:
    void onCreate() override;
    void showUpgrade();
    void onUpgradeActivate();

    UpgradeEntry mEntry;
    Value mConstData;
    int mBasePrice = 0;
};
