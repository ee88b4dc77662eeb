#pragma once

#include "base/PendingCallback.h"
#include "system/network/XMLRPCServerInterface.h"

struct HttpResponse;

/// One XML-RPC call in flight. It disposes itself when it has an outcome. Its log lines never hold the documents,
/// which carry passwords and tokens.
class XMLRPCRequest final : public RootObject {
public:
    XMLRPCRequest(std::string_view methodName, ValueList parameters, const XMLRPCSuccessCallback& successCB,
                  const XMLRPCFailCallback& failCB, std::string_view credentials);

    void load(std::string_view requestURL);
    void dispose() override;

private:
    void onResponse(const HttpResponse& response);
    void onAnswer(const std::string& body);

    std::string mMethodName;
    ValueList mParameters;
    PendingCallback<const Value&> mSuccessCB;
    PendingCallback<int, const std::string&> mFailCB;
    std::string mCredentials;
};
