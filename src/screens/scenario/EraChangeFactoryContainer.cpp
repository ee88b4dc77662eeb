/*
 * Builds one row for a factory type from its property record. The number of goods taken in decides
 * which template of the library is used, and the row's icons and texts are then filled by name.
 * The record's ID is the key of the factory's name and picture and also of the good it makes.
 */
#include "screens/scenario/EraChangeFactoryContainer.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/icons/IconUtils.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "region/Region2D.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXScreen.h"
#include "utils/Utils.h"

EraChangeFactoryContainer::EraChangeFactoryContainer(const FXScreen& library, const Value& factory) {
    std::vector<int> incoming;
    for (const std::string& good : split(factory["incoming"].toString(), ","))
        if (!good.empty())
            incoming.push_back(std::stoi(good));
    // The count picks the template: "3,7" gives tContainerFactory02, whose slots must end in 00
    // and 01, and an empty list asks for tContainerFactory00.
    const Ref<FXElement> row = library.createElement("tContainerFactory0" + std::to_string(incoming.size()));
    addChild(row);
    setHeight(row->height());

    for (size_t index = 0; index < incoming.size(); ++index) {
        const std::string suffix = "0" + std::to_string(index);
        IconUtils::setIcon(row->require("mIcoUnload" + suffix), incoming[index], IconUtils::GROUP_RESOURCE,
                           IconUtils::SIZE_SMALL);
        row->require("mTextUnload" + suffix)->setText("IDS_RESS_" + Utils::ndigits(incoming[index], 3));
    }
    const int good = factory["ID"].toInt();
    IconUtils::setIcon(row->require("mIcoLoad00"), good, IconUtils::GROUP_RESOURCE, IconUtils::SIZE_SMALL);
    row->require("mTextLoad00")->setText("IDS_RESS_" + Utils::ndigits(good, 3));
    const auto region = core()->region2D();
    // Without a region, an atlas or a matching texture the template's picture is left as it is.
    const Ref<TextureAtlas> atlas = region ? region->getFactoriesAtlas() : nullptr;
    if (const Ref<Texture> texture = atlas ? atlas->getTexture("Fac" + Utils::ndigits(good, 3)) : nullptr)
        row->require<FXImage>("mIcoFactory")->setImage(make<Image>(texture));
    row->require("mTextFactory")->setText("IDS_FACT_" + Utils::ndigits(good, 3));
}
