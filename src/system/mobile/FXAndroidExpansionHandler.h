#pragma once

#include "system/tools/initializer/LeafInit.h"

#include <optional>
#include <string>

class ExpansionFileService;

/// Secures the expansion archive: asks whether it is there, and downloads it when it is not. A subclass calls
/// `initStatus` and reacts in the hooks.
class FXAndroidExpansionHandler : public LeafInit {
public:
    explicit FXAndroidExpansionHandler(std::string versionCode);

    /// A file or folder of the main archive, or of the patch archive. Nothing when it has none.
    std::optional<std::string> getFile(std::string_view path, bool inMain = true) const;
    /// A file is known by its URL, so this is the same.
    std::optional<std::string> getFileUrl(std::string_view path, bool inMain = true) const {
        return getFile(path, inMain);
    }
    std::string getRootPath(bool fromPatch = false) const;

protected:
    void initStatus();

    virtual void onMainExpansionLoaded() {}
    /// Only the patch archive is there.
    virtual void onPatchExpansionLoaded() {}
    /// Starts the download.
    virtual void onFileNotFound();
    virtual void onDownloadState(Event& report);
    virtual void onDownloadProgress(Event& /*report*/) {}
    virtual void onFailed() {}
    virtual void onFailedNoInternet() {}
    /// Resumes the download.
    virtual void onPaused();

private:
    void onStatus(Event& report);

    std::string mVersionCode;
};
