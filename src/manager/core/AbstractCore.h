#pragma once

#include "base/Value.h"
#include "manager/core/CtrlTypes.h"
#include "system/basic/BasicSingleton.h"

#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class IGameHud;
class INotifier;

/// The registry through which everything reaches the managers of a running game. It owns what is registered.
/// Every getter is null until its manager is registered, and again after a restart.
class AbstractCore : public BasicSingleton {
public:
    /// Stores the element, unless the key is taken.
    template <class T> void registerCtrl(CtrlType<T> type, const std::type_identity_t<Ref<T>>& element) {
        store(type.name, element);
    }

    /// The same, and then calls `init` (data, callback) on whichever holds the key: on a taken key, the earlier object
    /// starts again with these arguments. Without a callback, the one that `init` defaults to is used.
    template <class T>
    void registerAndInit(CtrlType<T> type, const std::type_identity_t<Ref<T>>& element, const Value& data = {}) {
        store(type.name, element);
        getCtrl(type)->init(data);
    }
    template <class T, class Done>
    void registerAndInit(CtrlType<T> type, const std::type_identity_t<Ref<T>>& element, const Value& data,
                         const Done& callback) {
        store(type.name, element);
        getCtrl(type)->init(data, callback);
    }

    template <class T> Ref<T> getCtrl(CtrlType<T> type) const { return Ref<T>::known(find(type.name)); }

    Ref<AbstractGameOverlay> gameOverlay() const { return getCtrl(CtrlTypes::GAME_OVERLAY); }
    /// The HUD, as managers and the map ask it; null while there is none.
    IGameHud* hud() const;
    /// The same where a HUD must be: throws while there is none.
    IGameHud& requireHud() const;
    Ref<Region2D> region2D() const { return getCtrl(CtrlTypes::REGION2D); }
    Ref<AccelerationManager> accManager() const { return getCtrl(CtrlTypes::ACCELERATION_MANAGER); }
    Ref<AccountManager> accountManager() const { return getCtrl(CtrlTypes::ACCOUNT_MANAGER); }
    Ref<AchievementController> achievementCtrl() const { return getCtrl(CtrlTypes::ACHIEVEMENTS_CTRL); }
    Ref<ChatController> chatController() const { return getCtrl(CtrlTypes::CHAT_CTRL); }
    Ref<ChatManager> chatManager() const { return getCtrl(CtrlTypes::CHAT_MANAGER); }
    Ref<CorporationManager> corporationManager() const { return getCtrl(CtrlTypes::CORPORATION_MANAGER); }
    Ref<BuildingManager> effectManager() const { return getCtrl(CtrlTypes::EFFECT_MANAGER); }
    Ref<EventManager> eventManager() const { return getCtrl(CtrlTypes::EVENT_MANAGER); }
    Ref<FriendManager> friendManager() const { return getCtrl(CtrlTypes::FRIEND_MANAGER); }
    Ref<IEventTracker> eventTracker() const { return getCtrl(CtrlTypes::EVENT_TRACKER); }
    Ref<FOW> fow() const { return getCtrl(CtrlTypes::FOW); }
    Ref<GameManager> gameManager() const { return getCtrl(CtrlTypes::GAME_MANAGER); }
    Ref<HardwareWater> hardwareWater() const { return getCtrl(CtrlTypes::HARDWARE_WATER); }
    Ref<ItemManager2> itemManager() const { return getCtrl(CtrlTypes::ITEM_MANAGER); }
    Ref<LicenceManager> licenceManager() const { return getCtrl(CtrlTypes::LICENCE_MANAGER); }
    Ref<LotteryManager> lotteryManager() const { return getCtrl(CtrlTypes::LOTTERY_MANAGER); }
    Ref<MessageController> messageController() const { return getCtrl(CtrlTypes::MESSAGE_CTRL); }
    Ref<MotionManager> motionManager() const { return getCtrl(CtrlTypes::MOTION_MANAGER); }
    Ref<NetConnectionCheck> netConnectionCheck() const { return getCtrl(CtrlTypes::NET_CONNECTION_CHECK); }
    Ref<ObjectManager> objectManager() const { return getCtrl(CtrlTypes::OBJECT_MANAGER); }
    Ref<OptionsManager> optionsManager() const { return getCtrl(CtrlTypes::OPTIONS_MANAGER); }
    Ref<Pathfinder> pathfinder() const { return getCtrl(CtrlTypes::PATHFINDER); }
    Ref<PersonalityManager> personalityManager() const { return getCtrl(CtrlTypes::PERSONALITY_MANAGER); }
    Ref<ProfileManager> profileManager() const { return getCtrl(CtrlTypes::PROFILE_MANAGER); }
    Ref<IPropertyManager> propertyManager() const { return getCtrl(CtrlTypes::PROPERTY_MANAGER); }
    Ref<SkinController> skinCtrl() const { return getCtrl(CtrlTypes::SKIN_CTRL); }
    Ref<SMSWidget> smsWidget() const { return getCtrl(CtrlTypes::SMS_WIDGET); }
    /// The notification widget, as managers and the map tell it; null until the HUD has loaded.
    INotifier* notifier() const;
    /// Shows a notification of that `SMSData` type, when the widget is there.
    void notify(int type, const ValueList& stringData = {}) const;
    Ref<Train3DCtrl> train3DCtrl() const { return getCtrl(CtrlTypes::TRAIN3D_CTRL); }
    Ref<TrainManager> trainManager() const { return getCtrl(CtrlTypes::TRAIN_MANAGER); }
    Ref<TechManager> techManager() const { return getCtrl(CtrlTypes::TECH_MANAGER); }
    Ref<TenderingManager> tenderingManager() const { return getCtrl(CtrlTypes::TENDERING_MANAGER); }
    Ref<TrackManager> trackManager() const { return getCtrl(CtrlTypes::TRACK_MANAGER); }
    Ref<VCardManagerCorporation> vcardCorporationManager() const {
        return getCtrl(CtrlTypes::VCARD_CORPORATION_MANAGER);
    }
    Ref<VCardManager> vcardManager() const { return getCtrl(CtrlTypes::VCARD_MANAGER); }
    Ref<WaggonManager> waggonManager() const { return getCtrl(CtrlTypes::WAGGON_MANAGER); }
    Ref<Waggon3DCtrl> waggon3DCtrl() const { return getCtrl(CtrlTypes::WAGGON3D_CTRL); }
    Ref<QuestController> questCtrl() const { return getCtrl(CtrlTypes::QUEST_CTRL); }
    Ref<FirstGoldRewardManager> firstGoldRewardManager() const { return getCtrl(CtrlTypes::FIRST_GOLD_REWARD_MANAGER); }
    Ref<ExtraActionCtrl> extraActionCtrl() const { return getCtrl(CtrlTypes::EXTRA_ACTION_CTRL); }
    Ref<IStartFlowCtrl> startFlowCtrl() const { return getCtrl(CtrlTypes::STARTFLOW_CTRL); }
    Ref<MinigameSearchController> minigameSearchController() const { return getCtrl(CtrlTypes::MINIGAMESEARCH_CTRL); }
    Ref<AdventCalCtrl> adventCalendarCtrl() const { return getCtrl(CtrlTypes::ADVENT_CALENDAR); }
    Ref<EventScreenCtrl> eventScreenController() const { return getCtrl(CtrlTypes::EVENT_SCREEN_CTRL); }

