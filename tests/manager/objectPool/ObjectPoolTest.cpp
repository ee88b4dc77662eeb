/*
 * Checks a keyed object pool with a minimal waggon type: a tag that is already known returns the
 * object made first, and objects that share the pool ID written by the factory are disposed
 * together as a group.
 */
#include "manager/objectPool/ObjectPool.h"

#include <gtest/gtest.h>

namespace {

struct PooledWaggon final : Object, IPoolObject {};

struct PooledWaggonFactory final : IPoolObjectFactory<PooledWaggon> {
    Ref<PooledWaggon> createObject(const std::string&, const Value& train) override {
        const auto waggon = make<PooledWaggon>();
        waggon->setPoolID(train.toString());
        return waggon;
    }
};

} // namespace

TEST(ObjectPool, MakesEachObjectOnceAndDisposesWholeGroups) {
    const auto pool = make<ObjectPool<PooledWaggon>>();
    EXPECT_THROW(pool->createObject("7_1"), std::logic_error);
    pool->setFactory(make<PooledWaggonFactory>());
    const auto first = pool->createObject("7_1", 7);
    const auto second = pool->createObject("7_2", 7);
    const auto other = pool->createObject("8_1", 8);
    // The known tag decides alone: the value 9 would lead to another pool ID, but the object of
    // group 7 comes back.
    EXPECT_TRUE(pool->createObject("7_1", 9) == first);

    pool->disposeByID(7);
    EXPECT_TRUE(first->isDisposed() && second->isDisposed());
    EXPECT_FALSE(pool->getObject("7_1"));
    EXPECT_TRUE(pool->getObjectByTag("8") == other);
    pool->removeAllObjects();
    EXPECT_TRUE(other->isDisposed());
    EXPECT_FALSE(pool->createObject("8_1") == other);
}
