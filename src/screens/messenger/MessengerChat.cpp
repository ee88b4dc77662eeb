/*
 * Shows one thread and looks its record up by id whenever a step needs it. Once the layout is
 * there, the headline and the controls are set from the thread, then its messages are loaded and
 * buildList turns them into bubbles. Names that are not at hand yet come later through onCard,
 * which fills the sender labels kept per author in mSenderTexts. A sent message and an answered
 * request both lead back to buildList, the first directly and the second through a new load. The
 * id NIL_GUID stands for a conversation that gets its real id with its first message.
 */
#include "screens/messenger/MessengerChat.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "enums/vestrel/MessageType.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageData.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/message/ThreadData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "platform/window/Stage.h"
#include "region/Region2D.h"
#include "screens/base/DirtyHackUI.h"
#include "screens/base/Popup.h"
#include "screens/messenger/MessengerRules.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

using namespace MessageProperties;

namespace {

constexpr int MESSAGES_PER_LOAD = 40;
// Counted in UTF-16 units, so a character that needs a surrogate pair takes two of the 1024.
constexpr size_t MAX_SHOWN_CHARS = 1024;
/// The room for a request's buttons below its text.
constexpr int REQUEST_EXTRA_HEIGHT = 105;
/// The association's titles that may delete a topic: the leader and the deputies.
constexpr int LOWEST_DELETING_TITLE = 1;

/// Types of association threads that the server writes itself.
bool isAssociationSystemType(int type) {
    // This set picks the headline only: type 83 is titled by its own headline, and setUpControls
    // keeps its own list of the types that cannot be deleted.
    return type == 80 || type == 81 || type == 82 || type == 84;
}

bool isRequest(int type) {
    // Asked twice: addMessage gives these types the bubble with buttons, and answerRequest ignores
    // a tap for any other type.
    return type == MessageType::CORPORATION_INVITE || type == MessageType::FRIEND;
}

/// The first characters, without cutting a character in two.
std::string cut(const std::string& text, size_t units) {
    return utf16Substring(text, 0, static_cast<int>(units));
}

} // namespace

MessengerChat::MessengerChat(std::string threadID) : mThreadID(std::move(threadID)) {
    loadXML(sharedLayout("MessengerChat"));
}

// The lookup follows mThreadID, which appendOwnMessage may change. The result is null without a
// controller or when the controller has no such thread, so code that runs from a callback has to
// check it.
Ref<ThreadData> MessengerChat::thread() const {
    const auto controller = core()->messageController();
    return controller ? controller->getThreadById(mThreadID) : nullptr;
}

// The elements are fetched first because the return key's listener, setUpControls and
// updateSendButton all use them.
void MessengerChat::onLoadComplete() {
    Screen::onLoadComplete();
    mLb = require("mLbChat");
    mBtSend = require("mBtSend");
    mBtDelete = require("mBtDelete");
    mInput = require<FXDefaultTextInput>("mInpMessage");
    // The return key obeys the button: it does nothing while there is no text to send, after
    // send() has switched the button off, or in a read-only thread, where the button is hidden.
    registerEventListener(mInput, FXTextInput::RETURN_EVENT, {this, [this] {
                                                                  if (mBtSend->enabled() && mBtSend->visible())
                                                                      send();
                                                              }});
    // The steps below use the thread without asking again; setHeadline even looks it up a second
    // time and relies on this check.
    const Ref<ThreadData> shown = thread();
    if (!shown) {
        dispose();
        return;
    }
    setHeadline();
    setUpControls(*shown);
    updateSendButton();
    loadMessages(shown->getOldestMessageReleaseTime());
}

// Must run only while the thread exists, since the record is used unchecked.
void MessengerChat::setHeadline() {
    const Ref<ThreadData> shown = thread();
    const Ref<FXElement> label = require("mTextTitle");
    switch (shown->messageGroup()) {
    case MESSAGE_GROUP_PERSONAL:
        setConversationHeadline(*shown);
        break;
    case MESSAGE_GROUP_CORPORATION:
        // Type 81, for example, puts the translation of IDS_SYSTEM_MAIL_CAPTION_81 into the topic
        // line instead of the thread's own headline.
        if (isAssociationSystemType(shown->type())) {
            label->setLiteralText(
                translate("IDS_CORP_TOPIC", {translate("IDS_SYSTEM_MAIL_CAPTION_" + std::to_string(shown->type()))}));
            break;
        }
        // The other association topics are titled by their own headline, as are the threads of the
        // remaining groups.
        [[fallthrough]];
    default:
        // Translated already: a title that a player began with "IDS_" stays as it was written.
        label->setLiteralText(translate("IDS_CORP_TOPIC", {escapeMarkup(shown->headline())}));
        break;
    }
}

