/*
 * Shows the contacts through a ContactList and turns clicks into screens: a profile for a player,
 * a directory or a new topic for a forum, a chat for a message button. Adding a player takes
 * several steps: searchPlayer() keeps the button's name, the popup returns a player, a question is
 * asked, and the friend manager makes the change and calls rebuild(). One opened screen at a time
 * is tracked in mOpened.
 */
#include "screens/messenger/TabContacts.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/message/MessageController.h"
#include "manager/message/ThreadData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardManager.h"
#include "screens/base/Popup.h"
#include "screens/controls/SearchPopup.h"
#include "screens/messenger/ContactContainers.h"
#include "screens/messenger/ContactList.h"
#include "screens/messenger/MessengerChat.h"
#include "screens/messenger/MessengerDirectory.h"
#include "screens/messenger/MessengerNewTopic.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

using namespace MessageProperties;

namespace {

constexpr const char* EXPAND_BUTTONS[] = {"mBtForums", "mBtFriends", "mBtWatchlist", "mBtIgnorelist", "mBtAssociation"};
constexpr const char* ADD_BUTTONS[] = {"mBtAddFriend", "mBtAddWatch", "mBtIgnoreWatch"};

// Taking the array by reference keeps its length N, so the range algorithm can walk it.
template <size_t N> bool isOneOf(const FXButton& button, const char* const (&names)[N]) {
    return std::ranges::any_of(names, [&](const char* name) { return button.hasName(name); });
}

/// Whether an update from elsewhere changes what the list shows.
bool needsRebuild(const GameModel& model, const std::vector<Ref<FXElement>>& users) {
    using namespace CoreEvents;
    const std::string& type = model.type;
    // A card concerns the list only if its player has a row there.
    if (type == EVENT_VCARD) {
        const std::string userID = model.object["userID"].toString();
        return std::ranges::any_of(users, [&](const Ref<FXElement>& row) {
            const Ref<ContactFriendContainer> player = row.as<ContactFriendContainer>();
            return player && player->id() == userID;
        });
    }
    // Only removals are listed: players added through this tab bring their own rebuild as a
    // callback from onPlayerPicked().
    return type == EVENT_USER_REMOVED_FROM_IGNORE_LIST || type == EVENT_FRIEND_REMOVED ||
           type == EVENT_OBSERVED_REMOVED;
}

} // namespace

TabContacts::TabContacts(const Ref<Screen>& messenger, std::string layoutFile, std::string marker)
    : AbstractTab(messenger, std::move(layoutFile), std::move(marker)) {}

void TabContacts::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mLb = require<FXListBox>("mLbContacts");
    mLb->setAllowSelection(true);
    mList = make<ContactList>(mLb, *this, true);
}

void TabContacts::rebuild() {
    if (mList)
        mList->updateList();
    // Comes after the list's update, since the scroll area has to be measured with the new rows.
    if (const Ref<FXElement> area = searchElementByName("mScrollableArea"))
        area->calc();
}

void TabContacts::updateScreen(const GameModel& model) {
    if (!mList)
        return;
    // While a profile is open every update rebuilds the list. Otherwise only the events named in
    // needsRebuild() do, and a friend being added is not among them.
    if (!mOpenedProfile && !needsRebuild(model, mList->users()))
        return;
    rebuild();
    if (model.type == CoreEvents::EVENT_FRIEND_ADDED) {
        if (const Ref<FriendData> record = model.object["friendData"].as<FriendData>())
            core()->vcardManager()->reloadVCard(record->getID());
    }
}

void TabContacts::onListBoxChange(FXListBox& list) {
    const Ref<AbstractContactContainer> row = list.getSelectedRow().as<AbstractContactContainer>();
    if (!row)
        return;
    if (row->contType() == AbstractContactContainer::CONTACT_PLAYER) {
        if (row->id() != NIL_GUID) {
            open(FeatureScreens::profile(row->id()));
            // Has to follow open(), which resets the flag for whatever screen it is given.
            mOpenedProfile = true;
        }
        return;
    }
    QuestSteps::report(QuestSteps::FORUM_OPENED);
    if (row->id() == NIL_GUID)
        return;
    // For rows other than players the contact type doubles as the message group, so the two sets
    // of values must stay aligned.
    const auto group = static_cast<MessageGroup>(row->contType());
    const std::vector<std::string> topics = core()->messageController()->getThreadIdsByGroup(group, row->id());
    // This check also guards topics.front(), which needs at least one element.
    if (topics.empty())
        open(make<MessengerNewTopic>(group, row->id()));
    else
        open(make<MessengerDirectory>(topics.front(), topics));
}

