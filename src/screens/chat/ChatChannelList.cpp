/*
 * Builds the tree of entries that the chat's picker offers and registers the matching channels
 * with the chat controller. Top-level entries are channels, conversations or menus whose children
 * are cities or languages. fill() makes everything but the conversations, which addConversation()
 * appends one by one. Entries are recognised by channel name and partner ID together, so labels
 * may change freely, and positionOf() is the search that the other lookups build on.
 */
#include "screens/chat/ChatChannelList.h"

#include "base/Text.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChatController.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "system/lang/LanguageUtils.h"
#include "system/lang/Locale.h"

#include <algorithm>

using namespace ChatProperties;

namespace {

constexpr const char* CITY_COLOR = "f1932d";
constexpr const char* ASSOCIATION_COLOR = "90c987";

// Languages are told apart by flag, so two codes with the same flag count as the same language.
int flagOf(const std::string& languageCode) {
    return LanguageUtils::getFlagID({languageCode}).front().id;
}

// An entry with neither a channel nor a partner cannot be chosen itself and only holds children.
bool isMenu(const ChatEntry& entry) {
    return entry.channelName.empty() && entry.partnerID.empty();
}

Value pickerItem(const ChatEntry& entry) {
    // A sitter may not use the association's channel or start a search for a partner.
    // Conversations have no channel name, so they stay enabled.
    const bool isOwnersOnly = entry.type == ASSOCIATION_CHANNEL || entry.channelName == shortName(PRIVATE_CHANNEL);
    // A menu without children is disabled too, as it would open onto nothing.
    const bool isDisabled = (isOwnersOnly && core()->isSitterMode()) || (isMenu(entry) && entry.children.empty());
    Value item = Value::record({{"label", entry.label}, {"disableItem", isDisabled}, {"entry", Value::box(entry)}});
    if (!entry.icon.empty())
        item.set("extraIcon", entry.icon);
    if (isMenu(entry)) {
        Value children = Value::list();
        for (const ChatEntry& child : entry.children)
            children.push(pickerItem(child));
        item.set("children", children);
    }
    return item;
}

} // namespace

ChatEntry ChatChannelList::fixedEntry(ChannelType type) {
    return {type, Locale::translate(CHANNEL_LABELS[type]), shortName(type)};
}

// On a single-language server "com" gives no language channel, "us" gives "us" and any other
// country "en". On a multi-language server the region is cut off and English and repeats are left
// out: "en-GB", "de-DE", "de-AT" and "fr" give "de" and "fr".
std::vector<std::string> ChatChannelList::languageCodes(bool isMultiLanguage, const std::vector<std::string>& languages,
                                                        const std::string& loginCountry) {
    if (!isMultiLanguage) {
        if (loginCountry == "com")
            return {};
        return {loginCountry == "us" ? "us" : "en"};
    }
    std::vector<std::string> codes;
    for (const std::string& language : languages) {
        const std::string code = split(language, "-").front();
        if (flagOf(code) != flagOf("en") && std::ranges::count(codes, code) == 0)
            codes.push_back(code);
    }
    return codes;
}

// The order matters: addAssociation() puts its entry in front of the city menu, which must exist
// by then, or the entry would land at the end.
void ChatChannelList::fill() {
    const ChatEntry world = fixedEntry(WORLD_CHANNEL);
    mEntries.insert(mEntries.begin(), {fixedEntry(COMPOSITE_CHANNEL), world, fixedEntry(PRIVATE_CHANNEL)});
    core()->chatController()->addChannel(world.channelName, world.label, WORLD_CHANNEL, true, "", world.label);
    addCities();
    addLanguages();
    addAssociation();
}

ChatEntry ChatChannelList::addCity(const City& city) {
    const ChatEntry entry{CITY_CHANNEL, city.getName(), shortName(CITY_CHANNEL, city.getID()), "Icons/IcoCity-64"};
    core()->chatController()->addChannel(entry.channelName, "IDS_CHAT_WORLD", CITY_CHANNEL, true, CITY_COLOR,
                                         entry.label);
    return entry;
}

// The home city, if there is one, comes first, followed by the cities connected to the player's
// tracks. Home is skipped in the loop, so it is neither listed nor registered twice.
void ChatChannelList::addCities() {
    ChatEntry menu{CITY_CHANNEL, Locale::translate("IDS_TOWN")};
    const Ref<City> home = core()->objectManager()->getCity(core()->profileManager()->getLocationID());
    if (home)
        menu.children.push_back(addCity(*home));
    for (const Ref<City>& city : core()->objectManager()->getCitiesSortByType(0)) {
        if (city != home && core()->trackManager()->isConnected(city->getID()))
            menu.children.push_back(addCity(*city));
    }
    mEntries.push_back(std::move(menu));
}

