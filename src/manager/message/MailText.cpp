/*
 * Turns a mail's type and values into the markup shown to the player. The type, and for many types
 * whether the player wrote the mail, select a localized text, into which the values are filled
 * after escaping. Title mails take a path of their own, because their value is an id that must
 * first become a localized name. No state is kept, and an empty result means that this side of the
 * exchange has nothing to read.
 */
#include "manager/message/MailText.h"

#include "base/Text.h"
#include "enums/vestrel/MessageType.h"
#include "manager/core/Core.h"
#include "manager/profile/ItemManager2.h"
#include "system/lang/Locale.h"
#include "system/lang/TagReplacer.h"
#include "utils/Utils.h"

namespace {

// Works on its own copy of the list, so the caller's values stay unescaped; `withTags` passes the
// same list on to the tag replacer afterwards.
std::string fillEscaped(std::string_view textId, ValueList values, bool withValueTags = true) {
    for (Value& value : values)
        value = escapeMarkup(value.toString());
    return Locale::translate_f(textId, values, withValueTags);
}

/// The server knows more kinds of mail than the game has texts for.
std::string systemTextId(int type) {
    const std::string id = "IDS_SYSTEM_MAIL_TEXT_" + std::to_string(type);
    return Locale::exists(id) ? id : "IDS_SYSTEM_MAIL_OTHER";
}

std::string titleMailText(int type, const Value& title, const Value& amount) {
    const bool isPlain = core()->itemManager()->gender() == Item::GENDER_MALE;
    // Any gender but GENDER_MALE gets the "_F" form. If that id has no text, the general title is
    // used, not the form without the suffix.
    const std::string titleId = "IDS_TITLE_" + Utils::ndigits(title.toInt(), 3) + (isPlain ? "" : "_F");
    return TagReplacer::replaceTags(
        Locale::translate(systemTextId(type)),
        {Locale::translate(Locale::exists(titleId) ? titleId : "IDS_TITLE_OTHER"), Locale::number(amount.toInt())});
}

} // namespace

std::string mailText(const MailContent& mail) {
    const Value values = mail.values;
    const auto withTags = [&](std::string_view textId, bool withValueTags = true) {
        return TagReplacer::replaceTags(fillEscaped(textId, mail.values, withValueTags), mail.values);
    };
    const auto invitationSent = [&] { return fillEscaped("IDS_CORP_INVITATION_SENT", {values[5], values[1]}); };

    switch (mail.type) {
    case MessageType::MAIL:
    case MessageType::VOSSA_SUPPORT:
        return mail.isAuthorIgnored ? Locale::translate("IDS_PLAYER_IGNORED") : escapeMarkup(values.toString());
    case MessageType::FRIEND:
        return fillEscaped(mail.isOwn ? "IDS_FRIEND_MESSAGE_SENT" : "IDS_QUESTION_FRIEND_INVITE", mail.values);
    case MessageType::CORPORATION_KICKED:
        return mail.isOwn ? fillEscaped("IDS_CORP_KICK", {mail.partnerName, values[1]}) : "";
    case MessageType::CORPORATION_INVITE:
        return mail.isOwn ? invitationSent() : fillEscaped(systemTextId(mail.type), {values[1], "", values[3]});
    case MessageType::CORPORATION_INVITE_DECLINED:
        return mail.isOwn ? "" : withTags("IDS_MAIL_INVITATION_REJECTED");
    case MessageType::CORPORATION_INVITE_ACCEPTED:
        return mail.isOwn ? invitationSent() : withTags("IDS_MAIL_INVITATION_ACCEPTED");
    case MessageType::FRIEND_ACCEPTED:
        return fillEscaped(systemTextId(mail.type) + (mail.isOwn ? "_1" : ""), {values[1]});
    case MessageType::FRIEND_DECLINED:
        return mail.isOwn ? "" : fillEscaped(systemTextId(mail.type), {values[1]});
    case MessageType::CHATBAN:
        // The ban's end is counted from the mail's release: released 600 seconds ago (-600) with a
        // ban of 3600, it lies 3000 seconds ahead.
        return fillEscaped(systemTextId(mail.type),
                           {values[0], Locale::sdate(mail.releasedIn + values[1].toDouble(), true)});
    case MessageType::TITLE_WIN_AS_TITLEHOLDER:
    case MessageType::TITLE_WIN_NO_TITLEHOLDER:
    case MessageType::TITLE_SECOND:
    case MessageType::TITLE_THIRD:
        return titleMailText(mail.type, values[0], values[1]);
    default:
        return withTags(systemTextId(mail.type), false);
    }
}
