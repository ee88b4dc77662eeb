/*
 * Asks the expansion service for the archive's status and steers the download when neither archive
 * is present. The status report leads to one of three hooks, and the default onFileNotFound starts
 * a download whose state events lead to further hooks. A completed download goes back to
 * initStatus, so success is announced by the same status hooks.
 */
#include "system/mobile/FXAndroidExpansionHandler.h"

#include "base/Log.h"
#include "platform/services/ExpansionFileService.h"

FXAndroidExpansionHandler::FXAndroidExpansionHandler(std::string versionCode) : mVersionCode(std::move(versionCode)) {}

std::optional<std::string> FXAndroidExpansionHandler::getFile(std::string_view path, bool inMain) const {
    return ExpansionFileService::instance()->fileUrl(path, inMain);
}

std::string FXAndroidExpansionHandler::getRootPath(bool fromPatch) const {
    // The service asks for the main archive, the reverse of this parameter, hence the negation.
    return "file:///" + ExpansionFileService::instance()->rootFolder(!fromPatch) + "/";
}

void FXAndroidExpansionHandler::initStatus() {
    const auto service = ExpansionFileService::instance();
    // Registered before the request, so that even an immediate report is heard.
    registerEventListener(service, ExpansionFileService::STATUS, {this, &FXAndroidExpansionHandler::onStatus});
    service->requestStatus(Value(mVersionCode).toInt());
}

void FXAndroidExpansionHandler::onStatus(Event& report) {
    const Value& status = report.getParam();
    logDebug("Status: {} main: {} patch: {}", status["status"].toString(), status["main"].toBool(),
             status["patch"].toBool());
    // The main archive takes precedence: with both present, only its hook runs.
    if (status["main"])
        onMainExpansionLoaded();
    else if (status["patch"])
        onPatchExpansionLoaded();
    else
        onFileNotFound();
}

void FXAndroidExpansionHandler::onFileNotFound() {
    const auto service = ExpansionFileService::instance();
    // Both listeners must be in place before the download starts, or early events would be lost.
    registerEventListener(service, ExpansionFileService::PROGRESS,
                          {this, &FXAndroidExpansionHandler::onDownloadProgress});
    registerEventListener(service, ExpansionFileService::STATE, {this, &FXAndroidExpansionHandler::onDownloadState});
    service->startDownload();
}

void FXAndroidExpansionHandler::onDownloadState(Event& report) {
    const std::string state = report.getParam()["state"].toString();
    if (state == ExpansionFileService::COMPLETED) {
        // Lets go of the service first, because initStatus registers for the status again and each
        // later report would otherwise arrive twice.
        releaseEventListeners(ExpansionFileService::instance());
        initStatus();
    } else if (state == ExpansionFileService::FAILED) {
        // States not named in this chain are ignored.
        onFailed();
    } else if (state == ExpansionFileService::FAILED_INTERNET) {
        onFailedNoInternet();
    } else if (state == ExpansionFileService::PAUSED) {
        onPaused();
    }
}

void FXAndroidExpansionHandler::onPaused() {
    // An override that does not call this has to resume the download itself.
    ExpansionFileService::instance()->resumeDownload();
}
