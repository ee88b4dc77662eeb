#include "region/layer/MinigameSearchMapSprite.h"

#include "system/UI/fxUI/LibraryManager.h"

MinigameSearchMapSprite::MinigameSearchMapSprite(const MapPresent& present)
    : Image(LibraryManager::getInstance()->getAsset(present.special ? "Icons/IcoPresentGold-128"
                                                                    : "Icons/IcoPresentRed-128")),
      mOnFound(present.onFound) {
    centerPivot();
    setPosition(present.position.x, present.position.y);
}
