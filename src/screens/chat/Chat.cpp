/*
 * Runs the HUD chat as a go-between: the views pass on typed text, clicks and links, and the chat
 * controller holds the lines. A choice from the picker, a link or a search ends in choose() or
 * openConversation(), which set the caption and the controller's state and then redraw through
 * updateDisplay(). The small and the extended view take turns as mCurrentView. Channel entries are
 * filled in by activate(), and server events arrive through handle(), updateUI() and
 * handleCorporation().
 */
#include "screens/chat/Chat.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "base/Palette.h"
#include "base/Text.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChannelHandle.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/comm/Message.h"
#include "manager/comm/User.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "platform/window/InputEvents.h"
#include "platform/window/Stage.h"
#include "screens/chat/ChatViews.h"
#include "screens/chat/PrivateChat.h"
#include "screens/controls/FilterScreen.h"
#include "screens/controls/SearchPopup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXText.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <algorithm>

using namespace ChatProperties;

namespace {

constexpr std::uint32_t PRESENCE_COLOR = palette::STEEL;

/// Null while neither a channel nor a conversation is current.
const std::vector<Ref<Message>>* shownMessages(const ChatController& chat) {
    // A private state without a current conversation falls through to the channel's lines.
    if (chat.chatState() == STATE_CHANNEL_PRIVATE && chat.currentUserChat())
        return &chat.currentUserChat()->buffer();
    return chat.currentChannel() ? &chat.currentChannel()->buffer() : nullptr;
}

/// A link's parameter arrives in lower case.
Ref<User> partnerOfLink(const std::string& userID) {
    // Compares one by one, because the map's keys keep their own case and a lookup with the
    // lower-case ID could miss.
    for (const auto& [id, partner] : core()->chatController()->userChats()) {
        if (toLowerAscii(id) == userID)
            return partner;
    }
    return nullptr;
}

/// The shown line that a sender's link names, so that the profile can report it or ban its sender.
Ref<Message> lineOfLink(const ChatController& chat, const std::vector<std::string>& pieces) {
    const std::vector<Ref<Message>>* messages = shownMessages(chat);
    if (!messages || pieces.size() < 2)
        return nullptr;
    for (const Ref<Message>& message : *messages) {
        // Serial and sender must both agree: the pieces "ab" and "17" name the line with serial 17
        // whose sender ID is "ab" in lower case.
        if (std::to_string(message->mSerial) == pieces[1] && toLowerAscii(message->mSenderId) == pieces[0])
            return message;
    }
    return nullptr;
}

void openSendersProfile(const std::string& userID, const Ref<Message>& line) {
    if (!Utils::isGUID(userID) || userID == NIL_GUID)
        return;
    // The line still has the ID in its original case, while the one from the link is in lower
    // case, so the line's is preferred.
    const std::string senderID = line ? line->mSenderId : userID;
    if (const Ref<FXScreen> profile = FeatureScreens::profile(senderID, 1, line))
        core()->gameOverlay()->addScreen(profile);
}

} // namespace

// The composite channel is selected from the start, so that the caption and relabel() have a valid
// entry before activate() has run.
Chat::Chat(Ref<FXElement> smallMarker, Ref<FXElement> extendedMarker)
    : mSmallMarker(std::move(smallMarker)), mExtendedMarker(std::move(extendedMarker)),
      mSelected(ChatChannelList::fixedEntry(COMPOSITE_CHANNEL)) {}

void Chat::onCreate() {
    // Both members point to the same view at first, which is what makes isExtended() answer false.
    // The extended view is not built until resize() first needs it.
    mCurrentView = mSmallView = addView(make<ChatSmall>(this, mSmallMarker));
    mSmallView->setTextChannel(mSelected.label);
    mSmallView->enableButtons(false);
    // After the interface, which gives the key to the screens opened last.
    registerEventListener(Stage::getInstance(), KeyEvent::KEY_DOWN, {this, &Chat::onKeyDown}, -1);
}

// The back key folds the extended chat and is then used up, so that one press does not also act on
// listeners further down. With the small or a hidden view the key passes on untouched.
void Chat::onKeyDown(KeyEvent& event) {
    if (event.keyCode != KeyCode::BACK || !isExtended() || !mCurrentView->isShown())
        return;
    resize();
    event.stopImmediatePropagation();
    event.preventDefault();
}

