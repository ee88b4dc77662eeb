/*
 * Checks which greeter answers through the shared access point before an install, after it and
 * after each teardown.
 */
#include "base/Installed.h"

#include <gtest/gtest.h>

namespace {

class Greeter {
public:
    virtual const char* greeting() const = 0;

protected:
    // Protected and not virtual, so outside code cannot delete an implementation through a
    // Greeter.
    ~Greeter() = default;
};

class Silent final : public Greeter {
public:
    const char* greeting() const override { return ""; }
};

class Friendly final : public Greeter {
public:
    const char* greeting() const override { return "hello"; }
};

using InstalledGreeter = Installed<Greeter, Silent>;

TEST(Installed, TheStandInAnswersUntilAnImplementationIsInstalledAndAgainAfterEachTeardown) {
    EXPECT_STREQ(InstalledGreeter::get().greeting(), "");
    Friendly friendly;
    InstalledGreeter::install(friendly);
    // Installing the same object twice still takes just one teardown to undo.
    InstalledGreeter::install(friendly);
    EXPECT_STREQ(InstalledGreeter::get().greeting(), "hello");
    tearDown();
    EXPECT_STREQ(InstalledGreeter::get().greeting(), "");
    tearDown();
    EXPECT_STREQ(InstalledGreeter::get().greeting(), "");
}

} // namespace