// The system and the tutorial partner have fixed texts and are settled first; just a real player
// needs a card. buildList calls this again when a thread has no messages.
void MessengerChat::setConversationHeadline(const ThreadData& shown) {
    const Ref<FXElement> label = require("mTextTitle");
    if (shown.isSystemThread()) {
        label->setLiteralText(translate("IDS_CONVERSATION_WITH", {translate("IDS_MAIL_SYSTEM")}));
        return;
    }
    const std::vector<std::string> partners = shown.getUserStringIds(false);
    // With nobody to name, the label keeps the text it has.
    if (partners.empty())
        return;
    if (partners.front() == Utils::ORVIK_GUID) {
        label->setLiteralText(translate("IDS_CONVERSATION_WITH", {translate("IDS_TUTORIAL")}));
        return;
    }
    // Serves both cases, a card at hand and one that is requested. It holds its own reference to
    // the label, and it escapes the name so that a player's characters are not taken for markup.
    const auto show = [label](VCard& card) {
        label->setLiteralText(Locale::translate("IDS_CONVERSATION_WITH", {escapeMarkup(card.getUserName())}));
    };
    if (const Ref<VCard> card = core()->vcardManager()->getVCard(partners.front()))
        show(*card);
    else
        core()->vcardManager()->requestVCard(partners.front(), {this, show});
}

void MessengerChat::setUpControls(const ThreadData& shown) {
    const MessageGroup group = shown.messageGroup();
    const bool isAdvisorOrSystem = shown.isOrvikThread() || shown.isSystemThread();
    // Stays false for the groups not named below, so city forums and support tickets offer no
    // deletion.
    bool deletes = false;
    if (group == MESSAGE_GROUP_PERSONAL) {
        // A temporary thread has no real id to delete yet; appendOwnMessage shows the button once
        // it has one.
        deletes = !isAdvisorOrSystem && !shown.isTemporaryThread();
    } else if (group == MESSAGE_GROUP_CORPORATION) {
        // Lower titles rank higher: 0 and 1 may delete, 2 may not, and a negative title is shut
        // out by the lower bound.
        const int title = core()->corporationManager()->getTitle();
        // The server's own topics stay.
        deletes = title >= 0 && title <= LOWEST_DELETING_TITLE && shown.type() != 80 && shown.type() != 81 &&
                  shown.type() != 82;
    }
    mBtDelete->setVisible(deletes);
    // Nobody can answer here, so the whole bar goes, and the bottom margin of the messages with
    // it.
    if (group == MESSAGE_GROUP_PERSONAL && isAdvisorOrSystem) {
        require("mActionBar")->setVisible(false);
        require("mScrollableArea")->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, 0);
    } else {
        // The flag can be true here only outside the personal group, for the branch above has
        // taken the rest.
        mInput->setMaxChars(MessengerRules::inputLimit(group, isAdvisorOrSystem));
    }
}

// The callback ignores its flag: whatever the load reports, the list is built from what the
// thread's record then holds.
void MessengerChat::loadMessages(int start) {
    core()->messageController()->loadThreadMessages(mThreadID, start, MESSAGES_PER_LOAD,
                                                    {this, [this](bool) { buildList(); }});
}

// Builds the whole list anew from the record. It can be called back after dispose, which clears
// mLb, or after the thread has gone, and then does nothing.
void MessengerChat::buildList() {
    const Ref<ThreadData> shown = thread();
    if (isClosing() || !shown || !mLb)
        return;
    if (!shown->isRead())
        shown->read();
    // The preloader shown here is removed below if no card is awaited, otherwise by onCard with
    // the last card.
    const auto hud = core()->gameOverlay();
    if (hud)
        hud->addPreloaderToActiveScreen();
    // Reset before the loop, because needCard raises the count for each missing name and the check
    // after the loop reads it.
    mPendingCards = 0;
    mCardsRequested = false;
    const Ref<FXListBox> list = mLb.as<FXListBox>();
    list->clearData();
    const std::vector<Ref<MessageData>> messages = shown->messages();
    if (messages.empty() && shown->messageGroup() != MESSAGE_GROUP_CORPORATION)
        setConversationHeadline(*shown);
    // Passed by reference from message to message, so that each can tell whether it begins a new
    // day.
    std::string lastDay;
    for (const Ref<MessageData>& message : messages)
        addMessage(*shown, *message, lastDay);
    list->updateSize();
    // The list's height is measured before its rows have settled, so a thread that runs only a little past the
    // window would open on its oldest lines. The area keeps to its end only when it scrolls, so it always may.
    const Ref<FXContainer> area = require<FXContainer>("mScrollableArea");
    area->setShowLatestMsg(true);
    area->invalidate();
    area->calc();
    if (hud && mPendingCards == 0)
        hud->removePreloaderFromActiveScreen();

    // A support ticket may be a system thread too, yet the player can answer it, hence the
    // exception by group.
    const bool readOnly =
        shown->isOrvikThread() || (shown->isSystemThread() && shown->messageGroup() != MESSAGE_GROUP_SUPPORT);
    // Hiding the button also silences the return key, whose listener asks whether it is visible.
    if (readOnly) {
        mInput->setVisible(false);
        mBtSend->setVisible(false);
    }
}

