/*
 * Makes and checks the lobby's secrets with libsodium: random tokens, token digests, random
 * passwords and password hashes. Each public function first calls requireSodium, which throws when
 * the library cannot start, so callers have nothing to set up. Tokens and digests share one form,
 * 24 bytes written as 48 hex digits, while a password hash is libsodium's own text, which carries
 * its salt and cost.
 */
#include "localworld/lobby/Secrets.h"

#include <array>
#include <sodium.h>
#include <stdexcept>

namespace localworld {
namespace {

using SecretBytes = std::array<unsigned char, 24>;

void requireSodium() {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string secretToHex(const SecretBytes& bytes) {
    // Two digits a byte and the closing zero: 24 * 2 + 1 = 49.
    std::array<char, sizeof(SecretBytes) * 2 + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

} // namespace

std::string newToken() {
    requireSodium();
    SecretBytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return secretToHex(bytes);
}

std::string newPassword(int length) {
    requireSodium();
    constexpr char FIRST = '!';
    constexpr char LAST = '~';
    std::string password;
    // The bound of randombytes_uniform is exclusive: '~' - '!' + 1 = 94 draws 0 to 93, so both
    // ends can occur. A length of zero or less gives an empty password.
    while (static_cast<int>(password.size()) < length)
        password += static_cast<char>(FIRST + randombytes_uniform(LAST - FIRST + 1));
    return password;
}

std::string tokenDigest(std::string_view token) {
    requireSodium();
    SecretBytes digest{};
    // Without a key or salt the same token gives the same digest, so a stored digest can be found
    // again from the token.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return secretToHex(digest);
}

std::string hashPassword(std::string_view password, HashEffort effort) {
    requireSodium();
    const bool full = effort == HashEffort::FULL;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    requireSodium();
    // An empty hash matches no password, not even an empty one.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace localworld
