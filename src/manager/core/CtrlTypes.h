/*
 * Defines the keys under which the game's controllers and managers are registered and looked up. A
 * key pairs a text with a class: the text is the value, and the class exists just in the key's
 * type, so a function that takes a `CtrlType<T>` can work with `T` without a cast by its caller.
 * `MainZarventhal`, for example, registers its `ProfileManager` under PROFILE_MANAGER. The text of
 * each key repeats the constant's name, which nothing enforces, so keep both in step when adding
 * or renaming one.
 */
#pragma once

#include <string_view>

// Declarations are enough here, because `CtrlType` has no member that uses `T`. That keeps the
// managers' headers out of every file that includes the keys; code that calls a manager must
// include its header itself.
class AbstractGameOverlay;
class AccelerationManager;
class AccountManager;
class AchievementController;
class AdventCalCtrl;
class BuildingManager;
class ChatController;
class ChatManager;
class CorporationManager;
class EventManager;
class EventScreenCtrl;
class ExtraActionCtrl;
class FOW;
class FirstGoldRewardManager;
class FriendManager;
class GameManager;
class HardwareWater;
class IEventTracker;
class IPropertyManager;
class IStartFlowCtrl;
class ItemManager2;
class LicenceManager;
class LotteryManager;
class MessageController;
class MinigameSearchController;
class MotionManager;
class NetConnectionCheck;
class ObjectManager;
class OptionsManager;
class Pathfinder;
class PersonalityManager;
class ProfileManager;
class QuestController;
class Region2D;
class SMSWidget;
class SkinController;
class SoundManager;
class TechManager;
class TenderingManager;
class TrackManager;
class Train3DCtrl;
class TrainManager;
class VCardManager;
class VCardManagerCorporation;
class Waggon3DCtrl;
class WaggonManager;
class ZarventhalSoundSystem;
class RegionTutorial;
class TutorialCtrl;
class TutorialStepsManager;
class TutorialTrackManager;

/// A key of the registry, with the class of what is registered under it.
template <class T> struct CtrlType { std::string_view name; };

