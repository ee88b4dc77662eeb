/*
 * Feeds UI files and texture folders into one shared AssetQueue and tells the caller when the
 * queue has run through. For libraries, the loaded XML documents are then gathered and handed to
 * LibraryManager, which receives the caller's callback. Folders come from the texture directory
 * or, once a handler is set, from the expansion archive.
 */
#include "system/manager/FXAssetManager.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/manager/AssetQueue.h"
#include "system/mobile/FXAndroidExpansionHandler.h"

FXAssetManager::FXAssetManager() : mAssets(make<AssetQueue>()) {}

Ref<FXAssetManager> FXAssetManager::getInstance() {
    return Singleton<FXAssetManager>::instance();
}

void FXAssetManager::setAndroidExpansionHandler(const Ref<FXAndroidExpansionHandler>& handler) {
    getInstance()->mExpansionHandler = handler;
}

void FXAssetManager::loadFXLibraries(const std::vector<std::string>& filenames, const Callback<>& onFinished) {
    // Files are queued last to first. This does not affect the build, which gets the names in the
    // caller's order.
    for (auto name = filenames.rbegin(); name != filenames.rend(); ++name)
        mAssets->enqueue(FXUI::getInstance()->getWorkingDirectory() + *name + ".xml");
    loadQueue({this, [this, filenames, done = PendingCallback<>(onFinished)] { buildLibraries(filenames, done); }});
}

void FXAssetManager::cacheFolder(const std::string& path, const Callback<>& onFinished) {
    // The handler decides where to look, and the directory flag changes with it. A folder missing
    // from the archive is only logged; the queue still runs, so the callback still comes.
    if (!mExpansionHandler)
        mAssets->enqueue(TextureCache::getAssetDirectory(true) + path);
    else if (const auto folder = mExpansionHandler->getFile(TextureCache::getAssetDirectory(false) + path))
        mAssets->enqueue(*folder);
    else
        logError("the expansion archive has no folder {}", path);
    loadQueue(onFinished);
}

void FXAssetManager::dispose() {
    mAssets = kill(mAssets);
    mExpansionHandler = nullptr;
    RootObject::dispose();
}

void FXAssetManager::loadQueue(const Callback<>& onFinished) {
    mAssets->loadQueue({this, [done = PendingCallback<>(onFinished)](double progress) {
                            // The exact comparison holds because the queue passes a literal 1 at
                            // the end, and shares sent earlier are below 1.
                            if (progress == 1)
                                done();
                        }});
}

void FXAssetManager::buildLibraries(const std::vector<std::string>& filenames, const Callback<>& onFinished) {
    LibraryManager::Documents documents;
    for (const std::string& name : filenames) {
        // The extension is added so that assetName cuts that and not part of a dotted name:
        // "ui.main" stays "ui.main". Folders are dropped, so file names must differ across
        // folders. A document that failed to load is left out of the map, though its name is still
        // passed on.
        if (const auto document = mAssets->getXml(AssetQueue::assetName(name + ".xml")))
            documents.emplace(name, *document);
    }
    LibraryManager::getInstance()->loadLibrariesByFile(filenames, documents, onFinished);
}