Ref<AbstractChatView> Chat::addView(const Ref<AbstractChatView>& view) {
    view->initScreen();
    view->addEventListener(FXText::EVENT_LINK, {this, &Chat::onLink});
    return view;
}

// The channels are registered before one is chosen, because choose() selects by channel name. A
// channel that is already current stays. mActivated is set last: until then relabel() and
// handleCorporation() leave the list alone.
void Chat::activate() {
    const auto controller = core()->chatController();
    registerEventListener(controller, ChatController::EVENT_CONVERSATION_STARTED, {this, &Chat::updateDisplay});
    mChannels.fill();
    if (core()->chatManager()->isOnline()) {
        mCurrentView->enableButtons(true);
        announceOnline();
        if (!controller->currentChannel())
            choose(ChatChannelList::fixedEntry(COMPOSITE_CHANNEL));
    } else {
        mCurrentView->setNotice("IDS_CHAT_NO_CONNECTION");
    }
    mActivated = true;
}

// Sends one message to friends and corporation members together, with nobody listed twice. If A is
// a friend, B an invited one and the members are A, B and C, the first loop gives A, the second
// skips A and adds B and C.
void Chat::announceOnline() {
    std::vector<std::string> recipients;
    for (const auto& [id, record] : core()->friendManager()->getFriends()) {
        if (!record->isFriendInvited())
            recipients.push_back(id);
    }
    for (const std::string& member : core()->corporationManager()->getMembers(false, false)) {
        if (std::ranges::count(recipients, member) == 0)
            recipients.push_back(member);
    }
    const auto profile = core()->profileManager();
    core()->chatController()->sendChatInfoObject(recipients, Value::record({{"userID", profile->getUserID()},
                                                                            {"userName", profile->getUserName()},
                                                                            {"text", CoreEvents::EVENT_USER_ONLINE}}));
}

void Chat::setVisibility(bool visible) {
    mCurrentView->setShown(visible);
}

// Switches between the two views. The extended one is created on the first switch and kept, so
// later switches only show and hide.
void Chat::resize() {
    QuestSteps::report(QuestSteps::CHAT_RESIZED);
    const bool extend = !isExtended();
    if (Screen::isPortrait())
        core()->gameOverlay()->showCenterPositionButton(!extend);
    if (extend && !mExtendedView)
        mExtendedView = addView(make<ChatExtended>(this, mExtendedMarker));
    // Has to come before mCurrentView changes, or the old view would stay on the screen beside the
    // new one.
    mCurrentView->setShown(false);
    mCurrentView = extend ? mExtendedView : mSmallView;
    mCurrentView->setShown(true);
    mCurrentView->setTextChannel(core()->chatController()->currentChannelName());
    updateDisplay();
}

void Chat::updateDisplay() {
    const std::vector<Ref<Message>>* messages = shownMessages(*core()->chatController());
    // With nothing current the view keeps the lines it has.
    if (!messages)
        return;
    std::vector<ChatLine> lines;
    // The strip gets just the newest line: of five lines it starts at index 4, the extended view
    // at 0. An empty buffer starts at begin(), since end() - 1 would not be valid there.
    const auto first = isExtended() || messages->empty() ? messages->begin() : messages->end() - 1;
    for (auto message = first; message != messages->end(); ++message)
        lines.push_back(ChatController::getDisplayText(**message));
    mCurrentView->showLines(std::move(lines));
}

void Chat::openPicker() {
    const auto picker = make<FilterScreen>();
    const ChatChannelList::Position marked = mChannels.positionOf(mSelected);
    picker->setItems(mChannels.pickerItems());
    picker->setDefaultItem(marked.entry, marked.child);
    picker->addEventListener(FilterScreen::ITEM_IS_CHOSEN, {this, &Chat::onPicked});
    mPicker = picker;
    core()->gameOverlay()->addScreen(picker);
}

void Chat::onPicked(Event& event) {
    // Copied by value, so that the choice outlives the picker, which is killed before choose()
    // runs.
    const ChatEntry entry = *event.getParam()["entry"].unbox<ChatEntry>();
    kill(mPicker.lock());
    choose(entry);
}

