/*
 * Lets callers wait for a record that is loaded elsewhere. A valid card serves them at once;
 * otherwise they are queued until handleData runs. After loadFailed, requests and callbacks stay
 * queued for the next attempt, and only the failure callbacks are used up.
 */
#include "manager/vcard/AbstractVCard.h"

#include "base/Clock.h"
#include "manager/vcard/AbstractVCardRequest.h"
#include "platform/loop/FaultBarrier.h"

void AbstractVCard::addContainer(const Ref<AbstractVCardRequest>& request) {
    if (isValid()) {
        request->handle(*this);
        return;
    }
    // Clears out requests disposed while waiting, so that they do not pile up on a card that stays
    // unloaded.
    std::erase_if(mRequests, [](const Ref<AbstractVCardRequest>& waiting) { return waiting->isDisposed(); });
    mRequests.push_back(request);
}

void AbstractVCard::addCallback(const Callback<AbstractVCard&>& callback) {
    if (isValid())
        callback(*this);
    else
        mCallbacks.push_back(callback);
}

void AbstractVCard::handleData() {
    mFailureCallbacks.clear();
    // Whoever is served may ask for this card again, so the lists are taken out first.
    if (mDataLoaded) {
        for (const Ref<AbstractVCardRequest>& request : std::exchange(mRequests, {})) {
            if (!request->isDisposed())
                runGuarded("a card request", [&] { request->handle(*this); });
        }
    }
    // Unlike requests, callbacks run even while mDataLoaded is still false.
    for (const Callback<AbstractVCard&>& callback : std::exchange(mCallbacks, {}))
        runGuarded("a card callback", [&] { callback(*this); });
}

void AbstractVCard::loadFailed() {
    mLoading = false;
    for (const Callback<>& callback : std::exchange(mFailureCallbacks, {}))
        runGuarded("a card failure", [&] { callback(); });
}

void AbstractVCard::invalidate() {
    mLoading = false;
    mDataLoaded = false;
    mStatus = USER_STATUS_OFFLINE;
}

bool AbstractVCard::isExpired() const {
    // The limit is in milliseconds: 600000 is ten minutes.
    return nowMs() - mCreationTime > MAX_LIFESPAN;
}

bool AbstractVCard::isValid() {
    // The mark lets expiry invalidate just once. Without it, each query during a reload would
    // reset the loading flag until startLifespan runs.
    if (!mMarkedExpired && isExpired()) {
        mMarkedExpired = true;
        invalidate();
    }
    return mDataLoaded;
}

void AbstractVCard::startLifespan() {
    mCreationTime = nowMs();
    mMarkedExpired = false;
}

void AbstractVCard::dispose() {
    mRequests.clear();
    mCallbacks.clear();
    mFailureCallbacks.clear();
    mLoading = false;
    mDataLoaded = false;
    RootObject::dispose();
}
