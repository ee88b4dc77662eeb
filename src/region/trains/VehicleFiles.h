#pragma once

#include "base/Callback.h"

#include <string>
#include <vector>

class Geometry3D;
class GpuTexture;
class TextureMaterial;

// Reading the files of engines, cars and waggons. A file that cannot be read is logged as an error.

/// All vehicle models are shrunk by this factor, which makes a unit a map pixel.
inline constexpr double VEHICLE_SCALE = 0.735;

/// The three files of a model.
struct VehicleFiles {
    /// `stem` is their common beginning, such as "trains/1/110100" in the game's folder.
    explicit VehicleFiles(const std::string& stem)
        : model(stem + ".awd"), diffuse(stem + "_d.atf"), normals(stem + "_n.atf") {}

    std::string model;
    std::string diffuse;
    std::string normals;
};

/// Either is null when its file cannot be read.
struct VehicleTextures {
    Ref<GpuTexture> diffuse;
    Ref<GpuTexture> normals;

    /// A new material; null without a diffuse picture.
    Ref<TextureMaterial> createMaterial() const;
    void dispose();
};

using VehicleGeometries = std::vector<Ref<Geometry3D>>;

/// Calls back on a later turn, and only with at least one geometry.
void loadVehicleModel(const std::string& url, const Callback<const VehicleGeometries&>& onLoaded);
/// Always calls back, on a later turn.
void loadVehicleTextures(const std::string& diffuseUrl, const std::string& normalsUrl,
                         const Callback<const VehicleTextures&>& onLoaded);
