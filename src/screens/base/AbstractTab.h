#pragma once

#include "manager/core/GameModel.h"
#include "screens/base/Screen.h"

class Preloader;

/// One page of a tabbed screen. It loads its layout into the container's marker element when it is first shown, and
/// is only hidden while another page shows.
class AbstractTab : public Screen {
public:
    static constexpr const char* DEFAULT_MARKER = "mMarkerTab";

    AbstractTab(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker = DEFAULT_MARKER);

    /// Pages that refresh whenever they are shown override this and call it first.
    virtual void showTab(bool show);
    bool getShowTab() const { return mShow; }
    /// The container passes its updates to the current page.
    virtual void updateScreen(const GameModel& /*model*/ = {}) {}
    /// The container passes an event to all its pages.
    virtual void updateByEvent(const Value& /*data*/) {}

    /// Puts the HUD's busy spinner on top of everything.
    virtual void addPreloader();
    virtual void removePreloader();

    Ref<Screen> getScreenContainer() const { return mScreenContainer.lock(); }
    const std::string& getScreenFile() const { return mScreenFile; }
    const std::string& getMarker() const { return mMarker; }

    void dispose() override;

protected:
    virtual void onInitialShow();
    virtual void onShow();
    virtual void onHide() { setVisible(false); }
    /// Runs before the page is hidden.
    virtual void checkOverlayScreens() {}
    bool showsWhenLoaded() const override { return mShow; }
    /// That is for the container to decide.
    bool coversMap() const override { return false; }

private:
    Weak<Screen> mScreenContainer;
    std::string mScreenFile;
    std::string mMarker;
    bool mShow = false;
    bool mInitialShow = true;
    /// The spinner, for as long as this page shows it.
    Ref<Preloader> mPreloader;
};
