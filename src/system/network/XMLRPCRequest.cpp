/*
 * Posts one XML-RPC call and turns its outcome into a success or failure callback. `load`
 * serializes the method and parameters and sends them; `onResponse` passes a good HTTP reply to
 * `onAnswer` and reports a transport failure itself. The request then disposes itself, so an
 * object serves for a single call.
 */
#include "system/network/XMLRPCRequest.h"

#include "platform/loop/FaultBarrier.h"
#include "platform/net/HttpClient.h"
#include "system/network/XMLRPCUtils.h"

XMLRPCRequest::XMLRPCRequest(std::string_view methodName, ValueList parameters, const XMLRPCSuccessCallback& successCB,
                             const XMLRPCFailCallback& failCB, std::string_view credentials)
    : mMethodName(methodName), mParameters(std::move(parameters)), mSuccessCB(successCB), mFailCB(failCB),
      mCredentials(credentials) {}

void XMLRPCRequest::load(std::string_view requestURL) {
    HttpRequest request{.method = HttpRequest::Method::POST,
                        .url = std::string(requestURL),
                        .body = XMLRPCUtils::serializeMethodCall(mMethodName, mParameters),
                        .sendAtMostOnce = true};
    if (!mCredentials.empty())
        request.headers.push_back({"Authorization", "Basic " + mCredentials});
    request.headers.push_back({"Content-Type", "text/xml"});
    request.headers.push_back({"Accept", "text/xml"});
    HttpClient::instance()->send(request, {this, &XMLRPCRequest::onResponse});
    logDebug("Request: {}", requestURL);
}

// Dropping the callbacks and parameters here means a finished request no longer holds on to what
// its caller passed in.
void XMLRPCRequest::dispose() {
    mParameters.clear();
    mSuccessCB = nullptr;
    mFailCB = nullptr;
    RootObject::dispose();
}

void XMLRPCRequest::onResponse(const HttpResponse& response) {
    // The early return leaves only the lambda, so `dispose` below is reached after an answer as
    // well as after a transport failure.
    runGuarded(mMethodName, [&] {
        if (response.ok()) {
            onAnswer(response.body);
            return;
        }
        // Error number 7, for instance, reaches the caller as 2007.
        const int code = XMLRPCServerInterface::TRANSPORT_ERROR_BASE + response.errorNumber;
        logDebug("onIOError {} -> {}", code, response.errorText);
        mFailCB(code, response.errorText);
    });
    dispose();
}

void XMLRPCRequest::onAnswer(const std::string& body) {
    Value parameters;
    Value fault;
    // Both parts are decoded before a result is reported, so a malformed fault cannot follow a
    // success callback. The callbacks for a decoded answer run outside the `try`, so an
    // `XMLRPCError` thrown by one is not reported as an unreadable answer.
    try {
        parameters = XMLRPCUtils::deserializeMethodResponseParameters(body);
        fault = XMLRPCUtils::deserializeMethodResponseFault(body);
    } catch (const XMLRPCError& error) {
        logWarning("unreadable answer to {}: {}", mMethodName, error.what());
        mFailCB(XMLRPCServerInterface::UNREADABLE_ANSWER, error.what());
        return;
    }
    if (fault.isNone()) {
        mSuccessCB(parameters);
        return;
    }
    const int code = fault["faultCode"].toInt();
    const std::string message = fault["faultString"].toString();
    logDebug("Response fault:\n{:-<27}\n{} -> {}", "", code, message);
    mFailCB(code, message);
}
