/*
 * Turns the text of a settings file into a `Settings` value and holds the one set in force for the
 * process. `parse` fills a fresh object through a table that leads from each name to its field,
 * and leaves the settings in force alone; the caller puts the result there by assigning through
 * `current`. One unknown name or wrong kind of value rejects the whole text.
 */
#include "platform/io/Settings.h"

#include "base/Json.h"
#include "base/Teardown.h"

namespace {

// A text field can be set from the file only if it is listed here: `parse` rejects other names,
// except `serviceIds`, which is a map and is handled apart.
const std::map<std::string_view, std::string Settings::*> SETTINGS_FIELDS = {
    {"lobbyUrl", &Settings::lobbyUrl},
    {"gameServerUser", &Settings::gameServerUser},
    {"gameServerPassword", &Settings::gameServerPassword},
    {"fallbackAuthToken", &Settings::fallbackAuthToken},
    {"socketRedirect", &Settings::socketRedirect},
    {"receiptUrl", &Settings::receiptUrl},
    {"receiptStagingUrl", &Settings::receiptStagingUrl},
    {"receiptUser", &Settings::receiptUser},
    {"receiptPassword", &Settings::receiptPassword},
    {"storeUrl", &Settings::storeUrl},
    {"storeUser", &Settings::storeUser},
    {"storePassword", &Settings::storePassword},
    {"analyticsUrl", &Settings::analyticsUrl},
    {"analyticsHost", &Settings::analyticsHost},
    {"analyticsClientName", &Settings::analyticsClientName},
    {"analyticsAppId", &Settings::analyticsAppId},
    {"analyticsApiKey", &Settings::analyticsApiKey},
    {"probeUrl", &Settings::probeUrl},
    {"websiteUrl", &Settings::websiteUrl},
    {"rankingUrl", &Settings::rankingUrl},
    {"termsUrl", &Settings::termsUrl},
    {"privacyUrl", &Settings::privacyUrl},
    {"answersUrl", &Settings::answersUrl},
    {"forumUrl", &Settings::forumUrl},
    {"testServerUrlPrefix", &Settings::testServerUrlPrefix},
    {"testServerForumUrl", &Settings::testServerForumUrl},
    {"chatModerators", &Settings::chatModerators},
};

Settings sCurrentSettings;

void resetSettings() {
    // Assigned in place, so references handed out by `current` stay valid and see the defaults.
    sCurrentSettings = {};
}

} // namespace

Settings& Settings::current() {
    atTeardown(&resetSettings);
    return sCurrentSettings;
}

std::optional<Settings> Settings::parse(std::string_view json, std::string& error) {
    const std::optional<Value> document = parseJson(json, &error);
    if (!document)
        return std::nullopt;
    if (!document->isRecord()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }
    Settings settings;
    for (const auto& [name, value] : document->members()) {
        const auto field = SETTINGS_FIELDS.find(name);
        // A listed name with, say, a list as its value fails both branches and ends in the error
        // below.
        if (field != SETTINGS_FIELDS.end() && (value.isText() || value.isNumber())) {
            // `->` binds tighter than `.*`, so this reads as `settings.*(field->second)`.
            settings.*field->second = value.toString();
        } else if (name == "serviceIds" && value.isRecord()) {
            for (const auto& [service, id] : value.members())
                settings.serviceIds[service] = id.toString();
        } else {
            error = "\"" + name + "\" is not a setting, or its value is of the wrong kind";
            return std::nullopt;
        }
    }
    return settings;
}

std::string Settings::serviceId(const std::string& name) const {
    const auto found = serviceIds.find(name);
    return found == serviceIds.end() ? "" : found->second;
}
