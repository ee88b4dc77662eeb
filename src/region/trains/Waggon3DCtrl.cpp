/*
 * Makes waggons through an object pool that groups them by train, so that a train's waggons can be
 * disposed together.
 */
#include "region/trains/Waggon3DCtrl.h"

#include "region/trains/Waggon3D.h"

namespace {

class Waggon3DFactory final : public IPoolObjectFactory<Waggon3D, int> {
public:
    Ref<Waggon3D> createObject(const std::string& id, const int& type) override {
        const auto waggon = make<Waggon3D>(type);
        // The id "123_5_0" gives the pool ID "123", the train ID by which `removeWaggonsByTrainID`
        // finds its waggons.
        waggon->setPoolID(id.substr(0, id.find('_')));
        return waggon;
    }
};

} // namespace

Waggon3DCtrl::Waggon3DCtrl() : mObjectPool(make<ObjectPool<Waggon3D, int>>(make<Waggon3DFactory>())) {}

Ref<Waggon3D> Waggon3DCtrl::createWaggon3D(const std::string& id, int type) {
    return mObjectPool->createObject(id, type);
}

void Waggon3DCtrl::removeWaggonsByTrainID(const std::string& trainID) {
    mObjectPool->disposeByID(trainID);
}

void Waggon3DCtrl::dispose() {
    mObjectPool->dispose();
    Object::dispose();
}
