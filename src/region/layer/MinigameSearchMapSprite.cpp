#include "region/layer/MinigameSearchMapSprite.h"

#include "system/UI/fxUI/LibraryManager.h"

MinigameSearchMapSprite::MinigameSearchMapSprite(const MapPresent& present, bool smooth)
    : Image(LibraryManager::getInstance()->getAsset(present.special ? "Icons/IcoPresentGold-128"
                                                                    : "Icons/IcoPresentRed-128")),
      mOnFound(present.onFound) {
    centerPivot();
    setSmoothing(smooth);
    setPosition(present.position.x, present.position.y);
}