// Fills and measures the bubble before it joins the list. The result is false for the player's own
// notice of declining, for a request already answered on this screen, and when the author's card
// is at hand and marked deleted.
bool MessengerChat::addMessage(const ThreadData& shown, const MessageData& message, std::string& lastDay) {
    const std::string& ownID = core()->profileManager()->getUserID();
    const std::string authorID = message.getAuthor()->getID();
    const bool isOwn = authorID == ownID;
    const int type = message.getType();
    if (isOwn && (type == MessageType::FRIEND_DECLINED || type == MessageType::CORPORATION_INVITE_DECLINED))
        return false;
    // Without this the reload after an answer could bring the same buttons back.
    if (mAnsweredRequests.contains(message.getID()))
        return false;
    // A request the player sent himself appears as an ordinary bubble of his own, without buttons.
    const bool request = !isOwn && isRequest(type);
    const Ref<FXElement> bubble = createElement(isOwn     ? "tContainerChatOwn"
                                                : request ? "tContainerFriendRequest"
                                                          : "tContainerChat");
    // The display time is cut at its spaces: "A B" gives the day "A" and the time "B", "A" alone
    // leaves the time empty, and a third part is dropped.
    const std::vector<std::string> moment = split(message.getDisplayTime(), " ");
    const std::string day = moment.empty() ? "" : moment.front();
    const std::string time = moment.size() > 1 ? moment[1] : "";
    // For the days A, A, B the first and the third message open a day. As lastDay starts empty, a
    // first message without a day opens none.
    const bool opensDay = day != lastDay;
    lastDay = day;

    const Ref<FXText> text = bubble->require<FXText>("mTextMessage");
    text->setHtmlTextEnabled(true);
    text->setWeblinkPopover(true);
    // The mail's text comes translated, and what a player wrote must never be read as a text id.
    text->setLiteralText(cut(message.getText(), MAX_SHOWN_CHARS));
    // Both kinds of link end in one handler, which tells them apart by the event's "type".
    registerEventListener(text, FXText::EVENT_LINK, {this, &MessengerChat::onLink});
    registerEventListener(text, FXText::EVENT_WEB_LINK, {this, &MessengerChat::onLink});
    bubble->require("mTextTime")->setLiteralText(time);
    const Ref<FXText> sender = bubble->require<FXText>("mTextSender");
    // Measured after the message and the time are filled in, as the height depends on them; the
    // sender's name is set further down or comes later.
    const int height = DirtyHackUI::dirtyHackMessenger({sender, text, bubble->require<FXText>("mTextTime")}) +
                       (request ? REQUEST_EXTRA_HEIGHT : 0);
    // The layout's height is the minimum. In a bubble 120 high, a measured 60 leaves it at 120,
    // while a request's 60 + 105 = 165 makes it grow.
    bubble->setHeight(std::max<double>(height, bubble->height()));
    bubble->require("mImgBubble")->setHeight(bubble->height());
    if (request) {
        // Each request answers for itself, so a second one in the thread can be answered too.
        for (const char* name : {"mBtAccept", "mBtDecline"})
            bubble->require(name)->setData(message.getID());
    }
    // Labels are gathered by author, so one arriving card can name all of that player's bubbles.
    mSenderTexts[authorID].push_back(sender);

    Ref<VCard> card;
    // Among players each author needs a card. In a support ticket of the system just the player's
    // own messages do, since the desk has a fixed name.
    const bool needsCard = !(shown.isOrvikThread() || shown.isSystemThread()) ||
                           (shown.isSystemThread() && shown.messageGroup() == MESSAGE_GROUP_SUPPORT && isOwn);
    if (needsCard) {
        card = core()->vcardManager()->getVCard(authorID);
        // A card that is still loading has no name to rely on and is requested like a missing one.
        if (card && !card->isLoading())
            sender->setLiteralText(card->getUserName());
        else
            needCard(authorID);
    } else if (shown.isOrvikThread()) {
        // The fixed names are text ids and go through setText; a player's name is set literally,
        // so it is never looked up as one.
        sender->setText("IDS_TUTORIAL");
    } else if (shown.messageGroup() == MESSAGE_GROUP_SUPPORT) {
        // The desk answers a ticket.
        sender->setText("IDS_SUPPORT");
    } else {
        sender->setText("IDS_MAIL_SYSTEM");
    }

    const Ref<FXListBox> list = mLb.as<FXListBox>();
    if (opensDay) {
        list->addRow(createElement("tContainerBlankLine"));
        const Ref<FXElement> dayLine = createElement("tContainerTime");
        dayLine->require("mTextDay")->setLiteralText(day);
        list->addRow(dayLine);
    }
    // Checks just a card that was at hand; one that arrives later fills in the name and removes
    // nothing. The bubble has not joined the list, so it is disposed of here.
    if (card && card->isDeleted()) {
        bubble->dispose();
        return false;
    }
    list->addRow(createElement("tContainerBlankLine"));
    list->addRow(bubble);
    return true;
}

