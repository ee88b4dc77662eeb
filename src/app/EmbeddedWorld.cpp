/*
 * Starts the local world inside the game's process and ties the two together through the settings.
 * Credentials go in first: they are completed in the settings and copied to the world's options.
 * Once the world exists, its addresses and public key are written back to the same settings, where
 * the game finds them. Secrets made on the first run are kept in the SecureStore, so later runs on
 * the same data get the same ones.
 */
#include "app/EmbeddedWorld.h"

#include "base/Text.h"
#include "platform/io/Archive.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "platform/services/DeviceLocale.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowCtrl.h"

#include <fmt/core.h>

namespace {

// The world calls this through options.loadMap, so the archive must be mounted by then. The
// Application's constructor does that.
std::string readMapFromArchive(const std::string& scenario) {
    std::string error;
    std::optional<std::string> bytes = Archive::read(localworld::mapFilePath(scenario), &error);
    if (!bytes)
        throw std::runtime_error(fmt::format("The map \"{}\" cannot be read: {}", scenario, error));
    return std::move(*bytes);
}

/// Made once for the data folder, so that a saved game keeps its services.
constexpr const char* RECEIPT_PASSWORD_ITEM = "receiptServicePassword";
constexpr const char* STORE_PASSWORD_ITEM = "storePassword";
constexpr int SERVICE_PASSWORD_LENGTH = 30;

// A password from the settings wins and is not stored. Otherwise the stored item is used, and only
// when that is empty too is a new password made and stored. Both strings are changed in place, so
// the caller must copy them to the options afterwards.
void ensureCredentials(std::string& user, std::string& password, const char* item) {
    if (user.empty())
        user = "zarventhal";
    if (!password.empty())
        return;
    password = SecureStore::getItem(item);
    if (password.empty()) {
        password = localworld::newServicePassword(SERVICE_PASSWORD_LENGTH);
        SecureStore::setItem(item, password);
    }
}

/// The store's signing key, also made once for the data folder.
constexpr const char* STORE_KEY_ITEM = "storeSigningKey";

} // namespace

std::unique_ptr<localworld::LocalWorld> startEmbeddedWorld(localworld::Options options, Settings& settings) {
    options.loadMap = readMapFromArchive;
    // The rivals chat in the language that the game starts in.
    options.language = StartFlowCtrl::chooseLanguage(StartFlow::storedLanguage(), preferredLanguages());
    options.serverUser = settings.gameServerUser;
    options.serverPassword = settings.gameServerPassword;
    ensureCredentials(settings.receiptUser, settings.receiptPassword, RECEIPT_PASSWORD_ITEM);
    ensureCredentials(settings.storeUser, settings.storePassword, STORE_PASSWORD_ITEM);
    options.receiptUser = settings.receiptUser;
    options.receiptPassword = settings.receiptPassword;
    options.storeUser = settings.storeUser;
    options.storePassword = settings.storePassword;
    options.storeSigningKey = SecureStore::getItem(STORE_KEY_ITEM);
    // Addresses are compared in one form: " Ann@x , ,BOB@x" yields "ann@x" and "bob@x", and the
    // blank entry is dropped.
    for (const std::string& address : split(settings.chatModerators, ","))
        if (const std::string trimmed = toLowerAscii(trim(address)); !trimmed.empty())
            options.chatModerators.insert(trimmed);
    // This has to be noted before the options are moved into the world, as their key can no longer
    // be relied on after that.
    const bool keyKept = !options.storeSigningKey.empty();
    auto world = std::make_unique<localworld::LocalWorld>(std::move(options));
    // With no key kept, the one the world now uses is stored, so that the next run signs with the
    // same key.
    if (!keyKept)
        SecureStore::setItem(STORE_KEY_ITEM, world->storeSigningKey());

    settings.lobbyUrl = world->lobbyUrl();
    settings.probeUrl = world->lobbyUrl() + "/";
    settings.analyticsUrl = world->analyticsUrlPrefix();
    // A push port of 5000 gives ":::5000".
    settings.socketRedirect = fmt::format(":::{}", world->pushPort());
    settings.receiptUrl = world->receiptUrl();
    settings.storeUrl = world->storeUrl();
    settings.serviceIds["STORE_PUBLIC_KEY"] = world->storePublicKey();
    return world;
}
