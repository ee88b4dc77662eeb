#include "system/UI/fxUI/Splash.h"

#include "base/Log.h"
#include "platform/display/Texture.h"
#include "platform/io/Archive.h"
#include "platform/window/Stage.h"

namespace {

/// Height over width.
constexpr double LANDSCAPE_SPLASH_RATIO = 0.75;
constexpr double PORTRAIT_SPLASH_RATIO = 1.775;

Ref<Texture> loadSplashPicture() {
    const Ref<Stage> stage = Stage::getInstance();
    const char* path = stage->stageHeight() > stage->stageWidth() ? "images/ImgBackgroundGlobalMOB.atf"
                                                                  : "images/ImgBackgroundGlobal.atf";
    const Ref<Texture> picture = Texture::fromFileData(Archive::read(path).value_or(""));
    if (!picture)
        logError("the splash picture {} cannot be read", path);
    return picture;
}

} // namespace

Splash::Splash() : Image(loadSplashPicture()) {
    const double stageWidth = Stage::getInstance()->stageWidth();
    const double stageHeight = Stage::getInstance()->stageHeight();
    const bool isLandscape = stageWidth > stageHeight;
    const double pictureHeight = stageWidth * (isLandscape ? LANDSCAPE_SPLASH_RATIO : PORTRAIT_SPLASH_RATIO);
    setSize(stageWidth, pictureHeight);
    setY(isLandscape ? (stageHeight - pictureHeight) / 2 : 0);
}

void Splash::dispose() {
    if (texture())
        texture()->dispose();
    Image::dispose();
}
