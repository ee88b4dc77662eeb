/*
 * Loads a vehicle's model and its two pictures, and reports to a callback under that callback's
 * owner. The pictures load one after the other, diffuse first, and both reach the caller together;
 * a model arrives as a list of geometries. Whoever holds the textures makes materials from them
 * and disposes them in the end.
 */
#include "region/trains/VehicleFiles.h"

#include "base/Log.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/io/FileLoader.h"
#include "platform/scene/DirectionalLight.h"
#include "platform/scene/Geometry3D.h"
#include "platform/scene/ModelFile.h"
#include "platform/scene/TextureMaterial.h"

namespace {

constexpr int VEHICLE_TEXTURE_SIZE = 128;
constexpr std::uint32_t VEHICLE_AMBIENT_COLOR = 0xE0E0FF;
constexpr double VEHICLE_SPECULAR = 0.5;

// Null when the bytes cannot be decoded, which the caller treats like a failed download.
Ref<GpuTexture> decodeVehicleTexture(std::string_view bytes) {
    const std::optional<Bitmap> picture = Bitmap::decode(bytes);
    if (!picture)
        return nullptr;
    // Only the 128 by 128 pixels from the top left corner go to the GPU.
    return make<GpuTexture>(picture->cropped(0, 0, VEHICLE_TEXTURE_SIZE, VEHICLE_TEXTURE_SIZE),
                            TextureOptions{.mipmaps = true, .smooth = false});
}

void loadVehicleTexture(const char* kind, const std::string& url, const Callback<const Ref<GpuTexture>&>& onLoaded) {
    const auto finish = [=](const Ref<GpuTexture>& texture) {
        if (!texture)
            logError("TRAIN 3D {}: cannot read {}", kind, url);
        onLoaded(texture);
    };
    // Success and failure both end in `finish`, so the callback hears of a failure as a null
    // texture and a chain of loads never stalls.
    FileLoader::load(url, {onLoaded.owner(), [=](const std::string& bytes) { finish(decodeVehicleTexture(bytes)); }},
                     {onLoaded.owner(), [=] { finish(nullptr); }});
}

} // namespace

Ref<TextureMaterial> VehicleTextures::createMaterial() const {
    if (!diffuse)
        return nullptr;
    const auto material = make<TextureMaterial>(diffuse);
    // May be null, as a vehicle whose normals failed to load still gets its material.
    material->normalMap = normals;
    material->ambientColor = VEHICLE_AMBIENT_COLOR;
    material->specular = VEHICLE_SPECULAR;
    return material;
}

void VehicleTextures::dispose() {
    for (Ref<GpuTexture>* texture : {&diffuse, &normals}) {
        // Emptying the member first makes a second call harmless. Materials made earlier refer to
        // these same textures.
        if (*texture)
            std::exchange(*texture, nullptr)->dispose();
    }
}

void loadVehicleModel(const std::string& url, const Callback<const VehicleGeometries&>& onLoaded) {
    const auto finish = [=](const VehicleGeometries& geometries) {
        // Covers a failed download as well as a file without geometry; the caller then hears
        // nothing.
        if (geometries.empty())
            logError("TRAIN 3D MODEL: cannot read {}", url);
        else
            onLoaded(geometries);
    };
    FileLoader::load(url, {onLoaded.owner(), [=](const std::string& bytes) { finish(parseModelFile(bytes)); }},
                     {onLoaded.owner(), [=] { finish({}); }});
}

void loadVehicleTextures(const std::string& diffuseUrl, const std::string& normalsUrl,
                         const Callback<const VehicleTextures&>& onLoaded) {
    const auto loadNormals = [=](const Ref<GpuTexture>& diffuse) {
        // Without a diffuse picture no material can be made, so the normals are not even
        // requested.
        if (!diffuse) {
            onLoaded({});
            return;
        }
        loadVehicleTexture("NORMAL", normalsUrl, {onLoaded.owner(), [=](const Ref<GpuTexture>& normals) {
                                                      onLoaded({diffuse, normals});
                                                  }});
    };
    loadVehicleTexture("TEXTURE", diffuseUrl, {onLoaded.owner(), loadNormals});
}
