#pragma once

#include "system/UI/fxUI/FXElement.h"

/// A topic of a forum's list, or a ticket of the support's: its title, time and whether it is read.
class MessageDirectoryContainer final : public FXElement {
public:
    MessageDirectoryContainer(const Ref<FXElement>& content, std::string threadID);

    const std::string& threadID() const { return mThreadID; }
    /// Shows the thread's read mark as it is now.
    void setRead();
    void dispose() override;

private:
    std::string mThreadID;
    Ref<FXElement> mContent;
};
