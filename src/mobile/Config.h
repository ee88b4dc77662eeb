#pragma once

#include <string>

/// The credentials of the payment-receipt service, which the launch takes from the settings.
class Config {
public:
    Config() = delete;

    static void userName(std::string name) { sUserName = std::move(name); }
    static void pw(std::string password) { sPassword = std::move(password); }
    /// The Base64 text of "user:password" for HTTP Basic authorization. Never log it.
    static std::string credentials();

private:
    static inline std::string sUserName;
    static inline std::string sPassword;
};
