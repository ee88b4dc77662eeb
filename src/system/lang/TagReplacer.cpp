/*
 * Fills the tags of a text from left to right, each through the function that its table entry
 * names. A tag is a name and one digit, the index of its parameter; the function gets that
 * parameter and the one after it, since links and resource amounts need a pair. Whatever fits no
 * entry is copied unchanged. The look-ups for object and action names are shared by all calls, so
 * they have to be set before a text that needs them is filled.
 */
#include "system/lang/TagReplacer.h"

#include "base/Teardown.h"
#include "base/Text.h"
#include "enums/vestrel/ResourceIDs.h"
#include "system/lang/Locale.h"

#include <fmt/core.h>

namespace {

TagReplacer::LookUps sTagLookUps;

/// The parameter that a tag names, and the one after it.
struct TagSlot {
    // For _PLAYER0 with the parameters 7 and Ann, `value` is 7 and `next` is Ann.
    Value value;
    Value next;
};

// `replacement` is a plain function pointer, so a lambda in the table cannot capture anything.
// What it needs beyond the slot comes from `sTagLookUps` or `Locale`.
struct TagRule {
    std::string_view name;
    std::string (*replacement)(const TagSlot&);
};

std::string escapedText(const Value& value) {
    return escapeMarkup(value.toString());
}

/// `target` and `label` are markup already.
std::string eventLink(const std::string& target, const std::string& label) {
    return fmt::format(R"(<b><a href="event:{}"><font color="{}">{}</font></a></b>)", target, TagReplacer::LINK_COLOR,
                       label);
}

// The parameters 7 and Ann give the event "user,7,Ann" under the label Ann. Both are escaped here
// because `eventLink` inserts its arguments as they are.
std::string playerLink(const TagSlot& slot) {
    return eventLink("user," + escapedText(slot.value) + "," + escapedText(slot.next), escapedText(slot.next));
}

std::string associationLink(const TagSlot& slot) {
    return eventLink("corporation," + escapedText(slot.value), escapedText(slot.next));
}

std::string mapObjectName(const TagSlot& slot) {
    return sTagLookUps.objectName ? escapeMarkup(sTagLookUps.objectName(slot.value.toString())) : "";
}

// Without a look-up for names the link is still made, with an empty label.
std::string mapObjectLink(const TagSlot& slot) {
    return eventLink("object," + escapedText(slot.value), mapObjectName(slot));
}

std::string screenLink(const std::string& screen, std::string_view textId) {
    return eventLink("screen," + screen, Locale::translate(textId));
}

std::string ownText(const TagSlot& slot) {
    return slot.value.toString();
}

// Passes over the id, so that a tag without a link takes the same index as the one with it:
// _PLAYERNOLINK0 and _PLAYER0 both read the name from parameter 1.
std::string nextName(const TagSlot& slot) {
    return escapedText(slot.next);
}

std::string plainNumber(const TagSlot& slot) {
    return Locale::number(slot.value.toDouble());
}

// Pads the number to three digits: 7 asks for IDS_TECH_NAME_007, while 1234 keeps its four.
std::string engineTypeName(const TagSlot& slot) {
    return Locale::translate(fmt::format("IDS_TECH_NAME_{:03}", slot.value.toInt()));
}

// The train's own name comes first; an empty one gives way to the name of its engine type.
std::string trainName(const TagSlot& slot) {
    return slot.next.toString().empty() ? engineTypeName(slot) : nextName(slot);
}

std::string premiumActionName(const TagSlot& slot) {
    return sTagLookUps.actionTypeName ? Locale::translate(sTagLookUps.actionTypeName(slot.value.toInt())) : "";
}

std::string minutesAndSeconds(const TagSlot& slot) {
    return Locale::translate("IDS_TIME_MINUTES_SHORT", {Locale::countdownWithoutHours(slot.value.toDouble())});
}

// The slot holds the amount, then the id of the resource. Passengers are a bare count; the amount
// of any other resource is worded in tons.
std::string amountOfResource(const TagSlot& slot) {
    const int resource = slot.next.toInt();
    const std::string amount = resource == vestrel::ResourceIDs::PASSENGERS
                                   ? plainNumber(slot)
                                   : Locale::translate("IDS_TONS_SHORT_VALUE", {plainNumber(slot)});
    return amount + " " + Locale::resource(resource);
}

// The order of the entries does not matter, although _TRAIN is also the start of _TRAINTYPE: a
// digit must follow the name and no name contains one, so at most one entry fits.
constexpr TagRule TAG_ARRAY[] = {
    {"_PLAYER", playerLink},
    {"_OBJECT", mapObjectLink},
    {"_CORPORATION", associationLink},
    {"_RESSOURCE", [](const TagSlot& slot) { return Locale::resource(slot.value.toInt()); }},
    {"_VALUE", plainNumber},
    {"_PRESTIGE", plainNumber},
    {"_MONEY", [](const TagSlot& slot) { return Locale::currency(slot.value.toDouble()); }},
    {"_PERCENT", [](const TagSlot& slot) { return Locale::percentage(slot.value.toDouble()); }},
    {"_TRAIN", trainName},
    {"_STRING", [](const TagSlot& slot) { return escapedText(slot.value); }},
    {"_TIME", ownText},
    {"_AGE", ownText},
    {"_DATE", ownText},
    {"_SPEED", [](const TagSlot& slot) { return Locale::speed(slot.value.toDouble()); }},
    {"_PLAYERNOLINK", nextName},
    {"_OBJECTNOLINK", mapObjectName},
    {"_TRAINTYPE", engineTypeName},
    {"_CORPORATIONNOLINK", nextName},
    {"_PERSONALITY", [](const TagSlot& slot) { return Locale::translate("IDS_PERSONALITY_NAME_" + ownText(slot)); }},
    {"_COLLECTBONUSLINK", [](const TagSlot&) { return screenLink("inviteFriendsStatus", "IDS_COLLECTBONUSLINK"); }},
    {"_INVITEFRIENDLINK", [](const TagSlot&) { return screenLink("inviteFriendsInvite", "IDS_INVITE_FRIEND_LINK"); }},
    {"_PREMIUMFEATURE", premiumActionName},
    {"_MINUTES", minutesAndSeconds},
    {"_SITTERSCREENLINK", [](const TagSlot&) { return screenLink("sitterScreenOtherUsers", "IDS_SITTERSCREENLINK"); }},
    {"_RESOURCEVALUE", amountOfResource},
};

/// The rule of the tag that the text begins with. An index is one digit: _VALUE12 is _VALUE1 followed by a 2.
const TagRule* leadingTag(std::string_view text, size_t paramCount) {
    for (const TagRule& rule : TAG_ARRAY) {
        // The blank stands for "no index", either because another tag begins here or because the
        // text ends right after the name.
        const char digit = text.starts_with(rule.name) && text.size() > rule.name.size() ? text[rule.name.size()] : ' ';
        // With three parameters _VALUE2 is a tag, while _VALUE3 is ordinary text. Without
        // parameters nothing is a tag.
        if (digit >= '0' && digit <= '9' && static_cast<size_t>(digit - '0') < paramCount)
            return &rule;
    }
    return nullptr;
}

} // namespace

void TagReplacer::setLookUps(LookUps lookUps) {
    sTagLookUps = std::move(lookUps);
    // Empties the functions at teardown, so that whatever they captured is not held beyond it.
    atTeardown([] { sTagLookUps = {}; });
}

std::string TagReplacer::replaceTags(std::string_view text, const ValueList& params) {
    std::string result;
    while (!text.empty()) {
        const TagRule* rule = text.front() == '_' ? leadingTag(text, params.size()) : nullptr;
        // Only one character is copied; the rest of an unmatched tag follows in later rounds.
        if (!rule) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        const size_t index = text[rule->name.size()] - '0';
        // The replacement is not scanned again, so a _STRING parameter that reads _VALUE0 appears
        // as written. The last parameter has no successor and gets an empty `next`.
        result += rule->replacement({params[index], index + 1 < params.size() ? params[index + 1] : Value()});
        text.remove_prefix(rule->name.size() + 1);
    }
    return result;
}
