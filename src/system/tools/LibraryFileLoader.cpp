/*
 * Loads pictures and drawing libraries through a chain of steps: a library's description, then its
 * sheet, then decoding in the background, then building the content. A shared registry limits how
 * many loaders run, queues the rest and keeps the finished libraries for lookups by drawing name.
 * A loader holds its place in the registry through the whole chain and gives it up through
 * `cancelLoader`, whether it succeeds, fails or is stopped.
 */
#include "system/tools/LibraryFileLoader.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/gpu/Bitmap.h"
#include "platform/io/FileLoader.h"
#include "platform/loop/EventLoop.h"

#include <map>
#include <stdexcept>

namespace {

/// What all library loaders share.
struct LibraryRegistry final : Object {
    Ref<Texture> find(std::string_view name) const {
        // The map is ordered by file name, so when two libraries have a drawing of the same name,
        // the one whose file sorts first wins.
        for (const auto& [file, library] : libraries) {
            if (const Ref<Texture> drawing = library->getTexture(name))
                return drawing;
        }
        return nullptr;
    }

    void dispose() override {
        // The waiting loaders must go first: cancelling a running loader starts the newest waiting
        // one, which would begin a load in the middle of the teardown.
        RootObject::killArray(waiting);
        RootObject::killArray(running);
        RootObject::killArray(libraries);
        Object::dispose();
    }

    std::vector<Ref<LibraryFileLoader>> running;
    std::vector<Ref<LibraryFileLoader>> waiting;
    std::map<std::string, size_t> fileSizes;
    std::map<std::string, Ref<TextureAtlas>> libraries;
};

Ref<LibraryRegistry> libraryRegistry() {
    return Singleton<LibraryRegistry>::instance();
}

} // namespace

LibraryFileLoader::LibraryFileLoader(std::string_view name, const Handler& onComplete, const Value& data,
                                     const Handler& onFailed, bool withRequest)
    : mName(name), mOnComplete(onComplete), mOnFailed(onFailed), mDataStorage(data), mWithRequest(withRequest),
      mContainer(make<DisplayContainer>()) {}

void LibraryFileLoader::onCreate() {
    if (!mWithRequest)
        requestStarted();
}

void LibraryFileLoader::requestStarted() {
    if (!mName.empty())
        load(mName, mOnComplete, mOnFailed);
}

void LibraryFileLoader::load(std::string_view fileName, const Handler& onComplete, const Handler& onFailed) {
    logDebug("loading {}", fileName);
    mName = std::string(fileName);
    mOnComplete = onComplete;
    mOnFailed = onFailed;
    // With five loads running, a sixth waits here until `cancelLoader` of a running one picks it.
    if (libraryRegistry()->running.size() < MAX_SIMULTANEOUS_LOADS)
        startLoading();
    else
        libraryRegistry()->waiting.emplace_back(this);
}

// Also the normal end of a load, since it frees the place. With five running and three waiting, it
// leaves five running and two waiting.
void LibraryFileLoader::cancelLoader() {
    mStep = kill(mStep);
    const Ref<LibraryRegistry> registry = Singleton<LibraryRegistry>::existing();
    if (!registry)
        return;
    std::erase(registry->waiting, this);
    // Only a loader that was running frees a place; one that was still waiting just leaves the
    // queue.
    if (std::erase(registry->running, this) > 0 && !registry->waiting.empty()) {
        // The newest request is the likeliest to be still on screen.
        const Ref<LibraryFileLoader> next = registry->waiting.back();
        // `next` keeps the loader alive once the queue lets go of it.
        registry->waiting.pop_back();
        next->startLoading();
    }
}

void LibraryFileLoader::dispose() {
    cancelLoader();
    mContainer = kill(mContainer);
    mContent = nullptr;
    mBitmap = nullptr;
    // Set for a picture only. A library's atlas belongs to the registry, so its drawings can still
    // be found after this loader is gone.
    mBitmapData = kill(mBitmapData);
    mOnComplete = nullptr;
    mOnFailed = nullptr;
    mDataStorage = {};
    RootObject::dispose();
}

Ref<Texture> LibraryFileLoader::getClass(std::string_view name) const {
    const Ref<Texture> drawing = libraryRegistry()->find(name);
    if (!drawing)
        throw std::out_of_range(fmt::format("no loaded library has a drawing \"{}\"", name));
    return drawing;
}

