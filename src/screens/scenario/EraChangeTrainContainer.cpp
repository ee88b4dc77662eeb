/*
 * Builds one row for an engine from its property record and a list of goods. The constructor does
 * all the work: it creates the template, picks a source for the picture, writes the figures as
 * texts and lays out a marker for each good. The engine's ID leads to both the picture file and
 * the name.
 */
#include "screens/scenario/EraChangeTrainContainer.h"

#include "manager/core/Core.h"
#include "manager/icons/IconUtils.h"
#include "manager/train/TrainUtils.h"
#include "platform/display/Image.h"
#include "region/trains/TrainProperties.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/scenario/ScenarioTabEra.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"

#include <cmath>

namespace {

/// The top value of the acceleration scale.
constexpr int MAX_ACCELERATION = 20;

} // namespace

EraChangeTrainContainer::EraChangeTrainContainer(const FXScreen& library, const Value& engine,
                                                 const std::vector<int>& goods) {
    const Ref<FXElement> row = library.createElement("tContainerTrain");
    addChild(row);
    setHeight(row->height());
    const int id = engine["ID"].toInt();

    const auto picture = row->require<FXImage>("mImgtrain");
    const std::string file = core()->appURL() + "trains/256/" + std::to_string(id) + ".atf";
    const auto overlay = core()->gameOverlay();
    // The cache is asked only while the overlay has a tech tree; otherwise, or when it holds no
    // texture under this name, the picture is set from the file's address.
    const Ref<Texture> cached = overlay && overlay->getTechtree() ? TextureCache::getTextureByName(file) : nullptr;
    if (cached)
        picture->setImage(make<Image>(cached));
    else
        picture->setPng(file);

    row->require("mTextTrainName")->setText(TrainProperties::getName(id));
    const int waggons = engine["max_num_waggons"].toInt();
    // The same property serves both kinds of train: a passenger train shows it as a number of
    // passengers, any other as waggons.
    row->require("mTextPower")
        ->setText(engine["isPassengerTrain"].toInt() != 0
                      ? Locale::translate("IDS_NUMBER_PASSENGERS", {waggons})
                      : std::to_string(waggons) + " " + Locale::translate("IDS_WAGGONS"));
    row->require("mTextMaxSpeed")->setText(Locale::translate("IDS_KMH_VALUE", {engine["speed"].toInt()}));
    row->require("mTextReliability")->setText(std::to_string(engine["endurance"].toInt()) + "%");
    const int acceleration = engine["acc"].toInt();
    row->require("mTextAcceleration")
        ->setText(Locale::translate(TrainUtils::getAccelerationType(acceleration), {acceleration, MAX_ACCELERATION}));

    const Ref<FXElement> holder = row->require("mGoods");
    for (size_t index = 0; index < goods.size(); ++index) {
        const Ref<FXElement> marker = library.createElement("tMarkerGood");
        // The marker's height sets the spacing, with a tenth added and the result rounded down: at
        // a height of 25 the step is 27, so markers stand at 0, 27 and 54.
        const double step = std::floor(1.1 * marker->height());
        marker->setX(double(index) * step);
        // A template without an mIcon part takes the icon on the marker itself.
        IconUtils::setIcon(marker->searchElementByName("mIcon") ? marker->require("mIcon") : marker, goods[index],
                           IconUtils::GROUP_RESOURCE, IconUtils::SIZE_SMALL);
        holder->addChild(marker);
    }
}
