/*
 * Pairs a gold package from the receipt service with the store's product and shows both as one
 * row. The amount and picture come from the package, the title and price text from the product.
 * When the title merely repeats the amount, it is hidden and the amount takes the middle of the
 * row. The static helpers hold the text rules and work without a row.
 */
#include "screens/mtx/ContainerMTXProduct.h"

#include "base/Text.h"
#include "mobile/ReceiptBooking.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <algorithm>
#include <cctype>

namespace {

/// The package numbers that have a picture; any other shows the last.
constexpr int PACKAGE_PICTURES[] = {1, 2, 3, 4, 5, 6, 28};
constexpr int DEFAULT_PACKAGE_PICTURE = 28;

} // namespace

ContainerMTXProduct::ContainerMTXProduct(const FXScreen& tab, Value package, Value product)
    : mPackage(std::move(package)), mProduct(std::move(product)) {
    // Stored in the package itself, so that whoever reads package() later finds the store's price
    // and currency there.
    mPackage.set("price", ReceiptBooking::storePrice(mProduct));
    mPackage.set("currency", mProduct["currency"]);
    const Ref<FXElement> row = tab.createElement("tUIContainerPackage");
    addChild(row);
    setWidth(row->width());
    setHeight(row->height());
    setName("mPackage" + mPackage["id"].toString());
    row->require("mTextDescription")->setLiteralText(Locale::number(mPackage["credit"].toDouble()));
    const std::string storeTitle = mProduct["title"].toString();
    const std::string title = Utils::isAndroid() ? shownTitle(storeTitle) : storeTitle;
    row->require("mTextTitle")->setLiteralText(title);
    if (titleRepeatsAmount(title, mPackage["credit"].toInt())) {
        // The amount alone then, in the middle of the row.
        row->require("mTextTitle")->setVisible(false);
        const Ref<FXElement> amount = row->require("mGroupAmount");
        // In a row 100 high, an amount group of 40 gets y = 30.
        amount->setY((row->height() - amount->height()) / 2);
    }
    row->require("mTextPrice")->setLiteralText(mProduct["priceText"].toString());
    row->require("mImgIcon")->setImage(iconOf(mPackage["id"].toInt()));
}

std::string ContainerMTXProduct::shownTitle(std::string_view storeTitle) {
    // Without a parenthesis, find returns npos and the whole title stays. A space before the
    // parenthesis is kept, which titleRepeatsAmount trims for its comparison.
    return std::string(storeTitle.substr(0, storeTitle.find('(')));
}

bool ContainerMTXProduct::titleRepeatsAmount(std::string_view title, int credit) {
    const std::vector<std::string> words = split(trim(title), " ");
    // Allows the number and at most one word after it; "Pack of 1200" has three words and keeps
    // its title.
    if (words.empty() || words.size() > 2)
        return false;
    std::string digits;
    for (const char c : words.front()) {
        // The cast is needed because isdigit is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != ',' && c != '.')
            return false;
    }
    return !digits.empty() && digits == std::to_string(credit);
}

std::string ContainerMTXProduct::iconOf(int packageNumber) {
    // Package 4 shows picture 4, while package 9 has none and shows 28.
    const int shown = std::ranges::count(PACKAGE_PICTURES, packageNumber) ? packageNumber : DEFAULT_PACKAGE_PICTURE;
    return "Icons/IcoGoldPackage-" + std::to_string(shown); // NOCHECK
}
