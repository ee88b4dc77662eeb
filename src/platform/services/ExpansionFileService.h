#pragma once

#include "platform/loop/EventDispatcher.h"

#include <optional>
#include <string>

/// The store's service for the archive that holds the game's content. It answers with events, on a later turn.
///
/// On the desktop the main archive is the mounted `Archive`, built with the game, and there is no patch archive. As
/// there is nowhere to download from, a download fails unless the archive has turned up. A test installs a subclass.
class ExpansionFileService : public EventDispatcher {
public:
    /// A record of "status" (a text), "main" and "patch" (whether that archive is there).
    static constexpr const char* STATUS = "STATUS";
    /// A record with the download's "state", one of the four below.
    static constexpr const char* STATE = "STATE";
    /// A record of the texts "percent", "progress", "timeremaining" and "speed".
    static constexpr const char* PROGRESS = "PROGRESS";

    static constexpr const char* COMPLETED = "Completed";
    static constexpr const char* FAILED = "Failed";
    static constexpr const char* FAILED_INTERNET = "Failed_Internet";
    static constexpr const char* PAUSED = "Paused";

    static Ref<ExpansionFileService> instance();
    /// Serves until the next teardown.
    static void install(const Ref<ExpansionFileService>& service);

    virtual void requestStatus(int mainVersion, int patchVersion = 1);
    virtual void startDownload();
    virtual void resumeDownload() { startDownload(); }
    /// The URL of a file or folder; nothing when the archive has none.
    virtual std::optional<std::string> fileUrl(std::string_view path, bool inMain = true) const;
    virtual std::string rootFolder(bool /*ofMain*/) const { return {}; }

protected:
    void reportLater(const char* type, Value report);

private:
    bool hasMainArchive() const;

    int mMainVersion = 0;
};
