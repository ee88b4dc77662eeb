/*
 * Turns an engine's data into the texts, icons, colours and badges of a layout handed in by the
 * caller. The functions keep no state between calls; what must outlast a call, such as the skin an
 * image is waiting for, is stored on the element itself. Figures are read from a row, raised by
 * upgrades and then shown, and can be compared with the unraised ones to mark gains.
 */
#include "screens/train/EngineView.h"

#include "base/Palette.h"
#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/UpgradeTypes.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/train/TrainUtils.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "screens/utils/ColorUtils.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

#include <algorithm>

EngineFigures EngineFigures::ofEngine(const Value& row) {
    return {.waggons = row["max_num_waggons"].toInt(),
            .speed = row["speed"].toInt(),
            .reliability = row["endurance"].toInt(),
            .acceleration = row["acc"].toInt(),
            .isPassengerTrain = row["isPassengerTrain"].toInt() == 1};
}

// Adds to the figure in place, so applying the same upgrade twice counts it twice. A type other
// than these four changes nothing.
void EngineFigures::addUpgrade(int type, int effect) {
    if (type == UpgradeTypes::POWER)
        waggons += effect;
    else if (type == UpgradeTypes::SPEED)
        speed += effect;
    else if (type == UpgradeTypes::RELIABILITY)
        reliability += effect;
    else if (type == UpgradeTypes::ACCELERATION)
        acceleration += effect;
}

