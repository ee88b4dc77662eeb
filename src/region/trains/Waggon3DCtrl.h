#pragma once

#include "manager/objectPool/ObjectPool.h"

class Waggon3D;

/// Owns the freight waggons of all trains on the map. `TrainModel` must have been loaded.
class Waggon3DCtrl final : public Object {
public:
    Waggon3DCtrl();

    /// The waggon of that id, made for the good `type` if it is new. An id begins with its train's GUID and "_".
    Ref<Waggon3D> createWaggon3D(const std::string& id, int type);
    void removeWaggonsByTrainID(const std::string& trainID);

    void dispose() override;

private:
    Ref<ObjectPool<Waggon3D, int>> mObjectPool;
};