namespace CtrlTypes {

// The class in the angle brackets decides what a lookup is typed as, so changing it affects the
// users of the key even though the text stays the same.
inline constexpr CtrlType<AbstractGameOverlay> GAME_OVERLAY{"GAME_OVERLAY"};
inline constexpr CtrlType<Region2D> REGION2D{"REGION2D"};
inline constexpr CtrlType<AccelerationManager> ACCELERATION_MANAGER{"ACCELERATION_MANAGER"};
inline constexpr CtrlType<AccountManager> ACCOUNT_MANAGER{"ACCOUNT_MANAGER"};
inline constexpr CtrlType<AchievementController> ACHIEVEMENTS_CTRL{"ACHIEVEMENTS_CTRL"};
inline constexpr CtrlType<ChatController> CHAT_CTRL{"CHAT_CTRL"};
inline constexpr CtrlType<ChatManager> CHAT_MANAGER{"CHAT_MANAGER"};
inline constexpr CtrlType<CorporationManager> CORPORATION_MANAGER{"CORPORATION_MANAGER"};
// Key and class go by different names: what is registered here is the `BuildingManager`.
inline constexpr CtrlType<BuildingManager> EFFECT_MANAGER{"EFFECT_MANAGER"};
inline constexpr CtrlType<EventManager> EVENT_MANAGER{"EVENT_MANAGER"};
inline constexpr CtrlType<FriendManager> FRIEND_MANAGER{"FRIEND_MANAGER"};
// Typed with the interface, so users of the key do not depend on the class that implements it.
inline constexpr CtrlType<IEventTracker> EVENT_TRACKER{"EVENT_TRACKER"};
// The constant has the name of its class. The argument in the brackets still means the class,
// since the constant is not yet declared at that point. From here on, inside this namespace, plain
// `FOW` is the constant, and the class has to be written `::FOW`.
inline constexpr CtrlType<FOW> FOW{"FOW"};
inline constexpr CtrlType<GameManager> GAME_MANAGER{"GAME_MANAGER"};
inline constexpr CtrlType<HardwareWater> HARDWARE_WATER{"HARDWARE_WATER"};
inline constexpr CtrlType<ItemManager2> ITEM_MANAGER{"ITEM_MANAGER"};
inline constexpr CtrlType<LicenceManager> LICENCE_MANAGER{"LICENCE_MANAGER"};
inline constexpr CtrlType<LotteryManager> LOTTERY_MANAGER{"LOTTERY_MANAGER"};
inline constexpr CtrlType<MessageController> MESSAGE_CTRL{"MESSAGE_CTRL"};
inline constexpr CtrlType<MotionManager> MOTION_MANAGER{"MOTION_MANAGER"};
inline constexpr CtrlType<NetConnectionCheck> NET_CONNECTION_CHECK{"NET_CONNECTION_CHECK"};
inline constexpr CtrlType<ObjectManager> OBJECT_MANAGER{"OBJECT_MANAGER"};
inline constexpr CtrlType<OptionsManager> OPTIONS_MANAGER{"OPTIONS_MANAGER"};
inline constexpr CtrlType<Pathfinder> PATHFINDER{"PATHFINDER"};
inline constexpr CtrlType<PersonalityManager> PERSONALITY_MANAGER{"PERSONALITY_MANAGER"};
// `MainZarventhal` fills this key itself once the libraries are loaded, unless a profile manager
// is already there.
inline constexpr CtrlType<ProfileManager> PROFILE_MANAGER{"PROFILE_MANAGER"};
inline constexpr CtrlType<IPropertyManager> PROPERTY_MANAGER{"PROPERTY_MANAGER"};
inline constexpr CtrlType<SkinController> SKIN_CTRL{"SKIN_CTRL"};
inline constexpr CtrlType<SMSWidget> SMS_WIDGET{"SMS_WIDGET"};
inline constexpr CtrlType<Train3DCtrl> TRAIN3D_CTRL{"TRAIN3D_CTRL"};
inline constexpr CtrlType<TrainManager> TRAIN_MANAGER{"TRAIN_MANAGER"};
inline constexpr CtrlType<TechManager> TECH_MANAGER{"TECH_MANAGER"};
inline constexpr CtrlType<TenderingManager> TENDERING_MANAGER{"TENDERING_MANAGER"};
inline constexpr CtrlType<TrackManager> TRACK_MANAGER{"TRACK_MANAGER"};
inline constexpr CtrlType<VCardManagerCorporation> VCARD_CORPORATION_MANAGER{"VCARD_CORPORATION_MANAGER"};
inline constexpr CtrlType<VCardManager> VCARD_MANAGER{"VCARD_MANAGER"};
inline constexpr CtrlType<WaggonManager> WAGGON_MANAGER{"WAGGON_MANAGER"};
inline constexpr CtrlType<Waggon3DCtrl> WAGGON3D_CTRL{"WAGGON3D_CTRL"};
inline constexpr CtrlType<QuestController> QUEST_CTRL{"QUEST_CTRL"};
inline constexpr CtrlType<FirstGoldRewardManager> FIRST_GOLD_REWARD_MANAGER{"FIRST_GOLD_REWARD_MANAGER"};
inline constexpr CtrlType<ExtraActionCtrl> EXTRA_ACTION_CTRL{"EXTRA_ACTION_CTRL"};
inline constexpr CtrlType<IStartFlowCtrl> STARTFLOW_CTRL{"STARTFLOW_CTRL"};
inline constexpr CtrlType<ZarventhalSoundSystem> ZARVENTHAL_SOUND_CTRL{"ZARVENTHAL_SOUND_CTRL"};
// Separate from ZARVENTHAL_SOUND_CTRL above, which belongs to another class.
inline constexpr CtrlType<SoundManager> SOUND_MANAGER{"SOUND_MANAGER"};
inline constexpr CtrlType<MinigameSearchController> MINIGAMESEARCH_CTRL{"MINIGAMESEARCH_CTRL"};
inline constexpr CtrlType<AdventCalCtrl> ADVENT_CALENDAR{"ADVENT_CALENDAR"};
inline constexpr CtrlType<EventScreenCtrl> EVENT_SCREEN_CTRL{"EVENT_SCREEN_CTRL"};

// Only the tutorial's registry holds these.
inline constexpr CtrlType<TutorialCtrl> TUTORIAL_CTRL{"TUTORIAL_CTRL"};
inline constexpr CtrlType<TutorialStepsManager> TUTORIAL_STEPS_MANAGER{"TUTORIAL_STEPS_MANAGER"};
// A key of its own beside REGION2D, with `RegionTutorial` as its class.
inline constexpr CtrlType<RegionTutorial> TUTORIAL_REGION{"TUTORIAL_REGION"};
inline constexpr CtrlType<TutorialTrackManager> TUTORIAL_TRACKMANAGER{"TUTORIAL_TRACKMANAGER"};

} // namespace CtrlTypes
