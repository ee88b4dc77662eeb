#pragma once

#include "platform/loop/EventDispatcher.h"
#include "system/interfaces/IServerCaller.h"

/// Base of managers, screens, UI elements and requests. Whatever an object starts through it (listeners, delayed
/// calls, server calls, registered children) ends when the object is disposed.
class RootObject : public EventDispatcher, public IServerCaller {
public:
    /// Dispatched on the object as the last step of its disposal, with the object as parameter.
    static constexpr const char* DESTROY_EVENT = "DestroyEvent";

    RootObject();
    ~RootObject() override;

    /// Overrides call this last.
    void dispose() override;

    /// Disposes an object, if any, and gives null: `mDialog = kill(mDialog);`
    static std::nullptr_t kill(const ObjectRef& object);
    /// Disposes every object of a list or map of references, and empties it.
    template <class Container> static void killArray(Container& objects) {
        for (const auto& entry : std::exchange(objects, {})) {
            if constexpr (requires { entry.second; })
                kill(entry.second);
            else
                kill(entry);
        }
    }

    /// Short for `Locale::translate`.
    static std::string translate(std::string_view key, const ValueList& params = {});

    int getRootObjectID() const { return mObjectID; }

    /// Listens to `target` until released or disposed. The same three again replace the earlier registration.
    void registerEventListener(const Ref<EventDispatcher>& target, std::string_view event, const Listener& callBack,
                               int priority = 0);
    void releaseEventListener(const Ref<EventDispatcher>& target, std::string_view event, const Listener& callBack);
    /// Releases everything that this object registered on `target`.
    void releaseEventListeners(const Ref<EventDispatcher>& target);
    /// Stops tracking the listeners on `target` and leaves them in place.
    void releaseEventlistenerFromDataDic(const Ref<EventDispatcher>& target);
    int eventListenerCount() const;
    static int overallEventListenerCount() { return sOverallEventListenerCount; }

    /// Owns `ctrl` and disposes it with this object: `mTabs = registerChild(make<TabGroup>());`
    template <class T> Ref<T> registerChild(Ref<T> ctrl) {
        adopt(ctrl.get());
        return ctrl;
    }
    /// Lets go of a registered child without disposing it.
    void release(const Ref<RootObject>& ctrl);
    void releaseFromParent();

    /// Calls back on the first frame after `delayMs`, or at once when the delay is not positive.
    void delayCall(int delayMs, const Callback<>& callback);
    void delayCall(int delayMs, const Callback<const Value&>& callback, const Value& data);
    /// Cancels all delayed calls of this object.
    void releaseDelayCall();

    /// Dropped while calls are deactivated, when on the black list, or when an identical call is under way.
    Ref<Request> serverCall(std::string_view interfaceName, std::string_view functionName,
                            const ValueList& parameters = {}, const ServerCallback& cbSuccess = {},
                            const ServerCallback& cbFail = {}, const Value& additionalData = {},
                            bool showClock = false) override;
    /// The failure callback of a call that names none: a debug line, and nothing for the player.
    void onStdFailed(const DataObject& data);

    static void setServerCallDeactivated(bool deactivate);
    /// The intercepter gets the calls in place of the queue. The caller keeps it alive, and clears it with null.
    static void setServerCallIntercepter(IServerCaller* intercepter);
    static bool isServerCallOnBlackList(std::string_view interfaceName, std::string_view functionName);
    static void addServerCallToBlackList(std::string_view interfaceName, std::string_view functionName);
    static void removeServerCallFromBlackList(std::string_view interfaceName, std::string_view functionName);
    static void clearServerCallBlackList();

    /// The bits mean what the subclass says.
    void setFlags(std::uint32_t flags) { mFlag = flags; }
    void setFlag(std::uint32_t flag, bool value = true) { mFlag = value ? mFlag | flag : mFlag & ~flag; }
    bool getFlag(std::uint32_t flag) const { return (mFlag & flag) != 0; }

protected:
    void onStdSuccess(const DataObject&) {}

private:
    struct EventListenerData;

    void adopt(RootObject* ctrl);
    template <class Predicate> void forgetListeners(Predicate shouldForget);

    static inline int sObjectCount = 0;
    static inline int sOverallEventListenerCount = 0;

    int mObjectID;
    std::uint32_t mFlag = 0;
    Weak<RootObject> mRegisterParent;
    std::vector<Ref<RootObject>> mRootObjects;
    std::vector<EventListenerData> mEventListenerData;
};
