/*
 * Draws the chat in two forms, a strip and a full view with an input, over a shared base. The
 * setters only store what they are given and mark the view as needing a draw. The next update that
 * finds the layout loaded and the view visible then brings the elements up to date. Clicks and
 * typed text go the other way, to the chat that owns the channels. Rows are appended where
 * possible and rebuilt only when the earlier lines have changed.
 */
#include "screens/chat/ChatViews.h"

#include "base/Text.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/User.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "screens/chat/Chat.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TARGET_LABEL_PADDING = 24;
/// Of the input's width, the most that the target's name takes; the rest is for the typing.
constexpr double TARGET_LABEL_SHARE = 0.5;
/// The label's own inset already keeps the typed text off the target's tag.
constexpr int TARGET_LABEL_OVERLAP = 4;

/// Names where a typed line goes, whole: the channel, or in a conversation the partner. A name too long for its share
/// of the input ends in an ellipsis where the room ends, not after a count of letters.
std::string targetLabel(std::string caption) {
    using namespace ChatProperties;
    const auto controller = core()->chatController();
    // The private state can be set while no partner is chosen; the caption is then used as for any
    // other channel.
    if (controller && controller->chatState() == STATE_CHANNEL_PRIVATE && controller->currentUserChat())
        return controller->currentUserChat()->displayname();
    // A line typed in the composite channel is labelled as going to the world channel. The
    // comparison is between translated texts, so the caption must have been translated into the
    // language in use now.
    if (caption == RootObject::translate(CHANNEL_LABELS[COMPOSITE_CHANNEL]))
        caption = RootObject::translate(CHANNEL_LABELS[WORLD_CHANNEL]);
    return caption;
}

} // namespace

AbstractChatView::AbstractChatView(const Ref<Chat>& chat, Ref<FXElement> marker, std::string layout)
    : mChat(chat), mMarker(std::move(marker)), mLayout(std::move(layout)) {}

void AbstractChatView::initScreen() {
    loadXML(mLayout);
    mMarker->addChild(this);
}

void AbstractChatView::onLoadComplete() {
    Screen::onLoadComplete();
    mLbChat = require<FXListBox>("mLbChat");
}

// Before the layout has loaded only the flag is kept, and showsWhenLoaded() hands it on once
// loading is done.
void AbstractChatView::setShown(bool shown) {
    mIsShown = shown;
    if (mLbChat)
        setVisible(shown);
}

void AbstractChatView::enableButtons(bool enable) {
    mButtonsEnabled = enable;
    mNeedsDrawing = true;
}

void AbstractChatView::setTextChannel(const std::string& caption) {
    mCaption = caption;
    mNeedsDrawing = true;
}

void AbstractChatView::setNotice(const std::string& notice) {
    mNotice = notice;
    mNeedsDrawing = true;
}

void AbstractChatView::showLines(std::vector<ChatLine> lines) {
    mLines = std::move(lines);
    mNeedsDrawing = true;
}

/// A join brings a whole history in one frame, and a hidden text has no height: so draw once a frame, when shown.
void AbstractChatView::update(double delta) {
    Screen::update(delta);
    // The mark is tested last, so a hidden or unloaded view keeps it and draws when it comes into
    // sight. It is cleared before draw() runs, so a change made during the drawing brings another
    // draw.
    if (mLbChat && getAbsoluteVisibility() && std::exchange(mNeedsDrawing, false)) {
        draw();
        Screen::update();
    }
}

void AbstractChatView::draw() {
    require("mTextChannel")->setLiteralText(mCaption);
    require("mBtResize")->setEnable(mButtonsEnabled);
    require("mBtCategory")->setEnable(mButtonsEnabled);
    const Ref<FXElement> notice = require("mTextNotice");
    // With a notice set, the notice replaces the list even if there are lines. Without one, the
    // list shows, and the text for an empty chat appears only while there are no lines.
    notice->setText(mNotice.empty() ? "IDS_CHAT_EMPTY" : mNotice);
    notice->setVisible(mLines.empty() || !mNotice.empty());
    mLbChat->setVisible(mNotice.empty());
    // A new caption or button state alone leaves the rows, and the scroll position, as they are.
    if (mLines != mDrawnLines)
        drawRows();
}

void AbstractChatView::drawRows() {
    // True when the drawn lines are an unchanged beginning of the new ones. Drawn a, b and now a,
    // b, c: only c is added. Now b, c, because the oldest was dropped: the first pair differs and
    // every row is made again. A list that became shorter is also rebuilt.
    const bool onlyGrew = std::ranges::mismatch(mDrawnLines, mLines).in1 == mDrawnLines.end();
    if (!onlyGrew)
        mLbChat->clearData();
    // Starts at the number of rows present, which relies on one row for each line, in the same
    // order.
    for (int index = mLbChat->getNumRows(); index < std::ssize(mLines); ++index) {
        const Ref<FXText> row = createRow();
        row->setLiteralText(mLines[index].text);
        const Ref<FXText> time = row->require<FXText>("mTextTime");
        time->setHtmlTextEnabled(true);
        time->setLiteralText(mLines[index].time);
        // The message and its time are separate texts that can both hold links. Their events are
        // passed on from the view, so a listener need not know the rows, which come and go.
        for (const Ref<FXText>& linked : {row, time})
            linked->addEventListener(FXText::EVENT_LINK,
                                     {this, [this](Event& link) { dispatchEvent(link.type(), link.getParam()); }});
        mLbChat->addRow(row);
        row->calc();
    }
    // Must follow the rows, as the next comparison takes this as what the list holds.
    mDrawnLines = mLines;
    mLbChat->updateSize();
    if (!mLines.empty())
        mLbChat->focusElementY(mLbChat->getNumRows() - 1);
}