// A private entry without a partner is the general one and opens the search; one with a partner
// resumes that conversation. Other entries select a channel. mSelected does not change while the
// search is open, so cancelling it leaves the chat where it was.
void Chat::choose(const ChatEntry& entry) {
    if (entry.type == PRIVATE_CHANNEL) {
        if (entry.partnerID.empty())
            searchPartner();
        else
            openConversation(entry.partnerName, entry.partnerID);
        return;
    }
    const auto association = core()->corporationManager();
    // Without a corporation there is no such channel to select, so the old selection stays.
    if (entry.type == ASSOCIATION_CHANNEL && !association->hasCorporation())
        return;
    mSelected = entry;
    setCaption(entry.type == ASSOCIATION_CHANNEL ? association->getName() : entry.label);
    // The state has to change along with the channel, because shownMessages() prefers the
    // conversation while the state is private.
    core()->chatController()->setStateBySelectedChannel(entry.type);
    core()->chatController()->selectChannel(entry.channelName);
    updateDisplay();
}

// Before activation only the caption is renewed, since filling the list would register channels
// too early. The selected entry is found again by channel and partner, not by label, so the change
// of language does not lose it. If it is not in the list, a channel falls back to the fixed label
// of its type and a conversation keeps the label it has.
void Chat::relabel() {
    if (mActivated)
        mChannels.relabel();
    if (const ChatEntry* entry = mChannels.find(mSelected))
        mSelected.label = entry->label;
    else if (mSelected.partnerID.empty())
        mSelected.label = ChatChannelList::fixedEntry(mSelected.type).label;
    const auto association = core()->corporationManager();
    setCaption(mSelected.type == ASSOCIATION_CHANNEL ? association->getName() : mSelected.label);
}

void Chat::searchPartner() {
    SearchOptions search;
    search.serverInterface = "Account";
    // A found player takes the same path as a conversation picked from the list.
    search.successCB = {this, [this](const SearchEntry& found) { openConversation(found.label, found.id); }};
    search.isPrivateChatScreen = true;
    core()->gameOverlay()->addScreen(make<PrivateChat>(search));
}

// Takes the place of the last steps of choose() for conversations. The redraw comes last, because
// it reads the state and the current conversation that the two controller calls before it set up.
void Chat::openConversation(const std::string& name, const std::string& userID) {
    mSelected = mChannels.addConversation(name, userID);
    setCaption(mSelected.label);
    mCurrentView->setNotice({});
    core()->chatController()->setStateBySelectedChannel(PRIVATE_CHANNEL);
    core()->chatController()->addPrivateChat(name, userID);
    updateDisplay();
}

void Chat::setCaption(const std::string& caption) {
    core()->chatController()->setCurrentChannelName(caption);
    mCurrentView->setTextChannel(caption);
}

// A moderator's text gets the mark in front. For others each pass drops one leading character of
// the decoded text and tests again, so repeated and encoded marks go too. A text that does not
// begin with the mark is returned just as typed, without decoding.
std::string Chat::outgoingText(std::string text, bool isModerator) {
    if (isModerator)
        return MODERATOR_MARK + text;
    // Receivers decode "%u002F" before they look for the mark.
    while (Utils::replaceUnicodeChars(text).starts_with(MODERATOR_MARK))
        text = Utils::replaceUnicodeChars(text).substr(1);
    return text;
}

void Chat::send(const std::string& typed) {
    const auto controller = core()->chatController();
    const std::string text = outgoingText(typed, core()->profileManager()->isChatMod());
    // Also catches a text that consisted of nothing but marks.
    if (text.empty())
        return;
    // The state decides between partner and channel. When the controller answers false, nothing is
    // redrawn.
    if (controller->chatState() == STATE_CHANNEL_PRIVATE ? controller->sendMessageToUser(text)
                                                         : controller->sendMessageToChannel(text)) {
        updateDisplay();
    }
}

