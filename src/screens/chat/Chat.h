#pragma once

#include "screens/chat/ChatChannelList.h"
#include "system/basic/RootObject.h"

class AbstractChatView;
class FXElement;
class KeyEvent;
class FilterScreen;
struct GameModel;

/// The chat on the HUD: a strip with the newest line, which opens into the whole list with an input. Channels,
/// conversations and their lines are the chat controller's.
class Chat final : public RootObject {
public:
    Chat(Ref<FXElement> smallMarker, Ref<FXElement> extendedMarker);

    /// Sets up the channels, once the map knows the player's cities.
    void activate();
    bool activated() const { return mActivated; }
    void setVisibility(bool visible);
    bool isExtended() const { return mCurrentView != mSmallView; }
    ChatProperties::ChannelType selectedChannel() const { return mSelected.type; }

    void updateDisplay();
    /// Takes the events of the ignore list.
    void handle(const GameModel& model);
    /// Tells an open conversation that the partner has come online or gone offline.
    void updateUI(const GameModel& model);
    void handleCorporation(const GameModel& model);
    /// Shows the channels' names in the language now chosen.
    void relabel();

    // For the views.
    void resize();
    void openPicker();
    void send(const std::string& typed);

    /// What goes out for a typed text: only a moderator's begins with the moderators' mark.
    static std::string outgoingText(std::string text, bool isModerator);

    void dispose() override;

private:
    void onCreate() override;
    void onKeyDown(KeyEvent& event);
    Ref<AbstractChatView> addView(const Ref<AbstractChatView>& view);
    void announceOnline();
    void onPicked(Event& event);
    void choose(const ChatEntry& entry);
    void searchPartner();
    void openConversation(const std::string& name, const std::string& userID);
    void setCaption(const std::string& caption);
    void onLink(Event& event);
    void followChannelLink(const std::string& kind, const std::string& detail);

    Ref<FXElement> mSmallMarker;
    Ref<FXElement> mExtendedMarker;
    Ref<AbstractChatView> mSmallView;
    Ref<AbstractChatView> mExtendedView;
    Ref<AbstractChatView> mCurrentView;
    Weak<FilterScreen> mPicker;
    ChatChannelList mChannels;
    ChatEntry mSelected;
    bool mActivated = false;
};
