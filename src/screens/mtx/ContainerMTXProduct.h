#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXScreen;

/// One gold package of the shop's buy page, at the store's price.
class ContainerMTXProduct final : public FXElement {
public:
    /// `package` is the receipt service's record; it takes the store's price and currency.
    ContainerMTXProduct(const FXScreen& tab, Value package, Value product);

    /// The store's title without the app's name, which the store adds in parentheses.
    static std::string shownTitle(std::string_view storeTitle);
    /// Whether a title says no more than the amount that the row shows above it, as "1,200 gold" does for 1200.
    static bool titleRepeatsAmount(std::string_view title, int credit);
    /// The picture of a package number.
    static std::string iconOf(int packageNumber);

    const Value& package() const { return mPackage; }
    const Value& product() const { return mProduct; }

private:
    Value mPackage;
    Value mProduct;
};
