#pragma once

#include "screens/base/Screen.h"
#include "screens/startflow/SocialSignIn.h"

#include <set>

class StartFlowPreloader;

/// Creates an account at the lobby, or lets the player go on without one. While the controller's guest flag is set,
/// the tutorial lies under it. The dialog that upgrades a guest account derives from it.
class StartFlowRegister : public Screen {
public:
    static constexpr int MIN_PASSWORD_LENGTH = 5;

    struct Form {
        std::string email;
        std::string password;
        std::string passwordAgain;
        bool acceptsTerms = false;
    };

    StartFlowRegister();

    /// The ids of the texts that say what is wrong.
    static std::vector<std::string> errorsOf(const Form& form);

    void onCheckboxClick(FXCheckBox& box) override;
    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void onClose() override;
    void onBack() override { onClose(); }
    void dispose() override;

protected:
    void onLoadComplete() override;
    /// Sends the request for the form.
    virtual void registerAcc();
    virtual void onAccCreated();
    virtual void onLumerdFail(int code, const std::string& text);
    /// Shows the errors and enables the button. True when there is none.
    virtual bool validateForm();
    /// Whether closing only closes, as a game runs under it.
    virtual bool isUpgrade() const { return false; }
    /// `spareHeight` is room that the panel has beyond its rows.
    void fitPanel(double panelHeight, bool withoutMainMenu, double spareHeight = 0);
    void fitPanelToErrors(double errorsHeight);
    /// The height of the longest list of errors that the form can show.
    double errorsRoom();
    Form form() const;
    /// The translated errors of the fields that the player has edited.
    std::vector<std::string> shownErrors(const std::vector<std::string>& errors) const;

    Ref<StartFlowPreloader> mPreloader;
    double mPanelHeight = 0;
    double mUnusedHeight = 0;
    double mErrorsRoom = 0;

private:
    void submit(FXButton& button);
    void skip();
    void startTutorial();
    void registerWith(SocialSignIn::Provider provider);
    void registerSocial(SocialSignIn::Provider provider, const SocialSignIn::Identity& identity);

    Ref<SocialSignIn> mSocialSignIn;
    std::set<std::string, std::less<>> mEdited;
};
