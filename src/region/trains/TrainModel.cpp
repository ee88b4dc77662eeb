/*
 * Loads the geometries and textures of the waggon kinds into one shared store and hands them out
 * by slot. A store started early by prepare is adopted by the next load, once; a load that finds
 * no such store drops the present one and begins afresh. Within a store each kind fetches its
 * textures and then its model, and the last model to arrive sets off the callback.
 */
#include "region/trains/TrainModel.h"

#include "base/PendingCallback.h"
#include "base/Teardown.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "platform/scene/Geometry3D.h"
#include "platform/scene/TextureMaterial.h"
#include "region/trains/VehicleFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double WAGGON_GLOSS = 23;
constexpr int SLOTS_PER_KIND = 2;
constexpr std::array<std::string_view, 5> WAGGON_KINDS = {"open", "long", "rolls", "tank", "bales"};
/// The name of each slot's geometry in its file.
constexpr std::array<std::string_view, WAGGON_KINDS.size()* SLOTS_PER_KIND> WAGGON_PARTS = {
    "open_body_geom", "open_res_geom",  "longstuff__geom", "longstuff0_geom", "rolls_body_geom",
    "rolls_res_geom", "tank_body_geom", "tank_res_geom",   "bales_body_geom", "bales_res_geom"};

// Holds two geometries and one texture set per kind, so slot / 2 gives the kind: slots 6 and 7
// both belong to kind 3, "tank".
class WaggonModels final : public Object {
public:
    std::array<Ref<Geometry3D>, WAGGON_PARTS.size()> geometries;
    std::array<VehicleTextures, WAGGON_KINDS.size()> textures;

    /// Loaded by `prepare`, and not yet taken by a `load`.
    bool isPrepared = false;

    void load(const Callback<>& onLoaded) {
        mOnLoaded = onLoaded;
        for (std::size_t kind = 0; kind < WAGGON_KINDS.size(); ++kind) {
            const VehicleFiles files(fmt::format("{}trains/waggons/{}", Archive::ROOT_URL, WAGGON_KINDS[kind]));
            // The model is requested only after its textures are stored. Counting models is
            // therefore enough to know that everything is in, and a geometry that is present
            // implies its textures.
            const auto onTextures = [this, kind, url = files.model](const VehicleTextures& loaded) {
                textures[kind] = loaded;
                loadVehicleModel(url, {this, &WaggonModels::onModel});
            };
            loadVehicleTextures(files.diffuse, files.normals, {this, onTextures});
        }
    }

    /// Calls back once all are in: on the next turn when they are in already, as a load would.
    void whenLoaded(const Callback<>& onLoaded) {
        // prepare starts the load with an empty callback, so a load still under way takes the real
        // one here.
        if (mKindsLoading > 0)
            mOnLoaded = onLoaded;
        else
            EventLoop::instance()->post(onLoaded);
    }

    void dispose() override {
        geometries = {};
        for (VehicleTextures& pair : textures)
            pair.dispose();
        mOnLoaded = {};
        Object::dispose();
    }

private:
    void onModel(const VehicleGeometries& parts) {
        for (const Ref<Geometry3D>& part : parts) {
            // Parts are placed by name, so their order in the file does not matter. Other names
            // are ignored, and a slot whose name never turns up stays null.
            if (const auto slot = std::ranges::find(WAGGON_PARTS, part->name()); slot != WAGGON_PARTS.end())
                geometries[slot - WAGGON_PARTS.begin()] = part;
        }
        if (--mKindsLoading == 0)
            std::exchange(mOnLoaded, {})();
    }

    // Counts down from five and is never set back, so a store can be loaded only once;
    // TrainModel::load makes a new one for each fresh load.
    std::size_t mKindsLoading = WAGGON_KINDS.size();
    PendingCallback<> mOnLoaded;
};

} // namespace

void TrainModel::load(const Callback<>& onLoaded) {
    // Clearing the mark as it is read lets only one load adopt the prepared store.
    if (const Ref<WaggonModels> prepared = Singleton<WaggonModels>::existing();
        prepared && std::exchange(prepared->isPrepared, false)) {
        prepared->whenLoaded(onLoaded);
        return;
    }
    dispose();
    Singleton<WaggonModels>::instance()->load(onLoaded);
}

void TrainModel::prepare() {
    // Any existing store, loading or loaded, is left alone.
    if (Singleton<WaggonModels>::existing())
        return;
    const Ref<WaggonModels> models = Singleton<WaggonModels>::instance();
    models->isPrepared = true;
    models->load({});
}

void TrainModel::dispose() {
    Singleton<WaggonModels>::reset();
}

Ref<Geometry3D> TrainModel::getGeometry(int slot) {
    const Ref<WaggonModels> models = Singleton<WaggonModels>::existing();
    return models && slot >= 0 && slot < std::ssize(WAGGON_PARTS) ? models->geometries[slot] : nullptr;
}

Ref<TextureMaterial> TrainModel::getTextureMaterial(int slot) {
    // This check also proves that the store exists and the slot is in range, so the code below
    // neither creates an empty store nor reads past the textures.
    if (!getGeometry(slot))
        return nullptr;
    const Ref<TextureMaterial> material =
        Singleton<WaggonModels>::instance()->textures[slot / SLOTS_PER_KIND].createMaterial();
    if (material)
        material->gloss = WAGGON_GLOSS;
    return material;
}
