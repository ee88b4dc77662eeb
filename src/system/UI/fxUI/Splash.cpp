#include "system/UI/fxUI/Splash.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"

#include <memory>
#include <string>
#include <utility>

namespace {

/// Height over width.
constexpr double LANDSCAPE_SPLASH_RATIO = 0.75;
constexpr double PORTRAIT_SPLASH_RATIO = 1.775;

const char* splashPath() {
    const Ref<Stage> stage = Stage::getInstance();
    return stage->stageHeight() > stage->stageWidth() ? "images/ImgBackgroundGlobalMOB.atf"
                                                      : "images/ImgBackgroundGlobal.atf";
}

Ref<Texture> makeSplashPicture(const std::optional<Bitmap>& bitmap, const std::string& path) {
    const Ref<Texture> picture = bitmap ? Texture::fromBitmap(*bitmap) : nullptr;
    if (!picture)
        logError("the splash picture {} cannot be read", path);
    return picture;
}

} // namespace

/// The picture of the splashes shown now. The launcher's and the start flow's stand one over the other while the game
/// starts: they read it once, and off this thread, so that the start goes on while it is decoded.
class Splash::Picture final : public Object {
public:
    static Ref<Texture> take(Splash& splash) {
        const Ref<Picture> shared = Singleton<Picture>::instance();
        const std::string path = splashPath();
        if (shared->mHolders > 0 && shared->mPath != path) {
            // Another orientation's, shown beside it: read at once.
            return makeSplashPicture(Bitmap::decode(Archive::read(path).value_or("")), path);
        }
        if (shared->mHolders == 0)
            shared->load(path);
        ++shared->mHolders;
        splash.mIsShared = true;
        if (!shared->mTexture)
            shared->mWaiting.emplace_back(&splash);
        return shared->mTexture;
    }

    static void give() {
        const Ref<Picture> shared = Singleton<Picture>::existing();
        if (!shared || --shared->mHolders > 0)
            return;
        if (shared->mTexture)
            shared->mTexture->dispose();
        shared->mPath.clear();
        shared->mTexture = nullptr;
        shared->mWaiting.clear();
        // A decode still on its way finds nobody to show it.
        shared->mLoad = nullptr;
    }

private:
    struct Load {
        std::string path;
        std::optional<Bitmap> bitmap;
    };

    void load(const std::string& path) {
        mPath = path;
        const auto load = mLoad = std::make_shared<Load>(Load{path, std::nullopt});
        EventLoop::instance()->runInBackground(
            [load] { load->bitmap = Bitmap::decode(Archive::read(load->path).value_or("")); },
            {this, [this, load] { onLoaded(load); }});
    }

    void onLoaded(const std::shared_ptr<Load>& load) {
        if (load != mLoad)
            return;
        mLoad = nullptr;
        mTexture = makeSplashPicture(load->bitmap, load->path);
        for (const Weak<Splash>& splash : std::exchange(mWaiting, {})) {
            if (splash && !splash->isDisposed())
                splash->show(mTexture);
        }
    }

    std::string mPath;
    Ref<Texture> mTexture;
    int mHolders = 0;
    std::vector<Weak<Splash>> mWaiting;
    std::shared_ptr<Load> mLoad;
};

Splash::Splash() : Image(nullptr) {
    show(Picture::take(*this));
}

void Splash::show(Ref<Texture> picture) {
    setTexture(std::move(picture));
    // Sized as a scale of the picture's own size, so again once the picture has come.
    const double stageWidth = Stage::getInstance()->stageWidth();
    const double stageHeight = Stage::getInstance()->stageHeight();
    const bool isLandscape = stageWidth > stageHeight;
    const double pictureHeight = stageWidth * (isLandscape ? LANDSCAPE_SPLASH_RATIO : PORTRAIT_SPLASH_RATIO);
    setSize(stageWidth, pictureHeight);
    setY(isLandscape ? (stageHeight - pictureHeight) / 2 : 0);
}

void Splash::dispose() {
    if (!isDisposed()) {
        const Ref<Texture> picture = texture();
        if (std::exchange(mIsShared, false))
            Picture::give();
        else if (picture)
            picture->dispose();
    }
    Image::dispose();
}
