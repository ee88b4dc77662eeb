#pragma once

#include "manager/train/GoodAmounts.h"
#include "system/basic/RootObject.h"

class waggonData;

/// The player's waggons by good: how many stand free and how many each train uses. Passenger cars are not counted.
/// A call that fails changes nothing and does not call back.
class WaggonManager final : public RootObject {
public:
    struct Order {
        int type = 0;
        int amount = 0;
    };

    void init(const Value& data = {}, const Callback<>& callback = {});
    void reloadWaggonData(const Callback<>& callback = {});

    void buyWaggon(int waggonType, int amount, const Callback<>& callback = {}, const ServerCallback& onFailed = {});
    void buyWaggons(const std::vector<Order>& waggons, const Callback<>& callback = {},
                    const ServerCallback& onFailed = {});
    void sellWaggon(int waggonType, int amount, const Callback<>& callback = {}, const ServerCallback& onFailed = {});

    /// By good id. It also holds a record for the goods table's row -1, which is no good.
    const std::map<int, Ref<waggonData>>& getWaggons() const { return mWaggons; }
    int getWaggonAmount(int waggonType) const;
    /// The largest `int` for passengers, so widen before adding to it.
    int getFreeWaggonAmount(int waggonType) const;
    /// Only the goods of which the train uses at least one waggon.
    GoodAmounts getWaggonsForTrain(const std::string& trainID) const;
    /// The train's other waggons become free.
    void setWaggonsForTrain(const std::string& trainID, const GoodAmounts& waggons = {});
    /// Adds the package's waggons to the local stock only.
    void addStarterPackage();

    void dispose() override;

private:
    Ref<waggonData> stockOf(int waggonType) const;
    void applyStock(const Value& holders);
    void addToStock(const std::vector<Order>& waggons);

    std::map<int, Ref<waggonData>> mWaggons;
};
