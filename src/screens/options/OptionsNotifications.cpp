/*
 * Ties the switches of the notification page to the stored options, in which one number per kind
 * of news holds its channels as bits. On loading, the table of switches gives each one its option
 * id, its channel and, where a kind has two, the name of its partner. A click reads these back
 * from the switch, joins the states of both partners into one mask, and merges the manager's
 * present options into mOptions before writing them all back and saving. The two e-mail kinds are
 * then reported to the server as well.
 */
#include "screens/options/OptionsNotifications.h"

#include "enums/vestrel/MailType.h"
#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "system/UI/fxUI/FXSwitch.h"

namespace {

constexpr int MESSAGE = OptionsManager::NOTIFICATION_TYPE_MESSAGE;
constexpr int TOAST = OptionsManager::NOTIFICATION_TYPE_SMS;
constexpr int EMAIL = OptionsManager::NOTIFICATION_TYPE_EMAIL;

/// One channel of one kind of news. A kind with two switches names the other one as its partner.
struct NotificationSwitch {
    std::string_view name;
    int option;
    int channel;
    // Empty when the option has just one switch here, so that its mask is either this channel or
    // 0.
    std::string_view partner = {};
};

// Partners name each other and share the option id but not the channel. If one of the two left its
// partner out, a click on it would store a mask without the other channel and so turn that one
// off.
constexpr NotificationSwitch NOTIFICATION_SWITCHES[] = {
    {"mSwitchSystemCityGrowth", OptionTypes::NOTIFICATION_CITY_GROWTH, MESSAGE, "mSwitchCityGrowth"},
    {"mSwitchSystemEndgame", OptionTypes::NOTIFICATION_ENDGAME_WARE_COMPLETED, MESSAGE},
    {"mSwitchSystemCityDeliveries", OptionTypes::NOTIFICATION_PRESTIGE_CITY, MESSAGE},
    {"mSwitchSystemFactoryGrowth", OptionTypes::NOTIFICATION_FACTORY_GROWTH, MESSAGE, "mSwitchFactoryGrowth"},
    {"mSwitchSystemStationBonusHas", OptionTypes::NOTIFICATION_BONUS_COLLECTED, MESSAGE},
    {"mSwitchSystemCompetitionResult", OptionTypes::NOTIFICATION_RESULT_COMPETITION, MESSAGE},
    {"mSwitchSystemLicenceResult", OptionTypes::NOTIFICATION_RESULT_LICENCE, MESSAGE},
    {"mSwitchSystemAuctionResult", OptionTypes::NOTIFICATION_END_WORKER, MESSAGE, "mSwitchWorkerEnd"},
    {"mSwitchSystemTitleAwarded", OptionTypes::NOTIFICATION_TITLE, MESSAGE},
    {"mSwitchSystemPlusAccountInterest", OptionTypes::NOTIFICATION_INTERESTS, MESSAGE},
    {"mSwitchCityGrowth", OptionTypes::NOTIFICATION_CITY_GROWTH, TOAST, "mSwitchSystemCityGrowth"},
    {"mSwitchFactoryGrowth", OptionTypes::NOTIFICATION_FACTORY_GROWTH, TOAST, "mSwitchSystemFactoryGrowth"},
    {"mSwitchFactoryMajorities", OptionTypes::NOTIFICATION_FACTORY_MAJORITY, TOAST},
    {"mSwitchFactoryCalculation", OptionTypes::NOTIFICATION_FACTORY_WORKLOAD, TOAST},
    {"mSwitchStationBuilding", OptionTypes::NOTIFICATION_BUILDING_FINISHED, TOAST},
    {"mSwitchStationBonus", OptionTypes::NOTIFICATION_BONUS_COLLECTABLE, TOAST},
    {"mSwitchAccountLimit", OptionTypes::NOTIFICATION_ACCOUNT_LIMIT, TOAST},
    {"mSwitchResearchPoints", OptionTypes::NOTIFICATION_RESEARCH_POINT, TOAST},
    {"mSwitchCompetition", OptionTypes::NOTIFICATION_START_COMPETITION, TOAST},
    {"mSwitchLicenseStart", OptionTypes::NOTIFICATION_START_LICENCE, TOAST},
    {"mSwitchWorkerStart", OptionTypes::NOTIFICATION_START_WORKER, TOAST},
    {"mSwitchWorkerBid", OptionTypes::NOTIFICATION_WORKER_BID, TOAST},
    {"mSwitchWorkerEnd", OptionTypes::NOTIFICATION_END_WORKER, TOAST, "mSwitchSystemAuctionResult"},
    {"mSwitchSupport", OptionTypes::NOTIFICATION_SUPPORT, TOAST},
    {"mSwitchNewMessage", OptionTypes::NOTIFICATION_SYSTEM_MAIL_RECEIVED, TOAST},
    {"mSwitchAchievements", OptionTypes::NOTIFICATION_ACHIEVEMENT_COMPLETED, TOAST},
    {"mSwitchMailEra", OptionTypes::NOTIFICATION_ERA_CHANGE, EMAIL},
    {"mSwitchMailEngine", OptionTypes::NOTIFICATION_TRAIN_CONDITION, EMAIL},
};

/// The slot of a channel in a switch's table of partners.
int slotOf(int channel) {
    // The slot is also a bit number: onSwitchClick adds 1 << slot for a partner, so the three
    // channels need the values 1, 2 and 4, in this order.
    return channel == MESSAGE ? 0 : channel == TOAST ? 1 : 2;
}

} // namespace

