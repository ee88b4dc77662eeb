#pragma once

#include "system/basic/RootObject.h"

class FXButton;
class FXScreen;
class FXSwitch;
class FilterScreen;

/// The search filters of the job market and the free-agent screen: a town, a nationality and one switch, each town
/// and nationality picked from a list of `Filter` over the screen that hosts them.
class FilterChoices final : public RootObject {
public:
    /// `owner` holds the buttons "mBtCity" and "mBtNationality" and the switch "mSwitchSearching".
    explicit FilterChoices(const Ref<FXScreen>& owner);

    /// Home town, all nationalities, switch on.
    void reset();
    /// Opens the list of a filter button over `host`, unless one is open. False for another button.
    bool onButtonClick(const FXButton& button, const Ref<FXScreen>& host);
    /// False for another switch.
    bool onSwitchClick(const FXSwitch& element);

    bool switchFlag() const { return mSwitchFlag; }
    const std::string& townID() const { return mTownID; }
    int countryID() const { return mCountryID; }

    /// Closes an open list and releases the lists of `Filter`.
    void dispose() override;

private:
    void showChoice(const char* button, const ValueList& entries, int index);
    void onEntry(Event& event);
    void onChosen(Event& event);
    void closeList();

    Weak<FXScreen> mOwner;
    bool mSwitchFlag = true;
    std::string mTownID;
    int mTownIndex = 0;
    int mCountryID = 0;
    int mCountryIndex = 0;
    /// The button whose list is open.
    std::string mOpenFor;
    Ref<FilterScreen> mList;
};
