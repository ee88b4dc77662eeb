#pragma once

#include "base/Value.h"
#include "manager/objectPool/IPoolObject.h"

#include <map>
#include <stdexcept>

/// Makes the missing objects of an `ObjectPool`. The pool gives them their id; the factory sets their `poolID`.
template <class T, class Data = Value> class IPoolObjectFactory : public Object {
public:
    virtual Ref<T> createObject(const std::string& id, const Data& data) = 0;
};

/// Owns objects by id: each is made on first request, handed out again afterwards, and disposed as it leaves.
/// `T` is an `Object` and an `IPoolObject`; `Data` is what the factory makes one from.
template <class T, class Data = Value> class ObjectPool final : public Object {
public:
    using Factory = IPoolObjectFactory<T, Data>;
    using Objects = std::map<std::string, Ref<T>>;

    explicit ObjectPool(Ref<Factory> factory = {}) : mFactory(std::move(factory)) {}

    const Ref<Factory>& factory() const { return mFactory; }
    void setFactory(Ref<Factory> factory) { mFactory = std::move(factory); }

    const Objects& getAllObjects() const { return mPool; }

    /// Null when there is none.
    Ref<T> getObject(const std::string& id) const {
        const auto found = mPool.find(id);
        return found == mPool.end() ? nullptr : found->second;
    }

    /// The object of that id, made from `data` if it is missing. Throws when that takes a factory and there is none.
    Ref<T> createObject(const std::string& id, const Data& data = {}) {
        if (const Ref<T> existing = getObject(id))
            return existing;
        if (!mFactory)
            throw std::logic_error("No IPoolObjectFactory found!");
        const Ref<T> created = mFactory->createObject(id, data);
        created->setId(id);
        return mPool[id] = created;
    }

    /// Tags compare loosely: the number 110100 matches "110100".
    Ref<T> getObjectByTag(const Value& tag) const {
        for (const auto& [id, object] : mPool) {
            if (tag.looseEquals(object->poolID()))
                return object;
        }
        return nullptr;
    }

    void removeObject(Ref<T> object) {
        mPool.erase(object->id());
        object->dispose();
    }

    void disposeByID(const Value& tag) {
        removeIf([&](const T& object) { return tag.looseEquals(object.poolID()); });
    }

    void removeAllObjects() {
        removeIf([](const T&) { return true; });
    }

    void dispose() override {
        mFactory = nullptr;
        removeAllObjects();
        Object::dispose();
    }

private:
    template <class Predicate> void removeIf(Predicate shouldRemove) {
        for (const auto& [id, object] : Objects(mPool)) {
            if (shouldRemove(*object) && mPool.erase(id) > 0)
                object->dispose();
        }
    }

    Objects mPool;
    Ref<Factory> mFactory;
};
