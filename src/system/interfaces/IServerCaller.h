#pragma once

#include "system/network/DataObject.h"

class Request;

/// Something that takes calls for the game server.
class IServerCaller {
public:
    /// `interfaceName` comes without the suffix: "Account". `additionalData` is handed back in the `DataObject`.
    /// Null means that the call was dropped, and that neither callback will run.
    virtual Ref<Request> serverCall(std::string_view interfaceName, std::string_view functionName,
                                    const ValueList& parameters = {}, const ServerCallback& cbSuccess = {},
                                    const ServerCallback& cbFail = {}, const Value& additionalData = {},
                                    bool showClock = false) = 0;

protected:
    ~IServerCaller() = default;
};
