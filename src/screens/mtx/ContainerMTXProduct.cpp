#include "screens/mtx/ContainerMTXProduct.h"

#include "mobile/ReceiptBooking.h"
#include "system/UI/fxUI/FXScreen.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// The package numbers that have a picture; any other shows the last.
constexpr int PACKAGE_PICTURES[] = {1, 2, 3, 4, 5, 6, 28};
constexpr int DEFAULT_PACKAGE_PICTURE = 28;

} // namespace

ContainerMTXProduct::ContainerMTXProduct(const FXScreen& tab, Value package, Value product)
    : mPackage(std::move(package)), mProduct(std::move(product)) {
    mPackage.set("price", ReceiptBooking::storePrice(mProduct));
    mPackage.set("currency", mProduct["currency"]);
    const Ref<FXElement> row = tab.createElement("tUIContainerPackage");
    addChild(row);
    setWidth(row->width());
    setHeight(row->height());
    setName("mPackage" + mPackage["id"].toString());
    row->require("mTextDescription")->setLiteralText(mPackage["credit"].toString());
    const std::string title = mProduct["title"].toString();
    row->require("mTextTitle")->setLiteralText(Utils::isAndroid() ? shownTitle(title) : title);
    row->require("mTextPrice")->setLiteralText(mProduct["priceText"].toString());
    row->require("mImgIcon")->setImage(iconOf(mPackage["id"].toInt()));
}

std::string ContainerMTXProduct::shownTitle(std::string_view storeTitle) {
    return std::string(storeTitle.substr(0, storeTitle.find('(')));
}

std::string ContainerMTXProduct::iconOf(int packageNumber) {
    const int shown = std::ranges::count(PACKAGE_PICTURES, packageNumber) ? packageNumber : DEFAULT_PACKAGE_PICTURE;
    return "Icons/IcoGoldPackage-" + std::to_string(shown); // NOCHECK
}
