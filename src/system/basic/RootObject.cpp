/*
 * Gives objects a shared lifetime: whatever one has registered, delayed, asked of the server or
 * adopted is let go when it is disposed. Listener records are kept beside the real registrations,
 * so that they can be undone without the caller's help, and a static count follows the records of
 * all objects. Delayed calls go to one shared queue, which finds them again by their owner. Server
 * calls pass a common gate before they reach the network queue or an intercepter put in its place.
 */
#include "system/basic/RootObject.h"

#include "base/Log.h"
#include "system/basic/DelayQueue.h"
#include "system/basic/ServerCallGate.h"
#include "system/lang/Locale.h"
#include "system/network/ServerInterface.h"

#include <algorithm>
namespace {

// Adding, removing and testing all build their entry here, so a call is blocked only on the exact
// pair: "shop" and "buy" give "shop::buy".
std::string blackListEntry(std::string_view interfaceName, std::string_view functionName) {
    return fmt::format("{}::{}", interfaceName, functionName);
}

} // namespace

struct RootObject::EventListenerData {
    bool isOn(const Ref<EventDispatcher>& dispatcher) const { return target.object() == dispatcher.object(); }

    bool match(const Ref<EventDispatcher>& dispatcher, std::string_view type, const Listener& listener) const {
        return isOn(dispatcher) && event == type && callBack == listener;
    }

    void removeListener() const {
        if (target)
            target->removeEventListener(event, callBack);
    }

    // Weak, so a record does not keep its target alive; `removeListener` therefore checks that the
    // target is still there.
    Weak<EventDispatcher> target;
    std::string event;
    Listener callBack;
};

RootObject::RootObject() : mObjectID(++sObjectCount) {}

RootObject::~RootObject() {
    // Takes off only the records still held. After `dispose` there are none left, so nothing is
    // subtracted twice.
    sOverallEventListenerCount -= eventListenerCount();
}

void RootObject::dispose() {
    if (isDisposed())
        return;
    EventDispatcher::dispose();
    releaseDelayCall();
    if (const Ref<ServerInterface> queue = ServerInterface::existing())
        queue->closeRootObject(*this);
    // The predicate unhooks each listener from its target and then accepts the record, so one pass
    // clears both sides.
    forgetListeners([](const EventListenerData& data) {
        data.removeListener();
        return true;
    });
    // Needs `mRegisterParent`, so it runs before that is cleared. The parent then no longer lists
    // an object that is disposed.
    releaseFromParent();
    mRegisterParent = nullptr;
    killArray(mRootObjects);
    if (hasEventListener(DESTROY_EVENT))
        dispatchEvent(DESTROY_EVENT, static_cast<Object*>(this));
}

// Does nothing for null or an object already disposed. The null it returns lets a caller dispose
// an object and clear its reference in one assignment.
std::nullptr_t RootObject::kill(const ObjectRef& object) {
    if (object && !object.object()->isDisposed())
        object.object()->dispose();
    return nullptr;
}

std::string RootObject::translate(std::string_view key, const ValueList& params) {
    return Locale::translate(key, params);
}

// Records are erased only through here, which keeps the static count in step with the list.
template <class Predicate> void RootObject::forgetListeners(Predicate shouldForget) {
    sOverallEventListenerCount -= static_cast<int>(std::erase_if(mEventListenerData, shouldForget));
}

void RootObject::registerEventListener(const Ref<EventDispatcher>& target, std::string_view event,
                                       const Listener& callBack, int priority) {
    if (!target || isDisposed())
        return;
    // Records of freed targets go too, or a long-lived listener would pile them up.
    forgetListeners([&](const EventListenerData& data) { return !data.target || data.match(target, event, callBack); });
    target->addEventListener(event, callBack, priority);
    // Registering the same target, event and callback again leaves one record: the matching one
    // was dropped above, so the count goes down by one and up by one.
    mEventListenerData.push_back({target, std::string(event), callBack});
    ++sOverallEventListenerCount;
}

void RootObject::releaseEventListener(const Ref<EventDispatcher>& target, std::string_view event,
                                      const Listener& callBack) {
    forgetListeners([&](const EventListenerData& data) {
        const bool matches = data.match(target, event, callBack);
        if (matches)
            data.removeListener();
        return matches;
    });
}

void RootObject::releaseEventListeners(const Ref<EventDispatcher>& target) {
    // Unhooks first and erases afterwards, because the records hold the event and callback that
    // the removal needs.
    for (const EventListenerData& data : mEventListenerData) {
        if (data.isOn(target))
            data.removeListener();
    }
    releaseEventlistenerFromDataDic(target);
}

