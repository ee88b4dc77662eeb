#pragma once

#include "system/UI/fxUI/FXScreen.h"

class Event;
class FilterScreen;
class OptionsChangeEmail;
class OptionsChangePassword;
class Screen;
struct DataObject;

/// The player's own account and profile settings: home town, country and whether it shows, the newsletter, and the
/// ways to the name, password, e-mail and gold-transfer screens. It lies on a host screen (the options or the
/// profile), on which its selection lists and sub-screens open.
class OptionsAvatar final : public FXScreen {
public:
    OptionsAvatar();

    void onButtonClick(FXButton& button) override;
    void onSwitchClick(FXSwitch& element) override;
    void dispose() override;

    /// The entries of the country list: every country by its translated name, behind the entry for none.
    static ValueList countryEntries();

private:
    struct Choice {
        std::string homeTown;
        int country = 0;
        bool showCountry = false;
    };

    void onLoadComplete() override;
    Ref<FXScreen> host();
    void buildCityEntries();
    void showLabel(std::string_view button, const ValueList& entries, const Value& id);
    void openList(ValueList entries, int marked);
    void keepListOnTop();
    void onItemChosen(Event& event);
    void onListDisposed();
    void save();
    void onProfileSaved(const DataObject& answer);
    void onHomeTownSaved(const DataObject& answer);
    void onAccountData(const Value& answer);
    void onNewsletterSaved();
    void onNewsletterRefused(bool subscribe);
    void openSubScreen(const Ref<Screen>& screen);

    Choice mCurrent;
    Choice mSaved;
    ValueList mCityEntries;
    ValueList mCountryEntries;
    Ref<FilterScreen> mList;
    Ref<OptionsChangePassword> mPasswordScreen;
    Ref<OptionsChangeEmail> mEmailScreen;
};