Ref<FXText> AbstractChatView::createRow() {
    const auto row = createElement<FXText>("mContainerChat");
    row->setHtmlTextEnabled(true);
    return row;
}

void AbstractChatView::onButtonClick(FXButton& button) {
    Screen::onButtonClick(button);
    if (button.hasName("mBtResize"))
        mChat->resize();
    else if (button.hasName("mBtCategory"))
        mChat->openPicker();
}

// With the list gone, update() draws nothing more and setShown() only stores its flag.
void AbstractChatView::dispose() {
    mMarker = nullptr;
    mLbChat = nullptr;
    Screen::dispose();
}

ChatSmall::ChatSmall(const Ref<Chat>& chat, Ref<FXElement> marker)
    : AbstractChatView(chat, std::move(marker), sharedLayout("GameOverlayChat")) {}

// A row as high as the list fills the strip, so scrolling to the last row leaves the newest line
// in view. It needs the loaded list, which holds because rows are made only while drawing.
Ref<FXText> ChatSmall::createRow() {
    const Ref<FXText> row = AbstractChatView::createRow();
    row->setHeight(mLbChat->rawHeight());
    return row;
}

ChatExtended::ChatExtended(const Ref<Chat>& chat, Ref<FXElement> marker)
    : AbstractChatView(chat, std::move(marker), sharedLayout("GameOverlayChatFullScreen")) {}

void ChatExtended::onLoadComplete() {
    AbstractChatView::onLoadComplete();
    mInpMessage = require<FXDefaultTextInput>("mInpMessage");
    mInpMessage->setMaxChars(ChatProperties::MAX_LENGTH);
    registerEventListener(mInpMessage, FXTextInput::CHANGE_EVENT, {this, &ChatExtended::checkSendButton});
    registerEventListener(mInpMessage, FXTextInput::RETURN_EVENT, {this, &ChatExtended::send});
    mBtSend = require<FXButton>("mBtSend");
    SitterRightsHelper::prepareForSitterMode(mBtSend);
    // The input starts without a change event, so the button's first state is set here.
    checkSendButton();
    if (isPortrait()) {
        MainZarventhal::getInstance()->showMap(true);
        // The margin keeps the view below the status bar, by that bar's height.
        setPropertyAndInvalidate(PROPERTY_MARGIN_TOP, core()->gameOverlay()->getTopStatusBar()->height());
    }
}

void ChatExtended::draw() {
    AbstractChatView::draw();
    const Ref<FXText> label = require<FXText>("mTextChatLabel");
    label->setLiteralText(targetLabel(textChannel()));
    // The input is calculated first because its width on screen is read next.
    mInpMessage->calc();
    // The label first gets the most room it may have, so that a long name is cut there, and is
    // then shrunk to the text that was measured. Sizes on screen are divided by the scale to get
    // layout units: an input 600 wide at scale 2 allows 0.5 * 600 / 2 = 150. A text measuring 181
    // then gives 91, rounded up so that the text still fits.
    label->setWidth(TARGET_LABEL_SHARE * mInpMessage->getAbsoluteWidth() / mInpMessage->getAbsoluteScaleX());
    label->calc();
    label->setWidth(std::ceil(label->getTextBounds().width / label->getAbsoluteScaleX()));
    const double width = label->width() + TARGET_LABEL_PADDING;
    require("mChatLabel")->require<FXImage>("mChatLabel")->setWidth(width);
    // Moves the typed text clear of the tag. A label of 91 makes a tag of 115 and a margin of 24 +
    // 115 - 4 = 135.
    mInpMessage->require("mLabel")->setPropertyAndInvalidate(PROPERTY_MARGIN_LEFT,
                                                             TARGET_LABEL_PADDING + width - TARGET_LABEL_OVERLAP);
}

void ChatExtended::checkSendButton() {
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    mBtSend->setEnable(utf16Length(mInpMessage->enteredText()) >= ChatProperties::MIN_LENGTH);
}

void ChatExtended::onButtonClick(FXButton& button) {
    if (mBtSend == &button)
        send();
    else
        AbstractChatView::onButtonClick(button);
}

void ChatExtended::send() {
    const std::string text = mInpMessage->enteredText();
    // The Return key also leads here without passing the button, so an empty text is turned away
    // again. When the sitter check handles the click, the text stays in the input.
    if (text.empty() || SitterRightsHelper::handleButtonClick(*mBtSend))
        return;
    // The text was copied above, so the input can be cleared before the line is handed over.
    mInpMessage->setText("");
    checkSendButton();
    mChat->send(text);
}

void ChatExtended::dispose() {
    mInpMessage = nullptr;
    mBtSend = nullptr;
    AbstractChatView::dispose();
}
