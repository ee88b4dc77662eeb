#pragma once

#include "system/basic/RootObject.h"

/// A server call during which the HUD's spinner shows on the active feature screen. It keeps one pair of callbacks: a
/// request made while another is under way gets both answers.
class ScreenLoader final : public RootObject {
public:
    void screenLoaderRequest(std::string_view interfaceName, std::string_view functionName, const ValueList& parameters,
                             const ServerCallback& cbSuccess = {}, const ServerCallback& cbFail = {},
                             const Value& additionalData = {});

    void dispose() override;

private:
    void onSuccess(const DataObject& answer);
    void onFail(const DataObject& answer);

    ServerCallback mCbSuccess;
    ServerCallback mCbFail;
};
