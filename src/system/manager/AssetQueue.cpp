/*
 * Loads queued files strictly one after another and sorts the results into documents and textures.
 * The first loadQueue call starts a chain in which loadNext requests the front URL, and store or
 * finishFile removes it and calls loadNext again. Callers who arrive meanwhile only join the
 * observers.
 */
#include "system/manager/AssetQueue.h"

#include "base/Log.h"
#include "platform/display/Texture.h"
#include "platform/io/Archive.h"
#include "platform/io/FileLoader.h"

// A URL with no listed entries is taken as a file; otherwise each entry is enqueued in turn, down
// through nested folders.
void AssetQueue::enqueue(const std::string& url) {
    const std::vector<std::string> entries = Archive::list(url);
    if (entries.empty())
        mUrls.push_back(url);
    for (const std::string& entry : entries)
        enqueue(url + (url.ends_with('/') ? "" : "/") + entry);
}

void AssetQueue::loadQueue(const Callback<double>& onProgress) {
    mObservers.emplace_back(onProgress);
    // Only the first observer starts the chain. A second start would request the same front file
    // twice.
    if (mObservers.size() == 1)
        loadNext();
}

std::optional<XmlDocument> AssetQueue::getXml(const std::string& name) const {
    const auto found = mDocuments.find(name);
    return found == mDocuments.end() ? std::nullopt : std::optional(found->second);
}

Ref<Texture> AssetQueue::getTexture(const std::string& name) const {
    const auto found = mTextures.find(name);
    return found == mTextures.end() ? nullptr : found->second;
}

// "ui/main.menu.xml" gives "main.menu". Without a slash, rfind returns npos, and adding 1 wraps to
// 0, so the whole text is used.
std::string AssetQueue::assetName(std::string_view url) {
    const std::string_view file = url.substr(url.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

void AssetQueue::dispose() {
    mObservers.clear();
    mTextures.clear();
    Object::dispose();
}

void AssetQueue::loadNext() {
    if (!mUrls.empty()) {
        FileLoader::load(mUrls.front(), {this, &AssetQueue::store}, {this, &AssetQueue::finishFile});
        return;
    }
    mFilesDone = 0;
    // The list is emptied before the calls, so an observer that calls loadQueue again starts a new
    // run.
    for (const auto& observer : std::exchange(mObservers, {}))
        observer(1);
}

void AssetQueue::store(const std::string& bytes) {
    // Refers into the queue, so it is valid only until finishFile removes the front.
    const std::string& url = mUrls.front();
    // An ".xml" file that does not parse is still tried as a picture before the error is logged.
    if (auto document = url.ends_with(".xml") ? XmlDocument::parse(bytes) : std::nullopt)
        mDocuments.insert_or_assign(assetName(url), std::move(*document));
    else if (const Ref<Texture> texture = Texture::fromFileData(bytes, {.mipmaps = true}))
        mTextures[assetName(url)] = texture;
    else
        logError("the asset {} is neither XML nor a picture", url);
    finishFile();
}

void AssetQueue::finishFile() {
    mUrls.pop_front();
    ++mFilesDone;
    // With 1 file done and 3 left, observers get 0.25. After the last file nothing is reported
    // here, as loadNext sends the 1.
    if (!mUrls.empty()) {
        // Iterates over a copy, since an observer may add another or dispose the queue.
        for (const auto& observer : std::vector(mObservers))
            observer(mFilesDone / static_cast<double>(mFilesDone + mUrls.size()));
    }
    loadNext();
}
