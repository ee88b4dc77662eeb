/*
 * Puts a round button on the map for each factory that makes the chosen good, and turns a tap on
 * one into the selection of that factory. The factory's ID travels as the display name of its
 * button, so a tap needs no table to find its factory. The last scale received is kept, so that
 * buttons added later match those already there.
 */
#include "region/layer/FactoryIconsLayer.h"

#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "platform/display/Image.h"
#include "region/layer/IconLook.h"
#include "region/mapdata/MapRecords.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "system/UI/fxUI/LibraryManager.h"

namespace {

constexpr double FACTORY_ICON_SCALE = 2;

Ref<Image> centredPicture(std::string_view name) {
    const auto picture = make<Image>(LibraryManager::getInstance()->getAsset(name));
    picture->centerPivot();
    return picture;
}

} // namespace

void FactoryIconsLayer::setScale(double scale) {
    mScale = scale;
    // The buttons take the counter-scale, not the layer. At a map scale of 0.25 each gets 0.5 /
    // 0.25 = 2, which the map shrinks back to half size on the screen.
    for (const auto& button : children())
        button->setScale(IconLook::scale(scale));
}

void FactoryIconsLayer::updateButtons(int resourceID, const std::vector<FactoryMapData>& factories) {
    mStoredResource = resourceID;
    // Buttons already on the layer stay, so a change of good needs `removeAllButtons` first.
    for (const FactoryMapData& factory : factories) {
        if (factory.resourceType == resourceID)
            addFactoryButton(factory.tile().getPosX(), factory.tile().getPosY(), factory.factoryID, resourceID);
    }
}

void FactoryIconsLayer::addFactoryButton(double x, double y, const std::string& factoryID, int resourceID) {
    const auto icon = centredPicture(ResourceUtil::getIconName(resourceID));
    icon->setScale(FACTORY_ICON_SCALE);
    icon->setAlpha(IconLook::alpha(core()->trackManager()->isConnected(factoryID)));

    const auto button = make<DisplayContainer>();
    button->setName(factoryID);
    button->setPosition(x, y);
    button->setScale(IconLook::scale(mScale));
    button->addChild(centredPicture("Shapes/ShpWhiteCircleOutline"));
    button->addChild(icon);
    addChild(button);
}

bool FactoryIconsLayer::touch(double x, double y) {
    const Ref<DisplayObject> picture = parent() ? hitTest({x, y}) : nullptr;
    // The hit is one of the two pictures; its parent is the button that bears the ID.
    if (picture)
        core()->objectManager()->getFactory(picture->parent()->name())->selectOnMap();
    return bool(picture);
}
