#pragma once

#include "system/basic/RootObject.h"

#include <map>

/// The player's stock of waggons for one good. Counts are not clamped: trains may be given more than stand free.
/// Every reload of the stock replaces the record.
class waggonData final : public RootObject {
public:
    /// Both come with the parameter {waggonType}.
    static constexpr const char* EVENT_WAGGON_UPDATE = "waggonDataUpdated";
    static constexpr const char* EVENT_WAGGON_AVAILABLE = "waggonAvailable";

    struct Stock {
        int type = 0;
        int free = 0;
        int used = 0;
        int price = 0;
        int era = 0;
        bool available = false;
        /// Waggons in use, by train GUID.
        std::map<std::string, int> trains;
    };

    /// `sellFactor` is the constant "waggon_sell_factor".
    waggonData(Stock stock, double sellFactor);

    int getAmount() const { return mStock.free + mStock.used; }
    int getFree() const { return mStock.free; }
    int getUsed() const { return mStock.used; }
    int getType() const { return mStock.type; }
    int getPriceBuy() const { return mStock.price; }
    int getPriceSell() const { return mPriceSell; }
    int getFirstEra() const { return mStock.era; }
    bool isAvailable() const { return mStock.available; }

    void useWaggon(int count) { change(-count, count); }
    void unuseWaggon(int count) { change(count, -count); }
    void addWaggons(int count) { change(count, 0); }
    void removeWaggons(int count) { change(-count, 0); }

    int getUseByTrain(const std::string& trainID) const;
    void setUseByTrain(const std::string& trainID, int count);
    /// A good that is available stays so.
    void setAvailable(bool available, bool byWarehouseConnection = false);

    void dispose() override;

private:
    void change(int free, int used);
    void announce(std::string_view event);

    Stock mStock;
    int mPriceSell;
};
