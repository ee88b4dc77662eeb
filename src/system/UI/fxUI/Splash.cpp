#include "system/UI/fxUI/Splash.h"

#include "base/Log.h"
#include "platform/display/Texture.h"
#include "platform/io/Archive.h"
#include "platform/window/Stage.h"

#include <string>
#include <utility>

namespace {

/// Height over width.
constexpr double LANDSCAPE_SPLASH_RATIO = 0.75;
constexpr double PORTRAIT_SPLASH_RATIO = 1.775;

/// The picture of the splashes shown now. The launcher's and the start flow's stand one over the other while the
/// game starts, and reading the picture is a good part of the time before the first frame: they read it once.
struct SharedPicture {
    std::string path;
    Ref<Texture> texture;
    int holders = 0;
};

SharedPicture& sharedPicture() {
    static SharedPicture picture;
    return picture;
}

Ref<Texture> loadSplashPicture(const char* path) {
    const Ref<Texture> picture = Texture::fromFileData(Archive::read(path).value_or(""));
    if (!picture)
        logError("the splash picture {} cannot be read", path);
    return picture;
}

} // namespace

Ref<Texture> Splash::takePicture() {
    const Ref<Stage> stage = Stage::getInstance();
    const char* path = stage->stageHeight() > stage->stageWidth() ? "images/ImgBackgroundGlobalMOB.atf"
                                                                  : "images/ImgBackgroundGlobal.atf";
    SharedPicture& shared = sharedPicture();
    if (shared.holders > 0 && shared.path != path)
        return loadSplashPicture(path);
    if (shared.holders == 0)
        shared = {path, loadSplashPicture(path)};
    if (shared.texture)
        ++shared.holders;
    return shared.texture;
}

Splash::Splash() : Image(takePicture()) {
    const double stageWidth = Stage::getInstance()->stageWidth();
    const double stageHeight = Stage::getInstance()->stageHeight();
    const bool isLandscape = stageWidth > stageHeight;
    const double pictureHeight = stageWidth * (isLandscape ? LANDSCAPE_SPLASH_RATIO : PORTRAIT_SPLASH_RATIO);
    setSize(stageWidth, pictureHeight);
    setY(isLandscape ? (stageHeight - pictureHeight) / 2 : 0);
    mIsShared = texture() && texture() == sharedPicture().texture;
}

void Splash::dispose() {
    if (const Ref<Texture> picture = texture(); picture && !isDisposed()) {
        SharedPicture& shared = sharedPicture();
        if (!std::exchange(mIsShared, false))
            picture->dispose();
        else if (--shared.holders == 0)
            std::exchange(shared, {}).texture->dispose();
    }
    Image::dispose();
}
