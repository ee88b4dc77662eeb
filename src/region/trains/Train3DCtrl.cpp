/*
 * Puts a train's mesh into the container that asks for it, starting one load per model name.
 * Requests that come before both geometry and textures are in share one waiting list. Each arrival
 * sends the whole list through createTrain3D again, where requests for unfinished models queue up
 * anew.
 */
#include "region/trains/Train3DCtrl.h"

#include "platform/gpu/GpuTexture.h"
#include "platform/scene/Mesh3D.h"

namespace {

/// The files have z up and the front at -y; the scene has y up and the front at +z.
Ref<Geometry3D> uprightCopy(const Geometry3D& geometry, bool reversed) {
    // The model's geometry serves every train, so the turns are made on a clone. Up goes from +z
    // to -y to +y, and the front from -y to -z, which is where a reversed mesh keeps it; the last
    // turn brings it to +z.
    const Ref<Geometry3D> copy = geometry.clone();
    copy->rotate(90, {1, 0, 0});
    copy->rotate(180, {0, 0, 1});
    if (!reversed)
        copy->rotate(180, {0, 1, 0});
    return copy;
}

} // namespace

void Train3DCtrl::createTrain3D(const Train3DRequest& request) {
    const auto [model, isNew] = mModels.try_emplace(request.mainID);
    if (isNew)
        loadModel(request.mainID, request.files);
    if (model->second.isFinished())
        answer(request);
    else
        mWaitingTrains.push_back(request);
}

void Train3DCtrl::loadModel(const std::string& mainID, const VehicleFiles& files) {
    const auto onGeometry = [this, mainID](const VehicleGeometries& geometries) {
        geometries.back()->scale(VEHICLE_SCALE);
        mModels[mainID].geometry = geometries.back();
        answerWaitingTrains();
    };
    const auto onTextures = [this, mainID](const VehicleTextures& textures) {
        mModels[mainID].textures = textures;
        mModels[mainID].material = textures.createMaterial();
        answerWaitingTrains();
    };
    loadVehicleModel(files.model, {this, onGeometry});
    loadVehicleTextures(files.diffuse, files.normals, {this, onTextures});
}

void Train3DCtrl::answerWaitingTrains() {
    // The list is emptied before the loop because createTrain3D may append to it.
    for (const Train3DRequest& request : std::exchange(mWaitingTrains, {}))
        createTrain3D(request);
}

void Train3DCtrl::answer(const Train3DRequest& request) {
    const Model& model = mModels.at(request.mainID);
    Ref<Mesh3D>& mesh = mTrainPool[request.trainID];
    // A mesh already pooled under this trainID is reused as it was built, so `reversed` counts
    // only the first time.
    if (!mesh)
        mesh = make<Mesh3D>(uprightCopy(*model.geometry, request.reversed), model.material);
    request.cont->addChild(mesh);
    request.sizeCallback(mesh->bounds().size().z);
}

void Train3DCtrl::removeTrainByID(const std::string& trainID) {
    if (const auto entry = mTrainPool.extract(trainID))
        entry.mapped()->dispose();
    // A request left waiting would build a mesh for the removed train once its model arrived.
    std::erase_if(mWaitingTrains, [&](const Train3DRequest& request) { return request.trainID == trainID; });
}

void Train3DCtrl::dispose() {
    mWaitingTrains.clear();
    for (const auto& [trainID, mesh] : std::exchange(mTrainPool, {}))
        mesh->dispose();
    for (auto& [mainID, model] : std::exchange(mModels, {})) {
        if (model.textures)
            model.textures->dispose();
    }
    Object::dispose();
}