// Drops the records alone; the listeners stay registered on the target unless they were removed
// before.
void RootObject::releaseEventlistenerFromDataDic(const Ref<EventDispatcher>& target) {
    forgetListeners([&](const EventListenerData& data) { return data.isOn(target); });
}

int RootObject::eventListenerCount() const {
    return static_cast<int>(mEventListenerData.size());
}

void RootObject::adopt(RootObject* ctrl) {
    if (!ctrl || isDisposed())
        return;
    // Adopting the same object twice leaves a single entry.
    if (std::find(mRootObjects.begin(), mRootObjects.end(), ctrl) == mRootObjects.end())
        mRootObjects.emplace_back(ctrl);
    ctrl->mRegisterParent = this;
}

void RootObject::release(const Ref<RootObject>& ctrl) {
    // The copy matters when `ctrl` refers to an element of this very list: erasing shifts the
    // elements and would change the value being compared.
    std::erase(mRootObjects, Ref<RootObject>(ctrl));
}

void RootObject::releaseFromParent() {
    if (mRegisterParent)
        mRegisterParent->release(this);
}

// A delay of zero or less runs the callback before this returns, even on a disposed object. A
// positive one is dropped once the object is disposed, since `dispose` has already cleared its
// queued calls.
void RootObject::delayCall(int delayMs, const Callback<>& callback) {
    if (delayMs <= 0)
        callback();
    else if (!isDisposed())
        Singleton<DelayQueue>::instance()->add(this, delayMs, callback);
}

void RootObject::delayCall(int delayMs, const Callback<const Value&>& callback, const Value& data) {
    // Binds the data into a callback without parameters, so the rules for the delay above hold
    // here too.
    delayCall(delayMs, {this, [call = PendingCallback<const Value&>(callback), data] { call(data); }});
}

void RootObject::releaseDelayCall() {
    if (const Ref<DelayQueue> queue = Singleton<DelayQueue>::existing())
        queue->cleanByInstance(this);
}

Ref<Request> RootObject::serverCall(std::string_view interfaceName, std::string_view functionName,
                                    const ValueList& parameters, const ServerCallback& cbSuccess,
                                    const ServerCallback& cbFail, const Value& additionalData, bool showClock) {
    const Ref<ServerCallGate> gate = ServerCallGate::instance();
    // Being in the background holds calls back, except while the game is loading.
    const bool isHeldBack = gate->isInBackground && !gate->isLoadingGame;
    if (gate->isDeactivated || isHeldBack || isServerCallOnBlackList(interfaceName, functionName))
        return nullptr;
    // An intercepter gets the call ahead of the queue's own check, with the callbacks as given:
    // the standard handlers below are not filled in for it.
    if (gate->intercepter) {
        return gate->intercepter->serverCall(interfaceName, functionName, parameters, cbSuccess, cbFail, additionalData,
                                             showClock);
    }
    const Ref<ServerInterface> queue = ServerInterface::getInstance();
    // A refused call returns null like a blocked one, and neither callback is run from here, so
    // callers must expect a null request.
    if (!queue->checkServerCalls(interfaceName, functionName, parameters))
        return nullptr;
    return queue->callFromRootObject(*this, interfaceName, functionName, parameters,
                                     cbSuccess ? cbSuccess : ServerCallback(this, &RootObject::onStdSuccess),
                                     cbFail ? cbFail : ServerCallback(this, &RootObject::onStdFailed), additionalData,
                                     showClock);
}

void RootObject::onStdFailed(const DataObject& data) {
    logDebug("server call failed with error code {} {}", data.error_code, data.value["error_description"].toString());
}

void RootObject::setServerCallDeactivated(bool deactivate) {
    ServerCallGate::instance()->isDeactivated = deactivate;
}

void RootObject::setServerCallIntercepter(IServerCaller* intercepter) {
    ServerCallGate::instance()->intercepter = intercepter;
}

bool RootObject::isServerCallOnBlackList(std::string_view interfaceName, std::string_view functionName) {
    return ServerCallGate::instance()->blackList.contains(blackListEntry(interfaceName, functionName));
}

void RootObject::addServerCallToBlackList(std::string_view interfaceName, std::string_view functionName) {
    ServerCallGate::instance()->blackList.insert(blackListEntry(interfaceName, functionName));
}

void RootObject::removeServerCallFromBlackList(std::string_view interfaceName, std::string_view functionName) {
    ServerCallGate::instance()->blackList.erase(blackListEntry(interfaceName, functionName));
}

void RootObject::clearServerCallBlackList() {
    ServerCallGate::instance()->blackList.clear();
}
