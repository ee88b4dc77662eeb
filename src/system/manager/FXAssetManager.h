#pragma once

#include "system/basic/RootObject.h"

#include <string>
#include <vector>

class AssetQueue;
class FXAndroidExpansionHandler;

/// Preloads UI assets in batches: a second way in for template libraries, beside `LibraryManager::loadLibraries`.
class FXAssetManager final : public RootObject {
public:
    FXAssetManager();

    static Ref<FXAssetManager> getInstance();
    /// Makes `cacheFolder` look in the main expansion archive.
    static void setAndroidExpansionHandler(const Ref<FXAndroidExpansionHandler>& handler);

    Ref<AssetQueue> getAssets() const { return mAssets; }
    /// The names are relative to the UI's working directory and lack ".xml".
    void loadFXLibraries(const std::vector<std::string>& filenames, const Callback<>& onFinished);
    /// Loads a folder of the texture directory into the asset queue.
    void cacheFolder(const std::string& path, const Callback<>& onFinished);

    void dispose() override;

private:
    void loadQueue(const Callback<>& onFinished);
    void buildLibraries(const std::vector<std::string>& filenames, const Callback<>& onFinished);

    Ref<AssetQueue> mAssets;
    Ref<FXAndroidExpansionHandler> mExpansionHandler;
};
