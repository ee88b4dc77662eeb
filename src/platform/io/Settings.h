#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The endpoints, credentials and keys of outside services. The settings file is a JSON object of texts under the
/// names of these fields; what it leaves out keeps its default.
struct Settings {
    /// Those in force. The program assigns them at start, and `tearDown` brings back the defaults.
    static Settings& current();

    /// Nothing when the text is no valid settings file; `error` then says why.
    static std::optional<Settings> parse(std::string_view json, std::string& error);

    /// An entry of `serviceIds`, or the empty text.
    std::string serviceId(const std::string& name) const;

    /// The lobby's base address, without a path. Empty means: play on the local world.
    std::string lobbyUrl;
    std::string gameServerUser = "kelvornpublishing";
    std::string gameServerPassword;
    /// Sent to a world when the lobby gave no token.
    std::string fallbackAuthToken = "Zarventhal";
    /// "host:port:otherHost:otherPort" sends socket connections elsewhere; an empty part means "any" or "the same".
    std::string socketRedirect;

    /// Base addresses of the payment-receipt service, without a path.
    std::string receiptUrl;
    std::string receiptStagingUrl;
    std::string receiptUser;
    std::string receiptPassword;
    /// Where the desktop's billing service finds the store, and the Basic credentials that it demands. Empty means:
    /// there is no store to buy in.
    std::string storeUrl;
    std::string storeUser;
    std::string storePassword;

    /// Reports go to this prefix, the application id, a dot and the host. Empty means: report nothing.
    std::string analyticsUrl;
    std::string analyticsHost = "analytics.invalid";
    std::string analyticsClientName = "Zarventhal REST client 0.0.1";
    std::string analyticsAppId;
    std::string analyticsApiKey;

    /// Asked for its headers, to see whether the network is there.
    std::string probeUrl;
    std::string websiteUrl;
    std::string rankingUrl;
    std::string termsUrl;
    std::string privacyUrl;
    /// The support's answers to common questions and the players' forum.
    std::string answersUrl;
    std::string forumUrl;
    /// A world whose address begins with this is a public test server.
    std::string testServerUrlPrefix;
    std::string testServerForumUrl;
    /// The local world's chat moderators: the e-mail addresses of their accounts, separated by commas.
    std::string chatModerators;

    /// The ids and keys of the native services (store, sign-in, attribution) by name; an object in the file.
    std::map<std::string, std::string> serviceIds;
};
