#pragma once

#include "base/Ref.h"

#include <cstring>
#include <type_traits>

/// The part of `Callback` that does not depend on its arguments.
class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other);
    CallbackBase& operator=(const CallbackBase& other);
    ~CallbackBase();

    /// Whether a function was given at all.
    explicit operator bool() const { return mTarget != nullptr; }
    /// Whether calling would reach the function: there is one, and its owner is not disposed.
    bool isLive() const;
    /// A pending request, load or delayed call holds this to keep the owner alive.
    Ref<Object> owner() const;
    /// Same owner and member. A lambda equals only copies of its own callback.
    bool isSameAs(const CallbackBase& other) const;

protected:
    struct Target {
        virtual ~Target();

        WeakObjectRef owner;
        bool isOwned = false;
        bool isMember = false;
        unsigned char member[2 * sizeof(void*)] = {};
        int holders = 1;
    };

    CallbackBase(Object* owner, Target* target);

    Target* mTarget = nullptr;
};

/// A function that names its owner and falls silent once that owner is disposed:
/// `{this, &TrainBuy::onBought}` or `{this, [this, id](const DataObject& answer) { ... }}`.
///
/// The function may leave out all arguments. A member may take its single reference argument as a derived class
/// (a `TouchEvent&` for an `Event&`). Calling an empty callback does nothing.
template <class... Args> class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Class, class Result, class... Params>
    Callback(Owner* owner, Result (Class::*method)(Params...))
        : CallbackBase(owner, new Member<Class, Result, Params...>(owner, method)) {}

    template <class Function, class = std::enable_if_t<!std::is_member_pointer_v<Function>>>
    Callback(Object* owner, Function function) : CallbackBase(owner, new Lambda<Function>(std::move(function))) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    /// For tests and for code outside any object. Nothing silences it, so what it captures must outlive it.
    template <class Function> static Callback unowned(Function function) {
        return Callback(static_cast<Object*>(nullptr), std::move(function));
    }

    void operator()(Args... args) const {
        if (!isLive())
            return;
        const CallbackBase running = *this; // the function may overwrite this very callback
        static_cast<Invoker*>(mTarget)->invoke(static_cast<Args&&>(args)...);
    }

    bool operator==(const Callback& other) const { return isSameAs(other); }

private:
    struct Invoker : Target {
        virtual void invoke(Args... args) = 0;
    };

    template <class Class, class Result, class... Params> struct Member final : Invoker {
        Member(Class* self, Result (Class::*method)(Params...)) : self(self), method(method) {
            static_assert(sizeof method == sizeof this->member);
            std::memcpy(this->member, &method, sizeof method);
            this->isMember = true;
        }

        void invoke([[maybe_unused]] Args... args) override {
            if constexpr (sizeof...(Params) == 0)
                (self->*method)();
            else if constexpr (requires { (self->*method)(static_cast<Args&&>(args)...); })
                (self->*method)(static_cast<Args&&>(args)...);
            else
                (self->*method)(dynamic_cast<Params>(args)...);
        }

        Class* self;
        Result (Class::*method)(Params...);
    };

    template <class Function> struct Lambda final : Invoker {
        explicit Lambda(Function&& function) : function(static_cast<Function&&>(function)) {}

        void invoke([[maybe_unused]] Args... args) override {
            if constexpr (requires { function(); })
                function();
            else
                function(static_cast<Args&&>(args)...);
        }

        Function function;
    };
};