    // These two are made on first use.
    Ref<SoundManager> soundManager();
    Ref<ZarventhalSoundSystem> zarventhalSoundSystem();

    /// Whether the start-up chain has finished.
    bool initialization() const { return mInitialized; }
    void setInitialization(bool finished) { mInitialized = finished; }
    /// The folder of the game's files, ending in a slash.
    const std::string& appURL() const { return mAppURL; }
    void setAppURL(std::string url) { mAppURL = std::move(url); }

    static std::string getErrorMessage(int errorCode);

    void dispose() override;

protected:
    /// Disposes the entry, which can still be found meanwhile, and frees its key.
    void disposeCtrl(std::string_view type);
    /// Frees the key and leaves its entry as it is.
    void forgetCtrl(std::string_view type);
    /// Disposes every entry but the one under `keptType`, the newest first.
    void disposeCtrls(std::string_view keptType = {});

private:
    struct Entry {
        std::string_view type;
        ObjectRef ctrl;
    };

    void store(std::string_view type, const ObjectRef& element);
    ObjectRef find(std::string_view type) const;

    /// In the order of registration, which disposal goes by, newest first.
    std::vector<Entry> mCtrlDic;
    /// Keys are a few dozen names in capitals, which their length and three letters tell apart well enough; a
    /// general hash would cost as much as the look-up.
    struct KeyHash {
        std::size_t operator()(std::string_view key) const {
            if (key.empty())
                return 0;
            const auto letter = [&](std::size_t at) { return std::size_t(static_cast<unsigned char>(key[at])); };
            return (key.size() * 0x9E3779B1u) ^ (letter(0) << 16) ^ (letter(key.size() / 2) << 8) ^
                   letter(key.size() - 1);
        }
    };

    /// The same entries by key: a game looks its managers up thousands of times a second.
    std::unordered_map<std::string_view, ObjectRef, KeyHash> mCtrlIndex;
    bool mInitialized = false;
    std::string mAppURL;
};
