#include "platform/io/SecureStore.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/io/DataFolder.h"
#include "platform/io/LocalStore.h"

#include <libsecret/secret.h>

namespace {

/// Holds each secret itself, or `true` for one that is in the keyring. Reading an item that was never stored thus
/// does not make the keyring ask to be unlocked. World stores have no blank in their names, so none can be this one.
constexpr const char* SECRETS_STORE = "secure items";
constexpr int KEYRING_PROBE_TIMEOUT_MS = 250;

const SecretSchema KEYRING_SCHEMA = {
    .name = "org.zarventhal.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"item", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

bool sKeyringAllowed = false;

void forbidKeyring() {
    sKeyringAllowed = false;
}

/// Asked first, as libsecret would try to start a keyring and wait half a minute for it.
bool isKeyringRunning() {
    if (!sKeyringAllowed || !g_getenv("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus)
        return false;
    g_autoptr(GVariant) owner =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "GetNameOwner", g_variant_new("(s)", "org.freedesktop.secrets"), nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, KEYRING_PROBE_TIMEOUT_MS, nullptr, nullptr);
    return owner != nullptr;
}

std::string readFromKeyring(const std::string& item) {
    gchar* stored = secret_password_lookup_sync(&KEYRING_SCHEMA, nullptr, nullptr, "folder", DataFolder::path().c_str(),
                                                "item", item.c_str(), nullptr);
    const std::string secret = stored ? stored : "";
    secret_password_free(stored);
    return secret;
}

bool writeToKeyring(const std::string& item, const std::string& secret) {
    return secret_password_store_sync(&KEYRING_SCHEMA, SECRET_COLLECTION_DEFAULT, ("Zarventhal: " + item).c_str(),
                                      secret.c_str(), nullptr, nullptr, "folder", DataFolder::path().c_str(), "item",
                                      item.c_str(), nullptr);
}

void removeFromKeyring(const std::string& item) {
    secret_password_clear_sync(&KEYRING_SCHEMA, nullptr, nullptr, "folder", DataFolder::path().c_str(), "item",
                               item.c_str(), nullptr);
}

} // namespace

void SecureStore::allowKeyring(bool allowed) {
    sKeyringAllowed = allowed;
    atTeardown(&forbidKeyring);
}

std::string SecureStore::getItem(const std::string& item) {
    const Value entry = LocalStore::open(SECRETS_STORE)->get(item);
    if (!entry.isBool())
        return entry.toString();
    if (isKeyringRunning())
        return readFromKeyring(item);
    logWarning("\"{}\" is in the keyring, which is not running", item);
    return "";
}

bool SecureStore::setItem(const std::string& item, const std::string& secret) {
    const Ref<LocalStore> store = LocalStore::open(SECRETS_STORE);
    if (secret.empty()) {
        if (store->get(item).isBool() && isKeyringRunning())
            removeFromKeyring(item);
        return store->remove(item);
    }
    const bool isInKeyring = isKeyringRunning() && writeToKeyring(item, secret);
    return store->set(item, isInKeyring ? Value(true) : Value(secret));
}
