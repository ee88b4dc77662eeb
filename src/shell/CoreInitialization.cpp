/*
 * Starts the managers of a game as a chain in which later links wait for earlier answers. `start`
 * registers what needs no answer and sets off two branches: the world's values, and the profile,
 * which leads on to the corporation and then to the accounts. The branches meet in
 * `showHudWhenReady`, which builds the HUD only when the server values and the account manager are
 * both there. The completed HUD then starts the events and reports the game as ready. Managers are
 * handed to `core()` under a `CtrlTypes` key and fetched from there by later steps, so a manager
 * has to be registered before the step that uses it.
 */
#include "shell/CoreInitialization.h"

#include "manager/achievement/AchievementController.h"
#include "manager/analytics/SwrveEventTracker.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/PersonalityManager.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/core/NetConnectionCheck.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/EventManager.h"
#include "manager/game/GameManager.h"
#include "manager/licence/LicenceManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/message/MessageController.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/PropertyManagerDefault.h"
#include "manager/properties/PropertyManagerSpeed.h"
#include "manager/quest/QuestController.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/SkinController.h"
#include "manager/train/TechManager.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "mobile/AccelerationManager.h"
#include "mobile/MotionManager.h"
#include "platform/io/Settings.h"
#include "region/effects/FOW.h"
#include "region/effects/HardwareWater.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/Pathfinder.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/overlay/GameOverlays.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/startflow/StartFlowCreateAvatar.h"
#include "screens/welcome/ExtraActionCtrl.h"
#include "screens/welcome/FirstGoldRewardManager.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/basic/Globals.h"
#include "system/lang/TagReplacer.h"
#include "utils/timer/TimerManager.h"

namespace {

constexpr const char* ANALYTICS_APP_VERSION = "1.0";

// The launch variable has to read exactly "speed" to pick the speed variant; any other text gives
// the default manager.
Ref<IPropertyManager> makePropertyManager() {
    if (LaunchVars::get(LaunchVars::CONFIG) == "speed")
        return make<PropertyManagerSpeed>();
    return make<PropertyManagerDefault>();
}

// Looks the object manager up at each call, because the tag replacer gets this function before
// that manager is registered. While there is none, the name is empty.
std::string objectName(const std::string& id) {
    const auto objects = core()->objectManager();
    return objects ? objects->getObjectName(id) : std::string();
}

} // namespace

void CoreInitialization::start(const Callback<>& onFirstBatch) {
    TimerManager::getInstance();
    TagReplacer::setLookUps({.objectName = objectName, .actionTypeName = MtxActionManager::getActionTypeName});
    startMapServices();
    startProperties();
    startPlayerServices();
    // `Core::startInitialization` passes `Core::init` here, which sets up the event routes and the
    // error handling on top of the managers registered above.
    onFirstBatch();
}

void CoreInitialization::startMapServices() {
    // Only registered at this point; `onPropertyManagerCreated` initialises it once the server
    // values are in, and expects to find it.
    core()->registerCtrl(CtrlTypes::FOW, make<FOW>());
    core()->registerCtrl(CtrlTypes::ACCELERATION_MANAGER, make<AccelerationManager>());
    core()->registerCtrl(CtrlTypes::MOTION_MANAGER, make<MotionManager>());
    core()->registerAndInit(CtrlTypes::HARDWARE_WATER, make<HardwareWater>());
    core()->registerCtrl(CtrlTypes::PATHFINDER, make<Pathfinder>());
}

void CoreInitialization::startProperties() {
    const Ref<IPropertyManager> properties = makePropertyManager();
    // Without the world's values the map would never finish loading.
    registerEventListener(properties, IPropertyManager::DATA_FAILED_EVENT,
                          {this, [] { core()->showFatalError(Core::getErrorMessage(0)); }});
    // The listener above is in place before this call starts the manager, so that a failure
    // reported at once is caught as well.
    core()->registerAndInit(CtrlTypes::PROPERTY_MANAGER, properties, Value(),
                            Callback<>(this, &CoreInitialization::onPropertyManagerCreated));
    // `onPropertyManagerCreated` calls `init` on this manager without a check. That works because
    // answers come in only after `start` has returned.
    core()->registerCtrl(CtrlTypes::OBJECT_MANAGER, make<ObjectManager>());
}

