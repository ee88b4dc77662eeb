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
    /// The picture of a package number.
    static std::string iconOf(int packageNumber);

    const Value& package() const { return mPackage; }
    const Value& product() const { return mProduct; }

private:
    Value mPackage;
    Value mProduct;
};
