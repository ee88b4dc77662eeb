/*
 * Writes the mails that the lobby would send as numbered .eml files in a folder and keeps each in
 * memory as well. The functions at the end compose a mail in German or English, and `send` turns
 * it into message text and stores it. Without a data directory the mails stay in memory alone. A
 * mail that cannot be written throws and is not added to the list.
 */
#include "localworld/lobby/Outbox.h"

#include "base/Clock.h"
#include "base/Text.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace localworld {
namespace {

constexpr const char* FOLDER = "outbox";
// The .invalid ending is reserved and belongs to no real domain, so replies reach nobody.
constexpr const char* SENDER = "Zarventhal <no-reply@zarventhal.invalid>";

// Compares the beginning, so "de" and "de-AT" both count. Every other language gets the English
// text.
bool isGerman(const std::string& language) {
    return language.starts_with("de");
}

/// Header lines hold no line break of their own, whatever a player typed.
std::string headerValue(std::string_view text) {
    std::string value(text);
    // A line break would start a new header line, and the sender's name in an invitation's subject
    // is typed by a player. "Ann\r\nBcc: x" becomes "Ann  Bcc: x" and stays within the subject.
    for (char& letter : value) {
        if (letter == '\r' || letter == '\n')
            letter = ' ';
    }
    return value;
}

std::string fileText(const OutgoingMail& mail) {
    // The clock's time is in UTC, which the fixed "+0000" relies on. It is cut to whole seconds
    // below, as `%S` would otherwise print fractions too.
    const auto now = std::chrono::system_clock::time_point(std::chrono::milliseconds(wallNowMs()));
    return fmt::format("From: {}\r\nTo: {}\r\nSubject: {}\r\nDate: {:%a, %d %b %Y %H:%M:%S} +0000\r\n"
                       "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                       "Content-Transfer-Encoding: 8bit\r\n\r\n{}",
                       SENDER, headerValue(mail.to), headerValue(mail.subject),
                       std::chrono::floor<std::chrono::seconds>(now), replaceAll(mail.body, "\n", "\r\n"));
}

void closeToOthers(const std::filesystem::path& folder) {
    // `replace` sets exactly these rights and drops whatever group and others had, where `add`
    // would leave those in place.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
}

} // namespace

Outbox::Outbox(const std::filesystem::path& dataDirectory)
    : mFolder(dataDirectory.empty() ? std::filesystem::path() : dataDirectory / FOLDER) {
    // An outbox of an older run may be open to others; closing the folder keeps its mails too.
    if (std::error_code error; !mFolder.empty() && std::filesystem::is_directory(mFolder, error))
        closeToOthers(mFolder);
}

/// A one-time password signs in, so the mails are the player's alone: the folder 700, each mail 600.
void Outbox::send(OutgoingMail mail) {
    // An empty folder path means there is no data directory, and the mail goes straight to
    // `mSent`.
    if (!mFolder.empty()) {
        std::filesystem::create_directories(mFolder);
        closeToOthers(mFolder);
        std::filesystem::path file;
        int descriptor = -1;
        // Tries the numbers from 1 upwards until one is free: with mail-0001 and mail-0002
        // present, it takes mail-0003. Only a name already in use leads to the next number; any
        // other error ends the search, which would otherwise never stop.
        for (int number = 1; descriptor < 0; ++number) {
            file = mFolder / fmt::format("mail-{:04}.eml", number);
            // O_EXCL makes checking and creating one step, so an existing mail is never
            // overwritten. Giving the mode here means the file is not open to others even for a
            // moment.
            descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (descriptor < 0 && errno != EEXIST)
                throw std::runtime_error("the mail could not be written to " + file.string());
        }
        const std::string text = fileText(mail);
        std::string_view rest = text;
        // `write` may take just a part: if 600 of 1000 bytes went out, the next round sends the
        // other 400.
        while (!rest.empty()) {
            const ssize_t written = ::write(descriptor, rest.data(), rest.size());
            if (written <= 0 && errno != EINTR)
                break;
            // An interrupted call returns -1. It counts as 0 here, so the same bytes are tried
            // again; passed on as it is, -1 would become a huge length.
            rest.remove_prefix(std::max<ssize_t>(written, 0));
        }
        // `close` stands first so that the file is closed even when writing broke off. It can
        // report a late write error itself, and bytes left in `rest` mean the mail is incomplete.
        if (::close(descriptor) != 0 || !rest.empty())
            throw std::runtime_error("the mail could not be written to " + file.string());
    }
    mSent.push_back(std::move(mail));
}

