#pragma once

#include <string>
#include <string_view>

namespace localworld {

/// How much work a password hash takes. Tests sign in hundreds of times and have nothing to protect.
enum class HashEffort { FULL, MINIMAL };

/// An unguessable text for sessions and guest accounts.
std::string newToken();
/// Printable ASCII characters, without blanks.
std::string newPassword(int length);
/// What is stored in place of a token, so that the saved game signs nobody in.
std::string tokenDigest(std::string_view token);

std::string hashPassword(std::string_view password, HashEffort effort);
bool passwordMatches(const std::string& hash, std::string_view password);

} // namespace localworld
