#pragma once

#include "base/Callback.h"
#include "region/trains/VehicleFiles.h"

#include <map>
#include <optional>

class Mesh3D;
class Object3D;

/// Asks for the mesh of an engine or a passenger car.
struct Train3DRequest {
    /// The key of the mesh.
    std::string trainID;
    /// The key of the geometry and the textures: the model's name.
    std::string mainID;
    VehicleFiles files;
    /// The mesh faces backwards.
    bool reversed = false;
    /// Gets the mesh.
    Ref<Object3D> cont;
    /// Gets the mesh's length.
    Callback<double> sizeCallback;
};

/// Loads each model of an engine or passenger car once, and builds a mesh of it for every train that asks.
class Train3DCtrl final : public Object {
public:
    /// Answers at once when the model is loaded, else on a later turn, and never when its file cannot be read.
    void createTrain3D(const Train3DRequest& request);
    /// Frees the mesh under that key, or drops its request. The model stays for the next train.
    void removeTrainByID(const std::string& trainID);

    void dispose() override;

private:
    struct Model {
        Ref<Geometry3D> geometry;
        std::optional<VehicleTextures> textures;
        Ref<TextureMaterial> material;

        bool isFinished() const { return geometry && textures; }
    };

    void loadModel(const std::string& mainID, const VehicleFiles& files);
    void answerWaitingTrains();
    void answer(const Train3DRequest& request);

    std::map<std::string, Model> mModels;
    std::map<std::string, Ref<Mesh3D>> mTrainPool;
    std::vector<Train3DRequest> mWaitingTrains;
};
