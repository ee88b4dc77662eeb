/*
 * Builds the expected header once, "Basic " and the Base64 of "user:password", and compares the
 * whole header of a request with it.
 */
#include "localworld/net/Credentials.h"

#include "base/Base64Encoder.h"

#include <sodium.h>

namespace localworld {

Credentials::Credentials(std::string_view user, std::string_view password) {
    if (!password.empty())
        mExpected = "Basic " + base64Encode(std::string(user) + ":" + std::string(password));
}

bool Credentials::admits(std::string_view authorization) const {
    // The sizes must agree first, as sodium_memcmp reads the same number of bytes from both.
    return isOpen() && authorization.size() == mExpected.size() &&
           sodium_memcmp(authorization.data(), mExpected.data(), mExpected.size()) == 0;
}

} // namespace localworld
