#pragma once

#include "base/Value.h"
#include "screens/train/upgrades/AbstractUpgradeContainer.h"

#include <span>
#include <string>

/// An upgrade, and where one train stands with it. The owner of the list gives the upgrade's row of
/// "const_train_upgrades" and the discount on its cost, so that the row needs no running game.
struct UpgradeEntry {
    int techID = 0;
    bool isResearched = false;
    /// It is installed.
    bool buildIn = false;
    Value upgrade;
    /// Off the upgrade's cost.
    int discountPercent = 0;
};

/// A row of the list of one train's upgrades. Without a host it handles no coupons, and its price is the cost.
class TrainUpgradeContainer final : public AbstractUpgradeContainer {
public:
    /// After each click.
    static constexpr const char* UPDATE_EVENT = "TRAIN_UPGRADE_EVENT";

    /// The library has the row's templates.
    TrainUpgradeContainer(const Ref<FXLibrary>& library, const UpgradeEntry& data,
                          ICouponScreen* parentScreen = nullptr, bool doHandleFreeCoupon = true);

    int getID() const { return mEntry.techID; }
    int getPrice() const { return price(); }
    int getEffect() const { return mEntry.upgrade["effect"].toInt(); }
    bool isSelected() const { return mSelected; }
    bool isInstalled() const { return mEntry.buildIn; }
    int costConst() const override { return mBasePrice; }

    /// What the install button under these rows reads: the price of the ticked ones; with none ticked a request to
    /// choose, or, once every upgrade is in, that there is nothing left to choose.
    static std::string installText(std::span<const Ref<TrainUpgradeContainer>> rows);

private:
    void onCreate() override;
    void showUpgrade();
    void onUpgradeActivate();

    UpgradeEntry mEntry;
    int mBasePrice = 0;
};
