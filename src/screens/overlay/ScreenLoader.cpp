/*
 * Sends a server call for a screen and shows the HUD's preloader while it runs. Either answer goes
 * to the caller's matching callback first, and then the preloader is removed.
 */
#include "screens/overlay/ScreenLoader.h"

#include "manager/core/Core.h"
#include "screens/overlay/AbstractGameOverlay.h"

namespace {

void showLoaderSpinner(bool show) {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // Without a HUD both branches are skipped, so a request works the same with no spinner.
    if (hud && show)
        hud->addPreloaderToActiveScreen();
    else if (hud)
        hud->removePreloaderFromActiveScreen();
}

} // namespace

void ScreenLoader::screenLoaderRequest(std::string_view interfaceName, std::string_view functionName,
                                       const ValueList& parameters, const ServerCallback& cbSuccess,
                                       const ServerCallback& cbFail, const Value& additionalData) {
    // Stored ahead of the call, so that both are in place however soon an answer comes.
    mCbSuccess = cbSuccess;
    mCbFail = cbFail;
    // A dropped call never answers, and would leave the spinner up.
    if (serverCall(interfaceName, functionName, parameters, {this, &ScreenLoader::onSuccess},
                   {this, &ScreenLoader::onFail}, additionalData))
        showLoaderSpinner(true);
}

void ScreenLoader::onSuccess(const DataObject& answer) {
    mCbSuccess(answer);
    showLoaderSpinner(false);
}

void ScreenLoader::onFail(const DataObject& answer) {
    mCbFail(answer);
    showLoaderSpinner(false);
}

void ScreenLoader::dispose() {
    // Lets go of the callers' callbacks before the base class is disposed of.
    mCbSuccess = {};
    mCbFail = {};
    RootObject::dispose();
}