void ChatChannelList::addLanguages() {
    const auto game = core()->gameManager();
    ChatEntry menu{COUNTRY_CHANNEL, Locale::translate("IDS_COUNTRY_CHAT")};
    for (const std::string& code :
         languageCodes(game->isMultiLanguageServer(), game->getSelectableLanguages(), game->getLoginUrlCountry())) {
        const std::string flag = std::to_string(flagOf(code));
        const std::string name = shortName(COUNTRY_CHANNEL, code);
        // The flag's number picks both the label and the icon: a flag 7 would give "IDS_COUNTRY_7"
        // and "Flags/7".
        menu.children.push_back({COUNTRY_CHANNEL, Locale::translate("IDS_COUNTRY_" + flag), name, "Flags/" + flag});
        core()->chatController()->addChannel(name, "IDS_CHAT_WORLD", COUNTRY_CHANNEL);
    }
    mEntries.push_back(std::move(menu));
}

void ChatChannelList::addAssociation() {
    const auto association = core()->corporationManager();
    // May be called on every update of the corporation's data, so an entry that is already there
    // ends it early.
    if (!association->isMember() || std::ranges::count(mEntries, ASSOCIATION_CHANNEL, &ChatEntry::type) > 0)
        return;
    const ChatEntry entry{ASSOCIATION_CHANNEL, Locale::translate(CHANNEL_LABELS[ASSOCIATION_CHANNEL]),
                          shortName(ASSOCIATION_CHANNEL, association->getID())};
    mEntries.insert(std::ranges::find(mEntries, CITY_CHANNEL, &ChatEntry::type), entry);
    core()->chatController()->addChannel(entry.channelName, "IDS_CORPORATION", ASSOCIATION_CHANNEL, true,
                                         ASSOCIATION_COLOR, entry.label);
}

void ChatChannelList::removeAssociation() {
    const auto entry = std::ranges::find(mEntries, ASSOCIATION_CHANNEL, &ChatEntry::type);
    if (entry == mEntries.end())
        return;
    // The entry supplies the name, so the channel is removed before the entry is erased.
    core()->chatController()->removeChannel(entry->channelName);
    mEntries.erase(entry);
}

// Opening a conversation again adds no second entry, because the partner's ID already matches one.
// The entry is returned in either case, for the caller to select.
ChatEntry ChatChannelList::addConversation(const std::string& name, const std::string& userID) {
    const ChatEntry entry{.type = PRIVATE_CHANNEL,
                          .label = Locale::translate_f("IDS_CONVERSATION_WITH", {name}),
                          .partnerID = userID,
                          .partnerName = name};
    if (positionOf(entry).entry == NO_ENTRY)
        mEntries.push_back(entry);
    return entry;
}

void ChatChannelList::relabel() {
    // The list must be empty before fill(), or the fixed entries would be doubled and the old
    // association entry would keep the new one out. Conversations are then added again from the
    // previous list, since fill() does not know them.
    const std::vector<ChatEntry> previous = std::exchange(mEntries, {});
    fill();
    for (const ChatEntry& entry : previous) {
        if (!entry.partnerID.empty())
            addConversation(entry.partnerName, entry.partnerID);
    }
}

// The pointer leads into the list and holds only until the list next changes.
const ChatEntry* ChatChannelList::find(const ChatEntry& wanted) const {
    const Position position = positionOf(wanted);
    if (position.entry == NO_ENTRY)
        return nullptr;
    const ChatEntry& entry = mEntries[size_t(position.entry)];
    return position.child == NO_ENTRY ? &entry : &entry.children[size_t(position.child)];
}

ValueList ChatChannelList::pickerItems() const {
    ValueList items;
    for (const ChatEntry& entry : mEntries)
        items.push_back(pickerItem(entry));
    return items;
}

// An entry is tested before its children. Without an association the city menu is at index 3,
// after the composite, world and private entries, so its second city is at {3, 1}; with an
// association it is at {4, 1}.
ChatChannelList::Position ChatChannelList::positionOf(const ChatEntry& wanted) const {
    const auto isWanted = [&](const ChatEntry& entry) {
        return entry.channelName == wanted.channelName && entry.partnerID == wanted.partnerID;
    };
    for (int index = 0; index < std::ssize(mEntries); ++index) {
        const std::vector<ChatEntry>& children = mEntries[index].children;
        if (isWanted(mEntries[index]))
            return {index, NO_ENTRY};
        if (const auto child = std::ranges::find_if(children, isWanted); child != children.end())
            return {index, static_cast<int>(child - children.begin())};
    }
    return {};
}
