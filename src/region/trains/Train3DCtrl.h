#pragma once

#include "base/Callback.h"
#include "manager/objectPool/ObjectPool.h"

class Object3D;
class Train3D;
class Train3DGeometry;
class Train3DTexture;

/// Asks for the mesh of an engine or a passenger car.
struct Train3DRequest {
    /// The keys of the texture, the mesh and the geometry.
    std::string skinID;
    std::string trainID;
    std::string mainID;
    std::string texPath;
    std::string norPath;
    std::string filePath;
    /// The mesh faces backwards.
    bool reversed = false;
    /// Gets the mesh.
    Ref<Object3D> cont;
    /// Gets the mesh's length.
    Callback<double> sizeCallback;
};

/// Loads each engine model and each skin's textures once, and builds a mesh of them for every train that asks.
class Train3DCtrl final : public Object {
public:
    Train3DCtrl();

    /// Answers at once when everything is loaded, else on a later turn.
    void createTrain3D(const Train3DRequest& request);
    /// Frees the mesh under that key or drops its request, and the geometry too unless another mesh needs it.
    void removeTrainByID(const std::string& trainID);

    void dispose() override;

private:
    void answerWaitingTrains();
    bool answer(const Train3DRequest& request);
    bool isModelNeeded(const std::string& mainID) const;

    Ref<ObjectPool<Train3DGeometry, Train3DRequest>> mGeomPool;
    Ref<ObjectPool<Train3DTexture, Train3DRequest>> mTexturePool;
    std::map<std::string, Ref<Train3D>> mTrainPool;
    std::vector<Train3DRequest> mWaitingTrains;
};
