#pragma once

#include "system/basic/RootObject.h"

/// The game as the launcher sees it.
class IGameMain : public RootObject {
public:
    /// The folder URL that every asset path begins with.
    virtual void setNativePath(const std::string& folderUrl) = 0;

    // These four are set at every hand-over, before `start`.
    virtual void setExitNativeApplication(const Callback<>& exit) = 0;
    virtual void setMapName(const std::string& fileName) = 0;
    virtual void setUserID(const std::string& userID) = 0;
    virtual void setScenarioType(const std::string& type) = 0;

    /// The last step of every hand-over.
    virtual void start() = 0;
    /// The application has come to the front, or gone to the background.
    virtual void onHandleActivation(bool active) = 0;
    /// Whether the last restart came from logging out.
    virtual bool isLogout() const = 0;
};
