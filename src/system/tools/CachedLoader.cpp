/*
 * Serves requests for files from a map of loaders by name, so that a file already loaded or
 * loading is not fetched again. A request goes to a new or a known loader, whose answer makes the
 * wanted instance and then calls the request's handler.
 */
#include "system/tools/CachedLoader.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"

CachedLoader::CachedLoader(std::string_view name, std::string_view className, const Handler& onCompleteCallBack,
                           const Value& dataStorage, const Handler& onFailCallBack) {
    if (!name.empty())
        load(name, className, onCompleteCallBack, dataStorage, onFailCallBack);
}

void CachedLoader::load(std::string_view name, std::string_view className, const Handler& onCompleteCallBack,
                        const Value& dataStorage, const Handler& onFailCallBack) {
    mClassName = std::string(className);
    mOnComplete = onCompleteCallBack;
    mOnFail = onFailCallBack;
    mDataStorage = dataStorage;
    mInstance = nullptr;

    // A new name gets a null entry here, which the next lines fill. A name whose load is still
    // running just waits for that load's answer.
    Ref<LibraryFileLoader>& cached = mLoaders[std::string(name)];
    if (!cached) {
        cached = make<LibraryFileLoader>();
        cached->load(name, {this, &CachedLoader::onLoaded}, {this, &CachedLoader::onFailed});
    }
    mLoader = cached;
    if (isReady())
        onLoaded(*mLoader);
}

void CachedLoader::dispose() {
    mInstance = nullptr;
    mOnComplete = nullptr;
    mOnFail = nullptr;
    mDataStorage = {};
    mLoader = nullptr;
    killArray(mLoaders);
    RootObject::dispose();
}

size_t CachedLoader::getBytesLoadedTotal() const {
    size_t total = 0;
    for (const auto& [name, loader] : mLoaders)
        total += loader->getBytesLoaded();
    return total;
}

void CachedLoader::onLoaded(LibraryFileLoader& loader) {
    // An earlier request's file may arrive after a newer request has taken over. It stays in the
    // map but must not answer the newer one.
    if (mLoader != &loader)
        return;
    if (!mClassName.empty() && loader.isValidDefinition(mClassName))
        mInstance = make<Image>(loader.getClass(mClassName));
    else if (!mClassName.empty())
        mInstance = make<DisplayContainer>();
    mOnComplete(*this);
}

void CachedLoader::onFailed(LibraryFileLoader& loader) {
    // Without its entry, the next request for this name tries the file again.
    mLoaders.erase(loader.GetName());
    if (mLoader == &loader)
        mOnFail(*this);
}