// Counts bubbles, not authors: two bubbles of one unknown player raise the count to 2 and make two
// requests, each with its own callback.
void MessengerChat::needCard(const std::string& authorID) {
    ++mPendingCards;
    mCardsRequested = true;
    core()->vcardManager()->requestVCard(VCardDescriptor{
        .id = authorID,
        .requestContainer = this,
        .cb = {this, [this](VCard& card, VCardRequest&) { onCard(card); }},
        .corporation = VCardDescriptorCorporation{},
    });
}

void MessengerChat::onCard(VCard& card) {
    // With two cards awaited, the first lowers the count to 1 and the second to 0, which ends the
    // preloader. The check for more than 0 keeps a surplus card from making the count negative.
    if (mPendingCards > 0 && --mPendingCards == 0) {
        if (mCardsRequested)
            require("mScrollableArea")->calc();
        if (const auto hud = core()->gameOverlay())
            hud->removePreloaderFromActiveScreen();
    }
    // After the labels were cleared this finds an empty entry, and the card changes nothing.
    for (const Ref<FXElement>& sender : mSenderTexts[card.getID()])
        sender->setLiteralText(card.getUserName());
}

void MessengerChat::onTextInputChange(FXTextInput& input) {
    if (&input == mInput.get())
        updateSendButton();
}

void MessengerChat::updateSendButton() {
    // The rule is applied to the text as sendableText returns it, so input that it reduces to
    // nothing keeps the button off.
    mBtSend->setEnable(!MessengerRules::sendableText(mInput->enteredText()).empty());
}

void MessengerChat::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSend")) {
        send();
    } else if (button.hasName("mBtDelete")) {
        confirmDelete();
    } else if (button.hasName("mBtAccept") || button.hasName("mBtDecline")) {
        // The button carries the message id that addMessage stored in it, which tells several
        // requests in one thread apart.
        answerRequest(button.data().toString(), button.hasName("mBtAccept"));
        return;
    }
    Screen::onButtonClick(button);
}

void MessengerChat::send() {
    const Ref<ThreadData> shown = thread();
    if (!shown)
        return;
    // Switched off before the call, so a second tap or the return key does not send the same text
    // again. The text stays in the input until appendOwnMessage clears it.
    mBtSend->setEnable(false);
    core()->messageController()->sendMessage(mInput->enteredText(), shown, {this, &MessengerChat::appendOwnMessage},
                                             shown->headline());
}

void MessengerChat::appendOwnMessage(MessageData&, ThreadData& sent) {
    mInput->setText("");
    updateSendButton();
    // The rebuild makes new labels; the old ones would otherwise stay in the map beside them.
    mSenderTexts.clear();
    const auto controller = core()->messageController();
    // The first message of a new conversation: the temporary record goes and the screen takes over
    // the real id, so dispose no longer has a temporary thread to remove.
    if (mThreadID == NIL_GUID) {
        controller->removeTemporaryThread(NIL_GUID);
        mThreadID = sent.threadID();
        // The controller may not list the new thread yet. It is added by hand, because buildList
        // looks it up by id and would otherwise show nothing.
        if (!controller->getThreadById(mThreadID))
            controller->addTemporaryThread(Ref<ThreadData>(&sent));
        // setUpControls ran while the thread was temporary and hid this button, and it does not
        // run again.
        mBtDelete->setVisible(sent.messageGroup() == MESSAGE_GROUP_PERSONAL);
    }
    buildList();
    // A MessengerDirectory listens for this and reads its topics again.
    controller->dispatchEvent(MESSAGE_SEND_AND_UPDATE);
}