bool LibraryFileLoader::isValidDefinition(std::string_view name) const {
    if (libraryRegistry()->find(name))
        return true;
    logDebug("Class {} not found", name);
    return false;
}

size_t LibraryFileLoader::getBytesLoadedTotal() {
    size_t total = 0;
    for (const auto& [file, size] : libraryRegistry()->fileSizes)
        total += size;
    return total;
}

void LibraryFileLoader::onLoadComplete() {
    mOnFailed = nullptr;
    // The handler leaves the member before it runs, so it cannot be called a second time from
    // there.
    std::exchange(mOnComplete, nullptr)(*this);
    dispatchEvent(FILE_LOADED, static_cast<Object*>(this));
}

void LibraryFileLoader::loadFailedCB() {
    // The place is free before the handler runs, so a load that the handler starts is not held up
    // by this one.
    cancelLoader();
    mOnComplete = nullptr;
    std::exchange(mOnFailed, nullptr)(*this);
}

// Only the last part of the path counts: "ui/logo.png" is a picture, while "ui.v2/logo" is a
// library.
bool LibraryFileLoader::isPicture() const {
    return contains(split(mName, "/").back(), ".");
}

void LibraryFileLoader::startLoading() {
    libraryRegistry()->running.emplace_back(this);
    const FileLoader::Handler onFailed(this, &LibraryFileLoader::loadFailedCB);
    if (isPicture())
        mStep = FileLoader::load(mName, {this, &LibraryFileLoader::onPictureLoaded}, onFailed);
    else
        mStep = FileLoader::load(mName + ".xml", {this, &LibraryFileLoader::onDescriptionLoaded}, onFailed);
}

void LibraryFileLoader::onDescriptionLoaded(const std::string& xml) {
    mDescription = xml;
    // The new step replaces the finished one, so `cancelLoader` stops whichever file is under way.
    // The description waits in its member until the sheet is decoded.
    mStep = FileLoader::load(mName + ".atf", {this, &LibraryFileLoader::onPictureLoaded},
                             {this, &LibraryFileLoader::loadFailedCB});
}

void LibraryFileLoader::onPictureLoaded(const std::string& bytes) {
    // The background job fills this and `onDecoded` reads it, so both share ownership. It stays
    // empty when the bytes cannot be decoded.
    const auto pixels = std::make_shared<std::optional<Bitmap>>();
    const auto onDecoded = [self = Ref(this), pixels, size = bytes.size()] {
        self->onPictureDecoded(*pixels ? &pixels->value() : nullptr, size);
    };
    // Decoding has no file loader to serve as the step, so a plain object takes that part:
    // disposing it silences `onDecoded`.
    mStep = make<Object>();
    EventLoop::instance()->runInBackground([pixels, bytes] { *pixels = Bitmap::decode(bytes); }, {mStep, onDecoded});
}

void LibraryFileLoader::onPictureDecoded(const Bitmap* pixels, size_t fileSize) {
    if (!pixels || !createContent(Texture::fromBitmap(*pixels))) {
        logError("cannot load {}: the file is damaged", mName);
        loadFailedCB();
        return;
    }
    // From here on the load counts as ended, so a waiting loader can start before this one's
    // handlers run.
    cancelLoader();
    // A sheet of 1000 bytes with a description of 200 counts as 1200. A picture has no description
    // and counts alone.
    mBytesLoaded = fileSize + std::exchange(mDescription, {}).size();
    libraryRegistry()->fileSizes[mName] = mBytesLoaded;
    dispatchEvent(LOAD_PROGRESS_EVENT, Value::record({{"bytesLoaded", mBytesLoaded}, {"bytesTotal", mBytesLoaded}}));
    prepareContent();
    onLoadComplete();
}

bool LibraryFileLoader::createContent(const Ref<Texture>& texture) {
    const auto content = make<DisplayContainer>();
    if (isPicture()) {
        mBitmapData = texture;
        mBitmap = make<Image>(texture);
        content->addChild(mBitmap);
    } else {
        const Ref<TextureAtlas> library = TextureAtlas::parse(texture, mDescription);
        // This return comes before `mContent` is set, so a library that cannot be parsed never
        // looks loaded.
        if (!library)
            return false;
        libraryRegistry()->libraries[mName] = library;
        content->setVisible(false);
    }
    mContent = content;
    // First in the list, before children that were added to the container while the load ran.
    mContainer->addChildAt(content, 0);
    return true;
}
