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

std::string readMapFromArchive(const std::string& scenario) {
    std::string error;
    std::optional<std::string> bytes = Archive::read(localworld::mapFilePath(scenario), &error);
    if (!bytes)
        throw std::runtime_error(fmt::format("The map \"{}\" cannot be read: {}", scenario, error));
    return std::move(*bytes);
}

/// Made once for the data folder, so that a saved game keeps its service.
constexpr const char* RECEIPT_PASSWORD_ITEM = "receiptServicePassword";
constexpr int RECEIPT_PASSWORD_LENGTH = 30;

void ensureReceiptCredentials(Settings& settings) {
    if (settings.receiptUser.empty())
        settings.receiptUser = "zarventhal";
    if (!settings.receiptPassword.empty())
        return;
    settings.receiptPassword = SecureStore::getItem(RECEIPT_PASSWORD_ITEM);
    if (settings.receiptPassword.empty()) {
        settings.receiptPassword = localworld::newServicePassword(RECEIPT_PASSWORD_LENGTH);
        SecureStore::setItem(RECEIPT_PASSWORD_ITEM, settings.receiptPassword);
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
    ensureReceiptCredentials(settings);
    options.receiptUser = settings.receiptUser;
    options.receiptPassword = settings.receiptPassword;
    options.storeSigningKey = SecureStore::getItem(STORE_KEY_ITEM);
    for (const std::string& address : split(settings.chatModerators, ","))
        if (const std::string trimmed = toLowerAscii(trim(address)); !trimmed.empty())
            options.chatModerators.insert(trimmed);
    const bool keyKept = !options.storeSigningKey.empty();
    auto world = std::make_unique<localworld::LocalWorld>(std::move(options));
    if (!keyKept)
        SecureStore::setItem(STORE_KEY_ITEM, world->storeSigningKey());

    settings.lobbyUrl = world->lobbyUrl();
    settings.probeUrl = world->lobbyUrl() + "/";
    settings.analyticsUrl = world->analyticsUrlPrefix();
    settings.socketRedirect = fmt::format(":::{}", world->pushPort());
    settings.receiptUrl = world->receiptUrl();
    settings.storeUrl = world->storeUrl();
    settings.serviceIds["STORE_PUBLIC_KEY"] = world->storePublicKey();
    return world;
}
