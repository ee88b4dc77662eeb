#pragma once

#include "base/Object.h"

#include <cstddef>
#include <utility>

namespace detail {
template <class To> void acceptPointer(To*);
/// Unlike the standard trait, a "no" for a class that is only declared so far is not remembered.
template <class From, class To> using IfPointerConverts = decltype(acceptPointer<To>(std::declval<From*>()));
} // namespace detail

/// An owning reference to an `Object`. Holding, copying and testing one needs only a forward declaration of `T`.
template <class T> class Ref : public ObjectRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ObjectRef(object) {}
    template <class U, class = detail::IfPointerConverts<U, T>> Ref(const Ref<U>& other) : ObjectRef(other) {}

    /// For a container that knows, by other means, that the object is a `T`.
    static Ref known(const ObjectRef& object) {
        Ref typed;
        static_cast<ObjectRef&>(typed) = object;
        return typed;
    }

    T* get() const { return static_cast<T*>(object()); }
    /// Throws when null.
    T* operator->() const { return static_cast<T*>(checked()); }
    T& operator*() const { return *static_cast<T*>(checked()); }

    /// Null when the object is not a `U`. For an interface that is no `Object`, use `dynamic_cast` on `get()`.
    template <class U> Ref<U> as() const { return dynamic_cast<U*>(object()); }

    bool operator==(std::nullptr_t) const { return !object(); }
    bool operator==(const Object* other) const { return object() == other; }
    template <class U> bool operator==(const Ref<U>& other) const { return object() == other.object(); }
};

/// A back pointer: it does not keep its object alive.
template <class T> class Weak : public WeakObjectRef {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : WeakObjectRef(object) {}
    template <class U, class = detail::IfPointerConverts<U, T>>
    Weak(const Ref<U>& other) : WeakObjectRef(other.object()) {}

    T* get() const { return static_cast<T*>(object()); }
    Ref<T> lock() const { return get(); }
    /// Throws when the object is gone.
    Ref<T> operator->() const { return get(); }
};

template <class T, class... Args> Ref<T> make(Args&&... args) {
    Ref<T> created = new T(std::forward<Args>(args)...);
    created.object()->onCreate();
    return created;
}