void MessengerChat::confirmDelete() {
    Popup::showPopup("IDS_MESSAGE_TEXT_DELETE_CONVERSATION",
                     {.okCB = {this,
                               [this] {
                                   // The screen closes from the deletion's callback, not at the
                                   // tap on OK.
                                   core()->messageController()->deleteThread(mThreadID, {this, [this] { dispose(); }});
                               }},
                      .screenFile = Popup::CONFIRMATION,
                      .okLabel = "IDS_OK",
                      .cancelLabel = "IDS_CANCEL"});
}

// Finds the request again by its id and lets its type choose the manager: an invitation is
// answered by message id alone, a friend request also needs its author and the thread.
void MessengerChat::answerRequest(const std::string& messageID, bool accept) {
    const Ref<ThreadData> shown = thread();
    const Ref<MessageData> message = shown ? shown->getMessage(messageID) : nullptr;
    if (!message || !isRequest(message->getType()))
        return;
    if (message->getType() == MessageType::CORPORATION_INVITE) {
        const auto association = core()->corporationManager();
        // The id is copied into the callback, since the string passed in lasts no longer than the
        // click.
        const Callback<> onAnswered{this, [this, messageID] {
                                        // Entered before the reload, whose new list asks this set
                                        // which requests to leave out.
                                        mAnsweredRequests.insert(messageID);
                                        reload();
                                    }};
        if (accept)
            association->acceptCorporationInvitation(messageID, onAnswered);
        else
            association->declineCorporationInvitation(messageID, onAnswered);
        return;
    }
    const auto friends = core()->friendManager();
    const std::string authorID = message->getAuthor()->getID();
    const Callback<> onAnswered{this, [this, accept, messageID] {
                                    mAnsweredRequests.insert(messageID);
                                    core()->notify(accept ? SMSData::NOTIFICATION_FRIEND_INVITATION_ACCEPTED
                                                          : SMSData::NOTIFICATION_FRIEND_INVITATION_REJECTED,
                                                   {});
                                    reload();
                                }};
    if (accept)
        friends->acceptFriend(authorID, messageID, mThreadID, onAnswered);
    else
        friends->declineFriend(authorID, messageID, mThreadID, onAnswered);
}

// Empties the list at once instead of waiting for the load, and drops the labels that belonged to
// the old bubbles.
void MessengerChat::reload() {
    mLb.as<FXListBox>()->clearData();
    mSenderTexts.clear();
    loadMessages(0);
}

// The kind decides what the parameter means: an address, a map object, a player or an association.
// Any other kind is ignored.
void MessengerChat::onLink(Event& event) {
    const std::string kind = event.getParam()["type"].toString();
    const std::string parameter = event.getParam()["parameter"].toString();
    if (kind == "weblink") {
        // The text element gives only http and https addresses.
        Stage::getInstance()->openUrl(parameter);
    } else if (kind == "object") {
        const auto map = core()->region2D();
        // Without a map, or when the object is not found on it, the tap does nothing.
        if (const auto place = map ? map->getMapObject(parameter) : nullptr)
            map->centerOnObject(place);
    } else if (kind == "user") {
        openChild(FeatureScreens::profile(parameter));
    } else if (kind == "cooperation") {
        openChild(FeatureScreens::associationMembers(parameter));
    }
}

// Keeps one child at a time. A null screen leaves the present child open.
void MessengerChat::openChild(const Ref<FXScreen>& screen) {
    if (!screen)
        return;
    if (const Ref<FXScreen> previous = mChild.lock())
        kill(previous);
    mChild = screen;
    addChild(screen);
}

// A conversation that was never sent ends with its screen, so its temporary thread is removed
// here.
void MessengerChat::dispose() {
    if (mThreadID == NIL_GUID) {
        if (const auto controller = core()->messageController())
            controller->removeTemporaryThread(NIL_GUID);
    }
    if (const Ref<FXScreen> child = mChild.lock())
        kill(child);
    mSenderTexts.clear();
    mLb = mBtSend = mBtDelete = nullptr;
    mInput = nullptr;
    Screen::dispose();
}
