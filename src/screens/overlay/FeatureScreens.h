#pragma once

#include "screens/overlay/ScreenClass.h"

class Message;

/// The one place where the HUD, its notices and the notifications name the screens of the features. Each function
/// makes a screen without showing it, and gives null for one that the game does not have.
namespace FeatureScreens {

/// What the buttons of the status bar, the tab bar and its menu open.
std::vector<ScreenButton> buttons();

Ref<FXScreen> station(const std::string& userID, int userStatus, int openScreen);
/// Makes the large pictures of the screens whose first opening would make them, the player's own station and the
/// research tree, one after another so that no frame makes more than one. They are kept as those screens keep them;
/// the owner's end drops what has not arrived.
void preparePictures(const Ref<Object>& owner);
Ref<FXScreen> techtree(int era);
Ref<FXScreen> trainBuy(bool next);
/// `tab` is a `Vehicles::State`; the first is the trains.
Ref<FXScreen> vehicles(int tab = 0);
/// `initialTab` is a `Profile` tab: 1 the profile, 2 the prestige history, 3 the avatar. `message` is the chat line
/// that the profile is opened for.
Ref<FXScreen> profile(const std::string& userID, int initialTab = 1, const Ref<Message>& message = nullptr);
Ref<FXScreen> city(const std::string& cityID);
Ref<FXScreen> factory(const std::string& factoryID);
/// `tab` is a `Rankings::TabState`, `category` a prestige category from 0 to 5 or -1; `preselectedID` a player, an
/// association or a city whose page the list starts on.
Ref<FXScreen> rankings(int tab = 1, int category = -1, const std::string& preselectedID = {});
/// The ranking of the associations, on the page of that one.
Ref<FXScreen> associationRankings(const std::string& associationID);
Ref<FXScreen> licences(int tab = 0);
Ref<FXScreen> achievements();
/// `tab` is an `Association` state; one without a page opens on the members.
Ref<FXScreen> association(int tab);
Ref<FXScreen> associationMembers(const std::string& associationID);
/// The search for an association, for a player without one.
Ref<FXScreen> freeAgent();
/// The messenger, with the conversation with that player open.
Ref<FXScreen> conversation(const std::string& userID);
/// The messenger, with the forum of that city open.
Ref<FXScreen> cityForum(const std::string& cityID);
Ref<FXScreen> eras(bool showNextEra);
/// The options, open on their map page.
Ref<FXScreen> mapOptions();
Ref<FXScreen> inviteFriends();
Ref<FXScreen> searchPrizes();
Ref<FXScreen> endgameWarning(const std::string& event);

} // namespace FeatureScreens
