#pragma once

#include "base/PendingCallback.h"
#include "region/mapdata/MapData.h"
#include "system/tools/BinaryFileLoader.h"

#include <memory>

/// Loads a map file in the background and keeps its `MapData` for a map view.
class MapLoader final : public BinaryFileLoader {
public:
    /// The tutorial passes a reader of its own.
    explicit MapLoader(std::unique_ptr<MapData> map = std::make_unique<MapData>()) : mMap(std::move(map)) {}

    /// Calls back once the map is read. A file that is missing or bad is logged as an error, and nobody is called.
    void importMap(std::string_view fileName, const Callback<>& importFinishedCallback = {});
    /// Empty until the file is read.
    const MapData& map() const { return *mMap; }

    void destroy() override;

private:
    void onBinaryMapLoadComplete(const std::string& bytes) override;
    void onBinaryMapLoadFailed(const std::string& reason) override;

    std::unique_ptr<MapData> mMap;
    PendingCallback<> mImportFinishedCallback;
};
