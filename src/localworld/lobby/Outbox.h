#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace localworld {

/// One e-mail that the lobby sends.
struct OutgoingMail {
    std::string to;
    std::string subject;
    std::string body;
};

/// Where the lobby's mail goes, as no mail leaves this computer: each is a file "mail-NNNN.eml" in the folder
/// "outbox" of the data folder, which the player opens to read it. Without a data folder mail is only kept in memory.
class Outbox {
public:
    explicit Outbox(const std::filesystem::path& dataDirectory);

    /// Throws when the file cannot be written, so that the call that sends it fails.
    void send(OutgoingMail mail);
    /// What was sent in this run, oldest first.
    const std::vector<OutgoingMail>& sent() const { return mSent; }

private:
    std::filesystem::path mFolder;
    std::vector<OutgoingMail> mSent;
};

/// The mails, in English or, for a language that begins with "de", in German.
OutgoingMail oneTimePasswordMail(const std::string& language, const std::string& to, const std::string& password);
OutgoingMail invitationMail(const std::string& language, const std::string& to, const std::string& friendName,
                            const std::string& senderName, const std::string& message, const std::string& worldName,
                            const std::string& link);
OutgoingMail accountActiveMail(const std::string& language, const std::string& to);

} // namespace localworld
