#pragma once

#include "screens/base/Screen.h"

/// The first screen of a first launch: the player picks the language.
class StartFlowLanguageSelection final : public Screen {
public:
    StartFlowLanguageSelection();

    /// The offered language that comes closest to the device's.
    static std::string preselection(const std::string& deviceLanguage);

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton&) override { updateOkButton(); }
    void onTextInputChange(FXTextInput& input) override;

private:
    struct Entry {
        std::string label;
        std::string code;
    };

    void onLoadComplete() override;
    void fillList(const std::string& searchText);
    void updateOkButton();
    /// Empty when the search hides the selected row.
    std::string selectedCode() const;

    std::vector<Entry> mEntries;
    std::string mPreselection;
};
