/*
 * Loads a binary map file, reads it into the map data and then calls back; a failure drops the
 * callback.
 */
#include "region/MapLoader.h"

#include "base/Log.h"

#include <utility>

void MapLoader::importMap(std::string_view fileName, const Callback<>& importFinishedCallback) {
    loadBinaryFile(fileName);
    mImportFinishedCallback = importFinishedCallback;
}

void MapLoader::destroy() {
    mMap->destroy();
    mImportFinishedCallback = nullptr;
    BinaryFileLoader::destroy();
}

void MapLoader::onBinaryMapLoadComplete(const std::string& bytes) {
    // Taken out of the member before it runs, so a callback that starts another import does not
    // have its new callback cleared here.
    const PendingCallback<> onFinished = std::exchange(mImportFinishedCallback, nullptr);
    BinaryFileLoader::onBinaryMapLoadComplete(bytes);
    try {
        mMap->read(*getBinaryFile());
    } catch (const MapFileError& error) {
        logError("{}", error.what());
        return;
    }
    if (onFinished)
        onFinished();
}

void MapLoader::onBinaryMapLoadFailed(const std::string& reason) {
    mImportFinishedCallback = nullptr;
    BinaryFileLoader::onBinaryMapLoadFailed(reason);
}