void CoreInitialization::startPlayerServices() {
    // The profile manager has to exist before this class runs: nothing here registers it.
    const Ref<ProfileManager> profile = core()->profileManager();
    // The user id is read before `profile->init`, so it must be known by now and can't be
    // something that comes with the profile.
    core()->registerAndInit(CtrlTypes::ITEM_MANAGER, make<ItemManager2>(profile->getUserID()));
    VCardCorporation::initVCard();
    core()->registerCtrl(CtrlTypes::VCARD_CORPORATION_MANAGER, make<VCardManagerCorporation>());
    core()->registerCtrl(CtrlTypes::VCARD_MANAGER, make<VCardManager>());
    // Set before `init` starts the loading, so that the handler is there whenever the manager asks
    // for an avatar. It puts the creation screen on the UI root and passes `done` on to it.
    profile->setAvatarCreation(
        {this, [](const Callback<>& done) { FXUI::getInstance()->addChild(make<StartFlowCreateAvatar>(done)); }});
    // The rest of the player's branch hangs on this callback. The managers below are started
    // without waiting for it, so their `init` can't count on profile data.
    profile->init({}, {this, &CoreInitialization::onProfileManagerCreated});
    core()->registerAndInit(CtrlTypes::TECH_MANAGER, make<TechManager>());
    core()->registerAndInit(CtrlTypes::GAME_MANAGER, make<GameManager>());
    core()->registerAndInit(CtrlTypes::ACHIEVEMENTS_CTRL, make<AchievementController>());
    core()->registerAndInit(CtrlTypes::OPTIONS_MANAGER, make<OptionsManager>());
    core()->registerAndInit(CtrlTypes::SKIN_CTRL, make<SkinController>());
    core()->registerAndInit(CtrlTypes::FRIEND_MANAGER, make<FriendManager>());
    core()->registerAndInit(CtrlTypes::NET_CONNECTION_CHECK, make<NetConnectionCheck>());
    const Settings& settings = Settings::current();
    core()->registerCtrl(
        CtrlTypes::EVENT_TRACKER,
        make<SwrveEventTracker>(settings.analyticsAppId, settings.analyticsApiKey, ANALYTICS_APP_VERSION));
    // The list may arrive after the HUD.
    core()->registerAndInit(CtrlTypes::QUEST_CTRL, make<QuestController>(), Value(), Callback<>(this, [] {
                                // The button gets its own present visibility back, so the call is
                                // made for what the HUD does along with it and not to switch the
                                // button. If the list comes first, there is no HUD yet and the
                                // step is skipped.
                                if (const auto hud = core()->gameOverlay())
                                    hud->showCenterPositionButton(hud->isCenterButtonVisible());
                            }));
    core()->registerCtrl(CtrlTypes::FIRST_GOLD_REWARD_MANAGER, make<FirstGoldRewardManager>());
}

void CoreInitialization::onPropertyManagerCreated() {
    // Both are initialised before the flag is set, so that a HUD built by `showHudWhenReady` below
    // finds them ready.
    core()->objectManager()->init();
    core()->fow()->init();
    mHasServerValues = true;
    showHudWhenReady();
}

void CoreInitialization::onProfileManagerCreated() {
    const Value profile = core()->profileManager()->profileData();
    // Only this callback carries the chain on to the accounts and the HUD; the chat and the
    // licences below don't hold it up.
    core()->registerAndInit(CtrlTypes::CORPORATION_MANAGER, make<CorporationManager>(), profile["corporation"],
                            Callback<>(this, &CoreInitialization::onCorporationManagerCreated));
    core()->registerAndInit(CtrlTypes::CHAT_MANAGER, make<ChatManager>(),
                            Value::record({{"userID", core()->profileManager()->getUserID()}}));
    core()->registerAndInit(CtrlTypes::LICENCE_MANAGER, make<LicenceManager>(), profile["ownLicences"]);
}

void CoreInitialization::onCorporationManagerCreated() {
    core()->registerAndInit(CtrlTypes::ACCOUNT_MANAGER, make<AccountManager>(), core()->profileManager()->profileData(),
                            Callback<>(this, &CoreInitialization::onAccountManagerCreated));
    core()->registerCtrl(CtrlTypes::PERSONALITY_MANAGER, make<PersonalityManager>());
    // For a player without a corporation the manager is registered but not initialised at this
    // point.
    if (core()->corporationManager()->isMember())
        core()->personalityManager()->init();
    core()->registerAndInit(CtrlTypes::MESSAGE_CTRL, make<MessageController>());
    core()->registerCtrl(CtrlTypes::CHAT_CTRL, make<ChatController>());
}

void CoreInitialization::onAccountManagerCreated() {
    // If the server values are in already, the HUD is built here, before the effect and lottery
    // managers are registered. Code that may run that early has to check both for null, as the
    // handling of the "Infos" does.
    showHudWhenReady();
    // The building manager goes under the effect manager's key, so `effectManager()` is the way to
    // reach the buildings.
    core()->registerAndInit(CtrlTypes::EFFECT_MANAGER, make<BuildingManager>());
    core()->registerAndInit(CtrlTypes::LOTTERY_MANAGER, make<LotteryManager>());
}

void CoreInitialization::showHudWhenReady() {
    // Both branches call this. If the server values arrive before there is an account manager, the
    // call returns and the one from `onAccountManagerCreated` goes through. If the accounts come
    // first, the flag is still false and the call from `onPropertyManagerCreated` builds the HUD.
    if (!mHasServerValues || !core()->accountManager())
        return;
    const Ref<AbstractGameOverlay> hud = makeGameOverlay(core()->scenarioType());
    // Set before the HUD joins the display, so that its completion can't come too early to be
    // reported.
    hud->coreInitializationCb = {this, &CoreInitialization::onGameOverlayComplete};
    core()->registerCtrl(CtrlTypes::GAME_OVERLAY, hud);
    // Index 0 puts the HUD below whatever else stands on the root, such as the avatar creation.
    FXUI::getInstance()->addChildAt(hud, 0);
}

void CoreInitialization::onGameOverlayComplete() {
    core()->registerAndInit(CtrlTypes::EVENT_MANAGER, make<EventManager>(), Value(),
                            Callback<>(this, &CoreInitialization::onEventManagerInitialized));
    core()->registerAndInit(CtrlTypes::SMS_WIDGET, make<SMSWidget>());
    core()->registerCtrl(CtrlTypes::EXTRA_ACTION_CTRL, make<ExtraActionCtrl>());
    mOnReady();
    // From here on `Core::startInitialization` throws until a restart clears the flag.
    core()->setInitialization(true);
}

void CoreInitialization::onEventManagerInitialized() {
    core()->registerCtrl(CtrlTypes::ADVENT_CALENDAR, make<AdventCalCtrl>());
    core()->registerCtrl(CtrlTypes::EVENT_SCREEN_CTRL, make<EventScreenCtrl>());
}
