#pragma once

#include <string>
#include <string_view>

namespace localworld {

/// The Basic credentials that a service demands of every request. Without a password the service is closed: it admits
/// nobody, rather than anybody who sends the user name alone.
class Credentials {
public:
    Credentials(std::string_view user, std::string_view password);

    bool isOpen() const { return !mExpected.empty(); }
    /// Whether an HTTP Authorization header carries the credentials, compared in constant time.
    bool admits(std::string_view authorization) const;

private:
    std::string mExpected;
};

} // namespace localworld
