#pragma once

#include "screens/base/Screen.h"

class FXDefaultTextInput;
class FXTextInput;

/// Asks for the title of a new forum topic, and opens an empty thread on it. The topic reaches the server with its
/// first post.
class MessengerNewTopic final : public Screen {
public:
    /// `forumID` is the city's id for group 1 and the association's for group 2.
    MessengerNewTopic(int messageGroup, std::string forumID);

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateSaveButton();
    void save();

    int mGroup;
    std::string mForumID;
    Ref<FXElement> mBtSave;
    Ref<FXDefaultTextInput> mInput;
};
