#pragma once

#include "screens/base/Screen.h"
#include "screens/overlay/ScreenClass.h"

class FilterScreen;

/// The player's settings: one button for each page, which opens inside this screen, one page at a time; and the
/// language, the chat switch and the logout. A sitter never reaches it: the HUD's button is closed to sitters.
class Options final : public Screen {
public:
    /// What the screen may be asked to open at once.
    static constexpr int OPTIONS_SCREEN_MAP = 2;
    static constexpr int OPTIONS_SCREEN_INVITE = 5;

    /// A page and the button that opens it.
    struct Page {
        std::string_view button;
        ScreenClass screen;
    };
    /// The pages, in the order of their buttons. A button of the layout that has no page here is hidden.
    static std::vector<Page> pages();

    explicit Options(int screenToOpen = -1);
    ~Options() override;

    /// The open page, or null.
    Ref<FXScreen> activeScreen() const { return mActiveScreen; }
    /// Hosts a page: it shows beside the buttons in landscape and over them in portrait.
    void addScreen(const Ref<FXScreen>& screen);

    void onButtonClick(FXButton& button) override;
    void onSwitchClick(FXSwitch& element) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showLanguage();
    void closePage();
    void openPage(FXButton& button, const ScreenClass& page);
    void onPageClosed(Event& event);
    void onPageLoaded(Event& event);
    void openLanguageChooser();
    void onLanguageChosen(Event& event);
    void onChooserGone();
    void closeLanguageChooser();
    void confirmLogout();

    std::vector<Page> mScreenMap;
    Ref<FXScreen> mActiveScreen;
    int mScreenToOpen;
    std::string mOldLanguage;
    ValueList mLanguageItems;
    int mSelectedLanguage = -1;
    Ref<FilterScreen> mFilterScreen;
};
