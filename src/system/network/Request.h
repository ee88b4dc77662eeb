#pragma once

#include "base/PendingCallback.h"
#include "system/basic/RootObject.h"

class HttpTransfer;
struct HttpRequest;
struct HttpResponse;

/// One call of a game-server function: it posts the JSON body, tries again after connection failures, and turns the
/// answer into a callback or an event on the `ServerInterface`, which alone makes, starts and releases requests.
/// Unless released first, a request ends in exactly one callback: success for a proper reply, else failure.
class Request final : public RootObject {
public:
    static constexpr int MAX_TRIES = 5;
    static constexpr int RETRY_DELAY_MS = 2000;

    struct Call {
        std::string interfaceName;
        std::string functionName;
        ValueList parameters;
        PendingCallback<const DataObject&> cbSuccess;
        PendingCallback<const DataObject&> cbFail;
        Value additionalData;
        bool showClock = true;
        /// Whether a connection failure is followed by another try. Even then only a function that reads, or a call
        /// that never reached the server, is sent again: another would be carried out twice if only its reply was lost.
        /// For the same reason a change never goes out on a kept-alive connection, which may turn out dead.
        bool repeatCall = true;
        /// Whether the queue holds back the first send.
        bool delayedCall = false;
    };

    Request(int id, Call call);

    /// Gets the "Infos" of every successful answer, before the caller's own callback.
    static void setInfoObjectCallback(const Callback<const Value&>& func);
    /// Gets the interface and function name of every successful call.
    static void setStaticSuccessCallback(const Callback<const std::string&, const std::string&>& func);

    void load();
    void dispose() override;

    int getID() const { return mID; }
    const std::string& getInterface() const { return mCall.interfaceName; }
    const std::string& getFunction() const { return mCall.functionName; }
    const ValueList& getParams() const { return mCall.parameters; }
    const Value& getAdditionalData() const { return mCall.additionalData; }
    bool isDelayedCall() const { return mCall.delayedCall; }
    bool wasSent() const { return mWasSent; }

    /// The whole parsed answer.
    const Value& getData() const { return mData; }
    const Value& getInfo() const { return mInfoObject; }
    int getSize() const { return mSize; }
    std::int64_t getSendTime() const { return mSendStartTime; }
    int getResponseTime() const { return mResponseTime; }
    std::int64_t getCallTime() const { return mCallTime; }

private:
    HttpRequest buildHttpRequest() const;
    void onResponse(const HttpResponse& response);
    void onAnswer(const std::string& text);
    void onNoReply(const std::string& text);
    void onCriticalError();
    void onServerException();
    void onSuccess();
    void onConnectionFailure(const HttpResponse& response);
    bool onlyReads() const;
    bool mayTryAgain(const HttpResponse& response) const;
    void report(const ServerCallback& callback, int errorCode);

    int mID;
    Call mCall;
    Ref<HttpTransfer> mLoader;
    Value mData;
    Value mInfoObject;
    bool mWasSent = false;
    int mIOCount = 0;
    int mSize = 0;
    int mResponseTime = 0;
    std::int64_t mSendStartTime = 0;
    std::int64_t mCallTime = 0;
};
