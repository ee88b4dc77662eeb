#pragma once

#include "screens/base/Screen.h"

/// The picture under every start screen and under the game's loading screen.
class StartFlowBackgroundScreen final : public Screen {
public:
    static constexpr const char* PICTURE_SHOWN = "pictureShown";

    explicit StartFlowBackgroundScreen(bool showsTrainGuard = true);

    /// The one made last; null once it is disposed.
    static Ref<StartFlowBackgroundScreen> getInstance();
    static void remove();
    /// Asked before the background has loaded, he shows so once it has.
    static void showTrainGuard(bool show = true);
    /// Null until the background has loaded.
    static Ref<FXElement> getTrainGuard();

    void showLoadingBackground(bool isGameLoading = false);
    void dispose() override;

private:
    void onLoadComplete() override;
    void onResize() override;
    bool coversMap() const override { return false; }
    void coverStage();

    bool mShowsTrainGuard;
    std::string mBackgroundPicture;
    std::string mLoadingPicture;
    /// Asked for before the layout was there.
    std::optional<bool> mWantedLoadingBackground;
};
