#pragma once

#include <string>

/// Passwords and tokens by item name. They go to the desktop's keyring where that is allowed and one is running, and
/// otherwise to a file of the `DataFolder` that only its owner can read. Writes are durable at once.
class SecureStore {
public:
    /// Off until the program turns it on, so that tests and journeys never reach the user's keyring.
    static void allowKeyring(bool allowed);

    /// The empty text when nothing is stored.
    static std::string getItem(const std::string& item);
    /// The empty text removes the item. False when it could be stored nowhere.
    static bool setItem(const std::string& item, const std::string& secret);
};