// A channel link leads into that channel only from the composite channel; elsewhere the same link
// opens the sender's profile, without a line. A sender's link opens the profile together with the
// line, and a private link resumes a conversation already known to the controller. The first piece
// is the user's ID, the last one the channel's detail.
void Chat::onLink(Event& event) {
    const auto controller = core()->chatController();
    const std::string kind = event.getParam()["type"].toString();
    const std::vector<std::string> pieces = split(event.getParam()["parameter"].toString(), LINK_SEPARATOR);
    const bool namesChannel = kind == LINK_CHANNEL || kind == LINK_CITY_CHANNEL;
    if (namesChannel && controller->currentChannel() == controller->compositeChannel()) {
        followChannelLink(kind, pieces.back());
    } else if (namesChannel || kind == LINK_USER) {
        openSendersProfile(pieces.front(), kind == LINK_USER ? lineOfLink(*controller, pieces) : nullptr);
    } else if (const Ref<User> partner = partnerOfLink(pieces.front()); partner && kind == LINK_PRIVATE_CHANNEL) {
        openConversation(partner->displayname(), partner->id());
    }
}

// For a city the detail is the channel's name; otherwise it is the channel type's number as text.
// Other numbers do nothing.
void Chat::followChannelLink(const std::string& kind, const std::string& detail) {
    if (kind == LINK_CITY_CHANNEL) {
        choose({CITY_CHANNEL, translate(CHANNEL_LABELS[CITY_CHANNEL]), detail});
    } else if (detail == std::to_string(ASSOCIATION_CHANNEL)) {
        // The label can stay empty, because choose() captions this channel with the corporation's
        // name.
        choose({ASSOCIATION_CHANNEL, {}, shortName(ASSOCIATION_CHANNEL, core()->corporationManager()->getID())});
    } else if (detail == std::to_string(WORLD_CHANNEL)) {
        choose(ChatChannelList::fixedEntry(WORLD_CHANNEL));
    }
}

// Updates the flag on lines already received, in both directions, so that ignoring somebody or
// taking it back shows at once in the redrawn channels.
void Chat::handle(const GameModel& model) {
    const auto record = model.object["friendData"].as<FriendData>();
    for (const auto& [name, channel] : core()->chatController()->channels()) {
        for (const Ref<Message>& message : channel->buffer()) {
            if (message->mSenderId == record->getID())
                message->mIsIgnored = record->isIgnored();
        }
    }
    updateDisplay();
}

// Appends the notice to the partner's own lines, so it stays part of that conversation. It does
// nothing unless the chat is in the private state and a conversation with this user exists.
void Chat::updateUI(const GameModel& model) {
    const auto controller = core()->chatController();
    const auto conversation = controller->userChats().find(model.object["senderID"].toString());
    if (controller->chatState() != STATE_CHANNEL_PRIVATE || conversation == controller->userChats().end())
        return;
    const Ref<User> partner = conversation->second;
    // An event type other than the online one counts as offline.
    const char* notice = model.type == CoreEvents::EVENT_USER_ONLINE ? "IDS_USER_ONLINE" : "IDS_USER_OFFLINE";
    partner->addMessage(make<Message>(translate("IDS_MAIL_SYSTEM"), partner->id(), "",
                                      Locale::translate_f(notice, {model.object["userName"]}), TYPE_STANDARD,
                                      static_cast<double>(wallNowMs()) / MS_PER_SECOND, palette::hex(PRESENCE_COLOR)));
    // A conversation in the background gets its notice too, but needs no redraw.
    if (partner == controller->currentUserChat())
        updateDisplay();
}

void Chat::handleCorporation(const GameModel& model) {
    // Until activation the list is empty, and fill() will add the association itself.
    if (!mActivated)
        return;
    if (model.type == CoreEvents::EVENT_UPDATE_DATA) {
        mChannels.addAssociation();
    } else if (model.type == CoreEvents::EVENT_CORPORATION_LEAVE) {
        const auto controller = core()->chatController();
        // Noted before the removal, so that the fallback applies only if the removal took the
        // current channel away. A chat that had none before is left as it is.
        const bool hadChannel = static_cast<bool>(controller->currentChannel());
        mChannels.removeAssociation();
        // Without a current channel every line would be dropped.
        if (hadChannel && !controller->currentChannel())
            choose(ChatChannelList::fixedEntry(COMPOSITE_CHANNEL));
    }
}

void Chat::dispose() {
    mSmallView = kill(mSmallView);
    mExtendedView = kill(mExtendedView);
    // Only another reference to one of the two views, so it is dropped and not killed again.
    mCurrentView = nullptr;
    mSmallMarker = mExtendedMarker = nullptr;
    RootObject::dispose();
}
