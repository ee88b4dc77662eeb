/*
 * Builds a waggon from two meshes, body and load, whose shape and colour follow from the good.
 */
#include "region/trains/Waggon3D.h"

#include "platform/scene/Mesh3D.h"
#include "region/trains/TrainModel.h"
#include "region/trains/VehicleFiles.h"
#include "rules/WaggonArt.h"

Waggon3D::Waggon3D(int type) : mType(type) {
    const int kind = WaggonArt::isLongLoad(type) ? TrainModel::LONG_WAGGON : TrainModel::OPEN_WAGGON;
    mWaggonMesh = addPart(kind);
    // A load's model has the slot right after that of its waggon.
    mLoadMesh = addPart(kind + 1);
    if (const Ref<TextureMaterial>& material = mLoadMesh->material())
        material->ambientColor = material->tint = WaggonArt::loadColor(type);
}

void Waggon3D::dispose() {
    mWaggonMesh->dispose();
    mLoadMesh->dispose();
    Object3D::dispose();
}

void Waggon3D::showLoad(bool show) {
    mLoadMesh->setVisible(show);
}

Ref<Mesh3D> Waggon3D::addPart(int slot) {
    // The geometry is cloned, so each mesh has its own rather than the one `TrainModel` keeps.
    const auto mesh = make<Mesh3D>(TrainModel::getGeometry(slot)->clone(), TrainModel::getTextureMaterial(slot));
    mesh->setScale(VEHICLE_SCALE);
    addChild(mesh);
    return mesh;
}