namespace EngineView {
namespace {

// Passed to the acceleration text as its second value, beside the engine's own.
constexpr int TOP_ACCELERATION = 20;
constexpr std::uint32_t GAIN_COLOR = palette::BLUE;
constexpr double TRAIT_HEIGHT = 128;

void showBadge(FXElement& badge, bool shown, const std::string& text) {
    badge.setVisible(shown);
    badge.require("mIndicatorValue")->setText(text);
}

} // namespace

void showFigures(FXElement& layout, const EngineFigures& figures) {
    layout.require("mIcoPower")->setImage(figures.isPassengerTrain ? "Shapes/ShpPassengers" : "Shapes/ShpPower");
    layout.require("mTextPower")
        ->setText(figures.isPassengerTrain ? Locale::translate("IDS_NUMBER_PASSENGERS", {figures.waggons})
                                           : fmt::format("{} {}", figures.waggons, Locale::translate("IDS_WAGGONS")));
    layout.require("mTextMaxSpeed")->setText(Locale::translate("IDS_KMH_VALUE", {figures.speed}));
    layout.require("mTextReliability")->setText(Locale::percentage(figures.reliability));
    layout.require("mTextAcceleration")
        ->setText(Locale::translate(TrainUtils::getAccelerationType(figures.acceleration),
                                    {figures.acceleration, TOP_ACCELERATION}));
}

void highlightGains(FXElement& layout, const EngineFigures& figures, const EngineFigures& base) {
    const auto paint = [&](const char* name, int EngineFigures::*figure) {
        // An equal or lower figure is painted black explicitly, which clears the blue of an engine
        // shown earlier in the same layout.
        layout.require(name)->setColor(figures.*figure > base.*figure ? GAIN_COLOR : ColorUtils::COLOR_BLACK);
    };
    paint("mTextPower", &EngineFigures::waggons);
    paint("mTextMaxSpeed", &EngineFigures::speed);
    paint("mTextReliability", &EngineFigures::reliability);
    paint("mTextAcceleration", &EngineFigures::acceleration);
}

void showGoods(FXElement& layout, const Value& factories, int era, bool isPassengerTrain) {
    std::vector<int> goods;
    for (const Value& factory : factories.items()) {
        if (factory["ID"].toInt() > 0 && factory["firstEra"].toInt() == era)
            goods.push_back(factory["ID"].toInt());
    }
    // Replaces whatever the era gave, so a passenger engine shows one icon.
    if (isPassengerTrain)
        goods = {ResourceIDs::PASSENGERS};

    const std::vector<Ref<FXElement>>& places = layout.require("mGoods")->getChildren();
    // The layout's children set the limit: goods beyond the last place are left out, and places
    // beyond the last good are hidden, which also clears icons of an earlier engine.
    for (std::size_t index = 0; index < places.size(); ++index) {
        places[index]->setVisible(index < goods.size());
        if (index < goods.size())
            ResourceUtil::setIcon(places[index], goods[index]);
    }
}

void showTraits(FXElement& layout, const Value& engine) {
    const int slots = engine["train_slots"].toInt();
    unfold(*layout.require("mGroupMultiSlots"), slots > 1, TRAIT_HEIGHT);
    // A single slot leaves the icon and text untouched, as their group is folded away.
    if (slots > 1) {
        layout.require("mImgSlots")->setImage(slotsIcon(slots));
        layout.require("mTextSlots")->setText(Locale::translate("IDS_TT_TRAIN_ICON_SLOTS_MULTI", {slots}));
    }
    unfold(*layout.require("mGroupPassengers"), engine["isPassengerTrain"].toInt() == 1, TRAIT_HEIGHT);
}

std::string pictureFile(const std::string& appURL, int skinID) {
    return fmt::format("{}trains/256/{}.atf", appURL, skinID);
}

void showPicture(const Ref<FXImage>& image, const std::string& appURL, int skinID, const Callback<>& onShown) {
    // An image ignores a file while another is loading, so the load under way looks at what is wanted by its end.
    image->setData(skinID);
    const std::string file = pictureFile(appURL, skinID);
    // The closure takes a raw pointer and so adds no reference to the image.
    const auto onLoaded = [target = image.get(), appURL, skinID, onShown, file] {
        // A train's screen shows its engine each time it opens.
        TextureCache::keep(file);
        // If skin 5 is loading when 7 is asked for, the data says 7 by the end of 5. The picture
        // is then requested again for 7, and onShown waits until the skin loaded is the one
        // wanted.
        if (const int wanted = target->data().toInt(); wanted != skinID)
            showPicture(target, appURL, wanted, onShown);
        else
            onShown();
    };
    image->setPng(file, {image, onLoaded});
}

void coverFrame(const FXElement& frame, FXElement& picture, double width, double height) {
    // Guards the divisions below; the picture then keeps its size.
    if (width <= 0 || height <= 0)
        return;
    // The larger ratio wins, so the picture overlaps the frame on one side instead of leaving a
    // gap. A frame of 800 by 600 and a picture of 1024 by 512 give 600 / 512, about 1.17, and a
    // size of 1200 by 600.
    const double scale = std::max(frame.rawHeight() / height, frame.rawWidth() / width);
    picture.setWidth(width * scale);
    picture.setHeight(height * scale);
}

std::string showroomPicture(const std::string& appURL) {
    return appURL + "images/ImgBackgroundTrainBuy-1024.png";
}

void showShowroom(FXElement& layout, const Ref<Texture>& picture) {
    layout.require<FXImage>("tSpritePanel")->setImage(make<Image>(picture));
    layout.require("mGroupBackground")->setVisible(true);
    fitShowroom(layout, picture);
}

void fitShowroom(FXElement& layout, const Ref<Texture>& picture) {
    if (!picture)
        return;
    const Ref<FXElement> frame = layout.require("mGroupBackground");
    // Measures the texture and not the element, so fitting again after a resize starts from the
    // true proportions.
    coverFrame(*frame, *frame->require("tSpritePanel"), picture->width(), picture->height());
}

std::string slotsIcon(int slots) {
    // Two slots give "Icons/IcoTrainSlots02-64".
    return "Icons/IcoTrainSlots" + fmt::format("{:02}-64", slots);
}

void unfold(FXElement& part, bool shown, double height) {
    part.setVisible(shown);
    // Hiding alone would leave the height in place; the zero is what closes the gap in the column.
    part.setHeight(shown ? height : 0);
}

void showCoupons(FXElement& button, int coupons) {
    showBadge(*button.require("mCoupon"), coupons > 0, Locale::number(coupons));
}

void showDiscount(FXElement& button, std::optional<int> percent) {
    // Without a discount the text becomes that of 0 percent, but the badge is hidden. A discount
    // of 0 that is present would be shown.
    showBadge(*button.require("mDiscount"), percent.has_value(), Locale::percentage(percent.value_or(0)));
}

} // namespace EngineView
