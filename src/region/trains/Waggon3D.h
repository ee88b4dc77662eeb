#pragma once

#include "manager/objectPool/IPoolObject.h"
#include "platform/scene/Object3D.h"

class Mesh3D;

/// A freight waggon in the scene: a body, and a load in the colour of its good.
class Waggon3D final : public Object3D, public IPoolObject {
public:
    /// `type` is the good.
    explicit Waggon3D(int type);
    void dispose() override;

    int type() const { return mType; }
    void showLoad(bool show);

private:
    Ref<Mesh3D> addPart(int slot);

    int mType;
    Ref<Mesh3D> mWaggonMesh;
    Ref<Mesh3D> mLoadMesh;
};
