#pragma once

#include "system/basic/BasicSingleton.h"

/// Gets the list of the answer's parameters; the result is item 0.
using XMLRPCSuccessCallback = Callback<const Value&>;
/// Gets a fault's code and string, or a transport failure's number and text.
using XMLRPCFailCallback = Callback<int, const std::string&>;

/// The way to the lobby and the payment-receipt service. Calls are independent: no queue, no retry.
class XMLRPCServerInterface final : public BasicSingleton {
public:
    /// The failure code of an answer that cannot be decoded.
    static constexpr int UNREADABLE_ANSWER = -32700;
    /// Transport failures have numbers from here on, so that they are not taken for a service's own fault codes.
    static constexpr int TRANSPORT_ERROR_BASE = 2000;

    static Ref<XMLRPCServerInterface> getInstance();

    /// Ends in exactly one of the callbacks. `credentials` is the Base64 text for HTTP Basic authorization.
    void call(std::string_view requestURL, std::string_view methodName, const ValueList& parameters = {},
              const XMLRPCSuccessCallback& successCB = {}, const XMLRPCFailCallback& failCB = {},
              std::string_view credentials = {});
};