void TabContacts::onButtonClick(FXButton& button) {
    if (isOneOf(button, EXPAND_BUTTONS) && mList) {
        mList->handleExpand(button);
    } else if (isOneOf(button, ADD_BUTTONS)) {
        searchPlayer(button.name());
    } else if (button.hasName("mBtMessage")) {
        writeTo(button.data()["messageGroup"].toInt(), button.data()["id"].toString());
    }
    AbstractTab::onButtonClick(button);
}

void TabContacts::searchPlayer(std::string_view addButton) {
    // The search reports only a name and an id, so the list that the player is meant for has to be
    // remembered until then.
    mAddButton = addButton;
    SearchOptions search;
    search.serverInterface = "Account";
    search.successCB = {this, [this](const SearchEntry& found) { onPlayerPicked(found.label, found.id); }};
    open(make<SearchPopup>(search));
}

void TabContacts::onPlayerPicked(const std::string& name, const std::string& userID) {
    // The name goes into text that may be read as markup, so it is escaped; the id is passed on
    // unchanged.
    const std::string shown = escapeMarkup(name);
    const auto friends = core()->friendManager();
    // Each question below captures this callback by value, as its answer comes after this method
    // has returned.
    const Callback<> rebuilt{this, &TabContacts::rebuild};
    if (mAddButton == "mBtAddFriend") {
        Popup::ask(translate("IDS_MESSAGE_CONFIRM_FRIEND_REQUEST", {shown}),
                   {this, [friends, userID, rebuilt] { friends->addFriend(userID, rebuilt); }});
    } else if (mAddButton == "mBtAddWatch") {
        Popup::ask(translate("IDS_TO_VIEWLIST", {shown}),
                   {this, [friends, userID, rebuilt] { friends->observeFriend(userID, rebuilt); }});
    } else if (mAddButton == "mBtIgnoreWatch") {
        // The name is passed three times, once for each argument of this text.
        Popup::ask(translate("IDS_MESSAGE_IGNORE", {shown, shown, shown}),
                   {this, [friends, userID, rebuilt] { friends->ignoreUser(userID, rebuilt); }});
    }
}

void TabContacts::writeTo(int messageGroup, const std::string& id) {
    // A forum's message button goes straight to a new topic, even when topics exist; a click on
    // the row itself would open the directory then.
    if (messageGroup != MESSAGE_GROUP_PERSONAL) {
        open(make<MessengerNewTopic>(messageGroup, id));
        return;
    }
    const auto controller = core()->messageController();
    Ref<ThreadData> thread = controller->getThreadByParticipants({core()->profileManager()->getUserID(), id});
    if (!thread)
        thread = controller->addNewChat({id});
    open(make<MessengerChat>(thread->threadID()));
}

void TabContacts::open(const Ref<FXScreen>& screen) {
    const Ref<Screen> messenger = getScreenContainer();
    if (!screen || !messenger)
        return;
    // The previous screen goes first: onOpenedClosed() releases whatever mOpened holds, which must
    // not yet be the new screen.
    if (const Ref<FXScreen> previous = mOpened.lock())
        kill(previous);
    mOpenedProfile = false;
    mOpened = screen;
    registerEventListener(screen, FXScreen::SCREEN_DISPOSED, {this, &TabContacts::onOpenedClosed});
    messenger->addChild(screen);
}

void TabContacts::onOpenedClosed() {
    if (const Ref<FXScreen> opened = mOpened.lock())
        releaseEventListeners(opened);
    mOpened = nullptr;
    // With the flag down, updates go through needsRebuild() again.
    mOpenedProfile = false;
}

void TabContacts::dispose() {
    // Closed while mOpened still refers to it; the messenger is its parent, not this tab.
    if (const Ref<FXScreen> opened = mOpened.lock())
        kill(opened);
    mList = kill(mList);
    mLb = nullptr;
    AbstractTab::dispose();
}