// The text promises one sign-in within a day and tells the player to give this password as the
// current one. It has to match `ONE_TIME_PASSWORD_LIFE` and what `changePassword` accepts.
OutgoingMail oneTimePasswordMail(const std::string& language, const std::string& to, const std::string& password) {
    if (isGerman(language)) {
        return {
            to, "Dein Einmalpasswort für Zarventhal",
            fmt::format("Hallo,\n\njemand, wohl du selbst, hat ein neues Passwort für das Zarventhal-Konto {} "
                        "angefordert.\n\nDein Einmalpasswort: {}\n\nEs meldet dich innerhalb eines Tages einmal an. "
                        "Wähle dann unter Optionen, Konto ein neues Passwort und gib dieses als das bisherige an.\n\n"
                        "Hast du "
                        "keines angefordert, dann beachte diese E-Mail nicht: Dein Passwort bleibt, wie es ist.\n",
                        to, password)};
    }
    return {to, "Your one-time password for Zarventhal",
            fmt::format("Hello,\n\nsomebody, probably you, asked for a new password for the Zarventhal account {}.\n\n"
                        "Your one-time password: {}\n\nIt signs you in once, within a day. Then choose a new "
                        "password under Options, Account, giving this one as the current password.\n\nIf you did not "
                        "ask for it, ignore this mail: "
                        "your password stays as it is.\n",
                        to, password)};
}

// The text names the invited address because the invitation is recorded under it; registering with
// another would not be linked to the sender.
OutgoingMail invitationMail(const std::string& language, const std::string& to, const std::string& friendName,
                            const std::string& senderName, const std::string& message, const std::string& worldName,
                            const std::string& link) {
    // Brings its own line breaks, so the quotation stands between blank lines. With no message, a
    // single blank line remains before the link.
    const std::string note = message.empty() ? "" : "\n\"" + message + "\"\n";
    if (isGerman(language)) {
        return {to, fmt::format("{} lädt dich zu Zarventhal ein", senderName),
                fmt::format("Hallo {},\n\n{} baut in Zarventhal Eisenbahnen und lädt dich in die Welt {} ein.\n{}\n"
                            "Deine Einladung: {}\n\nRegistriere dich mit dieser E-Mail-Adresse, {}, und {} sieht, "
                            "dass du angekommen bist.\n",
                            friendName, senderName, worldName, note, link, to, senderName)};
    }
    return {to, fmt::format("{} invites you to Zarventhal", senderName),
            fmt::format("Hello {},\n\n{} runs railways in Zarventhal and invites you to the world {}.\n{}\n"
                        "Your invitation: {}\n\nRegister with this e-mail address, {}, and {} will see you arrive.\n",
                        friendName, senderName, worldName, note, link, to, senderName)};
}

OutgoingMail accountActiveMail(const std::string& language, const std::string& to) {
    if (isGerman(language))
        return {to, "Dein Zarventhal-Konto ist aktiv",
                fmt::format("Hallo,\n\ndein Konto {} ist aktiv: Melde dich an und spiel los.\n", to)};
    return {to, "Your Zarventhal account is active",
            fmt::format("Hello,\n\nyour account {} is active: sign in and play.\n", to)};
}

} // namespace localworld
