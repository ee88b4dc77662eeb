#pragma once

#include "screens/base/Screen.h"

/// The player's support tickets, newest first.
class SupportTicketOverview final : public Screen {
public:
    SupportTicketOverview();

    /// Lists these tickets, and closes a form of a new one.
    void updateScreen(const std::vector<std::string>& threadIDs);
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void openOnSupport(const Ref<FXScreen>& screen);
    void onThreadClosed();

    Ref<FXListBox> mLb;
    Weak<FXScreen> mNewTicket;
    Weak<FXScreen> mThreadView;
    std::string mShownThread;
};
