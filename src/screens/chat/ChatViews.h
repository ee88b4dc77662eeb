#pragma once

#include "manager/comm/AbstractChatController.h"
#include "screens/base/Screen.h"

class Chat;
class FXDefaultTextInput;

/// A view of the chat: a caption, a list of lines and two buttons. It can be told what to show while it still loads.
/// A tap on a link in a line is dispatched on the view as `FXText::EVENT_LINK`.
class AbstractChatView : public Screen {
public:
    AbstractChatView(const Ref<Chat>& chat, Ref<FXElement> marker, std::string layout);

    /// Loads the layout and adds the view to its marker.
    void initScreen();
    void setShown(bool shown);
    bool isShown() const { return mIsShown; }
    void enableButtons(bool enable);
    void setTextChannel(const std::string& caption);
    /// A text id, shown in place of the lines; empty for none.
    void setNotice(const std::string& notice);
    /// Oldest first. The list scrolls to the newest.
    void showLines(std::vector<ChatLine> lines);

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

protected:
    void onLoadComplete() override;
    bool showsWhenLoaded() const override { return mIsShown; }
    bool coversMap() const override { return false; }
    /// Brings the elements up to date with what the view has been told.
    virtual void draw();
    virtual Ref<FXText> createRow();
    const std::string& textChannel() const { return mCaption; }

    Weak<Chat> mChat;
    Ref<FXListBox> mLbChat;

private:
    void drawRows();

    Ref<FXElement> mMarker;
    std::string mLayout;
    bool mIsShown = false;
    bool mButtonsEnabled = true;
    std::string mCaption;
    std::string mNotice;
    std::vector<ChatLine> mLines;
    std::vector<ChatLine> mDrawnLines;
    bool mNeedsDrawing = true;
};

/// The strip at the edge of the HUD, with the newest line.
class ChatSmall final : public AbstractChatView {
public:
    ChatSmall(const Ref<Chat>& chat, Ref<FXElement> marker);

private:
    Ref<FXText> createRow() override;
};

/// All lines, and the input.
class ChatExtended final : public AbstractChatView {
public:
    ChatExtended(const Ref<Chat>& chat, Ref<FXElement> marker);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void draw() override;
    void checkSendButton();
    void send();

    Ref<FXDefaultTextInput> mInpMessage;
    Ref<FXButton> mBtSend;
};
