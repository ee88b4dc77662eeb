/*
 * Gives each XML-RPC call its own request object, registers that as a child of the singleton and
 * loads it at once, so calls share no state here and need no order.
 */
#include "system/network/XMLRPCServerInterface.h"

#include "system/network/XMLRPCRequest.h"

Ref<XMLRPCServerInterface> XMLRPCServerInterface::getInstance() {
    return Singleton<XMLRPCServerInterface>::instance();
}

void XMLRPCServerInterface::call(std::string_view requestURL, std::string_view methodName, const ValueList& parameters,
                                 const XMLRPCSuccessCallback& successCB, const XMLRPCFailCallback& failCB,
                                 std::string_view credentials) {
    registerChild(make<XMLRPCRequest>(methodName, parameters, successCB, failCB, credentials))->load(requestURL);
}
