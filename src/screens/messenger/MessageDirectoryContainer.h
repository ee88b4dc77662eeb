#pragma once

#include "system/UI/fxUI/FXElement.h"

#include <string>
#include <vector>

class FXListBox;
class FXScreen;

/// A topic of a forum's list, or a ticket of the support's: its title, time and whether it is read.
class MessageDirectoryContainer final : public FXElement {
public:
    MessageDirectoryContainer(const Ref<FXElement>& content, std::string threadID);

    /// Fills the screen's list with a row for each of the threads that the messages still hold, in that order, and
    /// measures the screen's scrolling area again.
    static void fillList(FXScreen& screen, FXListBox& list, const std::vector<std::string>& threadIDs);

    const std::string& threadID() const { return mThreadID; }
    /// Shows the thread's read mark as it is now.
    void setRead();
    void dispose() override;

private:
    std::string mThreadID;
    Ref<FXElement> mContent;
};