OptionsNotifications::OptionsNotifications() {
    loadXML(sharedLayout("OptionsNotifications"));
}

OptionsNotifications::~OptionsNotifications() = default;

void OptionsNotifications::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<OptionsManager> options = core()->optionsManager();
    mOptions = options->getOptions();
    for (const NotificationSwitch& entry : NOTIFICATION_SWITCHES) {
        const Ref<FXSwitch> element = require<FXSwitch>(entry.name);
        Value data = Value::record({{"type", entry.option}, {"notificationType", entry.channel}});
        if (!entry.partner.empty()) {
            // One slot per channel. Just the partner's is filled with text, and onSwitchClick
            // passes over the others.
            ValueList partners(3);
            // A partner's name has to be the name of a row in the table, since the iterator is
            // dereferenced directly.
            const auto partner = std::ranges::find(NOTIFICATION_SWITCHES, entry.partner, &NotificationSwitch::name);
            // By name: a switch that held its partner would keep it alive.
            partners[slotOf(partner->channel)] = std::string(entry.partner);
            data.set("partners", Value::listOf(partners));
        }
        element->setData(std::move(data));
        element->setSwitchState(options->getBoolOption(entry.option, entry.channel));
    }
    // This switch has no row in the table and so no option to store; it is locked against clicks.
    const Ref<FXElement> feedback = require("mSwitchSystemFeedback");
    feedback->setEnable(false);
    feedback->setClickable(false);
}

void OptionsNotifications::onSwitchClick(FXSwitch& element) {
    Screen::onSwitchClick(element);
    const Value data = element.data();
    // Switches outside the table carry no option id and have nothing to store.
    if (!data["type"].isNumber())
        return;
    const int option = data["type"].toInt();
    // A switch turned off adds nothing itself, yet its partner's channel stays: city growth's
    // on-screen switch off with its message switch on gives 0 + (1 << 0) = 1.
    int mask = element.getSwitchState() ? data["notificationType"].toInt() : 0;
    const ValueList partners = data["partners"].items();
    for (std::size_t slot = 0; slot < partners.size(); ++slot) {
        const Ref<FXSwitch> partner =
            partners[slot].isText() ? search<FXSwitch>(partners[slot].toString()) : Ref<FXSwitch>();
        if (partner && partner->getSwitchState())
            mask += 1 << slot;
    }
    const Ref<OptionsManager> options = core()->optionsManager();
    // The options screen beside this page changes options too (the chat switch): the copy takes in what changed
    // since, or writing it back would undo that.
    for (auto& [id, value] : options->getOptions())
        mOptions[id] = std::move(value);
    // An unchanged mask ends here, before the saving and the server call below.
    if (mOptions[option].looseEquals(mask))
        return;
    mOptions[option] = mask;

    for (const auto& [id, value] : mOptions)
        options->setOption(id, value);
    options->saveOptions();

    // The e-mails that the game server sends only with the player's leave.
    const auto sendMailPermission = [this](int type, std::string_view switchName) {
        const bool activated = require<FXSwitch>(switchName)->getSwitchState();
        serverCall("Profile", "setMailPermissions",
                   {Value::list({Value::record({{"mailType", type}, {"activated", activated}})})});
    };
    if (option == OptionTypes::NOTIFICATION_ERA_CHANGE)
        sendMailPermission(MailType::ERA_CHANGE, "mSwitchMailEra");
    else if (option == OptionTypes::NOTIFICATION_TRAIN_CONDITION)
        sendMailPermission(MailType::TRAIN_DESTROYED, "mSwitchMailEngine");
}
