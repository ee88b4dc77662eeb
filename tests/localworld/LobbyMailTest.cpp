/*
 * Checks the lobby's account calls that send mail or test a password: one-time passwords,
 * activation mails, sign-in delays and invitations. The lobby runs over the fixture's database and
 * worlds, keeps its mails in an outbox that the tests read, and follows the fixture's clock, which
 * they advance to reach an expiry or the end of a wait. Calls made through fault() give a code,
 * where 0 means success. The invitation test also opens a session in the game world, to see there
 * what the lobby has recorded.
 */
#include "support/localworld/WorldTest.h"

#include "localworld/game/Call.h"
#include "localworld/game/GameServer.h"
#include "localworld/lobby/Lobby.h"
#include "localworld/world/StartStates.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace localworld {
namespace {

using testing::HasSubstr;

constexpr const char* PASSWORD = "horse battery";

/// The lobby over the test's worlds, with one account signed in.
class LobbyMailTest : public WorldTest {
protected:
    // The lobby is a member with its own initializer, so it exists before this body runs and can
    // create the account whose session the tests use.
    LobbyMailTest() { session = lobby.call("mobile.createAccount", {"ada@example.org", PASSWORD}).toString(); }

    // Turns a LobbyFault into its code and a normal return into 0; another kind of exception
    // passes through and fails the test. The address is the caller's, which the sign-in delays
    // also count by.
    int fault(const std::string& method, const ValueList& parameters, const std::string& address = "127.0.0.1") {
        try {
            lobby.call(method, parameters, address);
        } catch (const LobbyFault& fault) {
            return fault.code();
        }
        return 0;
    }

    // Needs at least one mail in the outbox. It returns a reference because std::smatch keeps
    // iterators into the searched string, so a match can be read only as long as that body exists.
    const OutgoingMail& lastMail() const { return lobby.outbox().sent().back(); }

    std::string mailedOneTimePassword() {
        EXPECT_EQ(fault("mobile.sendPasswordResetCode", {"ada@example.org", "gb", "portal-gb"}), 0);
        std::smatch found;
        // Matches ten lowercase hex digits between a colon with a space and the end of the line.
        // The return copies them out of the match, so the result outlives the mail.
        EXPECT_TRUE(std::regex_search(lastMail().body, found, std::regex(": ([0-9a-f]{10})\n")));
        return found[1];
    }

    Lobby lobby{database, worlds, options, "http://127.0.0.1:4000"};
    std::string session;
};

TEST_F(LobbyMailTest, AForgottenPasswordIsReplacedThroughTheOneTimePasswordOfItsMail) {
    EXPECT_EQ(fault("mobile.sendPasswordResetCode", {"nobody@example.org", "gb", "portal-gb"}),
              LobbyFault::UNKNOWN_EMAIL);
    EXPECT_TRUE(lobby.outbox().sent().empty());
    lobby.call("mobile.setPreferredLanguage", {session, "de-DE"});
    // The capital letter and the trailing space still find the account, and the mail goes to the
    // address in its plain form.
    EXPECT_EQ(lobby.call("mobile.sendPasswordResetCode", {"Ada@example.org ", "de", "portal-de"}), Value(true));
    ASSERT_EQ(lobby.outbox().sent().size(), 1);
    EXPECT_EQ(lastMail().to, "ada@example.org");
    EXPECT_THAT(lastMail().subject, HasSubstr("Einmalpasswort"));
    std::smatch found;
    ASSERT_TRUE(std::regex_search(lastMail().body, found, std::regex(": ([0-9a-f]{10})\n")));
    const std::string oneTime = found[1];

    // The old password still signs in; the one-time password signs in once, and its session sets a new password
    // with it.
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", PASSWORD}), 0);
    const Value fresh = lobby.call("mobile.login", {"ada@example.org", oneTime});
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", oneTime}), LobbyFault::WRONG_PASSWORD);
    EXPECT_EQ(fault("mobile.changePassword", {fresh, oneTime, "new horse"}), 0);
    // The first change replaced the one-time password as the current one, so it can't be used for
    // a second.
    EXPECT_EQ(fault("mobile.changePassword", {fresh, oneTime, "other horse"}), LobbyFault::WRONG_PASSWORD);
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", "new horse"}), 0);

    // An unused one lasts a day.
    lobby.call("mobile.sendPasswordResetCode", {"ada@example.org", "de", "portal-de"});
    ASSERT_TRUE(std::regex_search(lastMail().body, found, std::regex(": ([0-9a-f]{10})\n")));
    // One second past the day it lasts.
    clock.advance(DAY + SECOND);
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", std::string(found[1])}), LobbyFault::WRONG_PASSWORD);
}

TEST_F(LobbyMailTest, AUsedOneTimePasswordIsTheCurrentPasswordOnlyInItsOwnSessionAndUntilItExpires) {
    const std::string oneTime = mailedOneTimePassword();
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", oneTime}), 0);
    // This session was opened with the ordinary password, so the one-time password doesn't count
    // as the current one in it, although it was used to sign in elsewhere.
    const Value later = lobby.call("mobile.login", {"ada@example.org", PASSWORD});
    EXPECT_EQ(fault("mobile.changePassword", {later, oneTime, "new horse"}), LobbyFault::WRONG_PASSWORD);

    const std::string next = mailedOneTimePassword();
    const Value opened = lobby.call("mobile.login", {"ada@example.org", next});
    // The session outlives the one-time password that opened it: after a day only the ordinary
    // password changes the password there.
    clock.advance(DAY + SECOND);
    EXPECT_EQ(fault("mobile.changePassword", {opened, next, "new horse"}), LobbyFault::WRONG_PASSWORD);
    EXPECT_EQ(fault("mobile.changePassword", {opened, PASSWORD, "new horse"}), 0);
}

TEST_F(LobbyMailTest, AFewMailsWithAOneTimePasswordGoOutAnHour) {
    // Mails go out at 0, 10 and 20 minutes, and the loop ends at 30. A fourth is refused then, but
    // passes at 60, when the first is an hour old.
    for (int mail = 0; mail < 3; ++mail) {
        mailedOneTimePassword();
        clock.advance(10 * MINUTE);
    }
    // A copy, to compare against whatever the refused request does: it must neither send a mail
    // nor replace the password that is still pending.
    const std::string pending = lastMail().body;
    EXPECT_EQ(fault("mobile.sendPasswordResetCode", {"ada@example.org", "gb", "portal-gb"}),
              LobbyFault::TOO_MANY_MAILS);
    EXPECT_EQ(lobby.outbox().sent().size(), 3);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(pending, found, std::regex(": ([0-9a-f]{10})\n")));
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", std::string(found[1])}), 0) << "the last one stays good";

    clock.advance(30 * MINUTE);
    EXPECT_EQ(fault("mobile.sendPasswordResetCode", {"ada@example.org", "gb", "portal-gb"}), 0);
}

TEST_F(LobbyMailTest, AFewActivationMailsGoOutAnHour) {
    const size_t before = lobby.outbox().sent().size();
    for (int mail = 0; mail < 3; ++mail)
        EXPECT_EQ(fault("mobile.resendActivationEmail", {"ada@example.org"}), 0);
    EXPECT_EQ(fault("mobile.resendActivationEmail", {"ada@example.org"}), LobbyFault::TOO_MANY_ACTIVATION_MAILS);
    EXPECT_EQ(lobby.outbox().sent().size(), before + 3);
    // Passes although the activation mails are used up, so the two kinds are counted apart.
    mailedOneTimePassword();
    clock.advance(HOUR);
    EXPECT_EQ(fault("mobile.resendActivationEmail", {"ada@example.org"}), 0);
}

TEST_F(LobbyMailTest, RepeatedWrongPasswordsAreSlowedDownMoreAndMore) {
    const auto signIn = [&](const char* password, const std::string& address = "127.0.0.1") {
        return fault("mobile.login", {"ada@example.org", password}, address);
    };
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(signIn("wrong"), LobbyFault::WRONG_PASSWORD) << "a mistyped password answers at once";
    // The third failure starts a wait of one second and the fourth one of two, in which the
    // password isn't looked at.
    EXPECT_EQ(signIn(PASSWORD), LobbyFault::TOO_MANY_ATTEMPTS) << "even the right one must wait";
    clock.advance(SECOND);
    EXPECT_EQ(signIn("wrong"), LobbyFault::WRONG_PASSWORD);
    clock.advance(2 * SECOND - 1);
    EXPECT_EQ(signIn(PASSWORD), LobbyFault::TOO_MANY_ATTEMPTS) << "each failure doubles the wait";
    // Changing the password shares the count with signing in, so it can't be used to go on
    // guessing during the wait.
    EXPECT_EQ(fault("mobile.changePassword", {session, "wrong", "new horse"}), LobbyFault::TOO_MANY_ATTEMPTS);
    clock.advance(1);
    // Exactly two seconds after the last failure. The two calls refused in between did not
    // lengthen the wait.
    EXPECT_EQ(signIn(PASSWORD), 0);
    EXPECT_EQ(signIn("wrong"), LobbyFault::WRONG_PASSWORD) << "the right one cleared the count";

    // Guesses at many accounts from one address are slowed down too, but not another address's sign-in.
    for (int account = 0; account < 10; ++account)
        fault("mobile.login", {fmt::format("nobody{}@example.org", account), "wrong"}, "10.0.0.9");
    EXPECT_EQ(fault("mobile.login", {"ida@example.org", "wrong"}, "10.0.0.9"), LobbyFault::TOO_MANY_ATTEMPTS);
    EXPECT_EQ(signIn(PASSWORD), 0);
    clock.advance(HOUR);
    EXPECT_EQ(fault("mobile.login", {"ida@example.org", "wrong"}, "10.0.0.9"), LobbyFault::WRONG_PASSWORD);

    // A process may call from any address of the loopback network, and is still this machine.
    for (int account = 0; account < 10; ++account)
        fault("mobile.login", {fmt::format("nobody{}@example.org", account), "wrong"},
              fmt::format("127.0.{}.2", account));
    EXPECT_EQ(fault("mobile.login", {"ida@example.org", "wrong"}, "127.0.0.1"), LobbyFault::TOO_MANY_ATTEMPTS);
}

TEST(OutboxTest, MailsAreReadableByTheirOwnerAlone) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(scratchFolder()) / "outbox";
    fs::create_directories(folder);
    // The mode is widened before the Outbox exists, so only its constructor can have narrowed it
    // to the owner.
    fs::permissions(folder, fs::perms(0755));
    Outbox outbox(scratchFolder());
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << "an older outbox is closed at the start";

    // Two equal mails must become two numbered files; the second doesn't overwrite the first.
    outbox.send({"ada@example.org", "Subject", "Body"});
    outbox.send({"ada@example.org", "Subject", "Body"});
    for (const char* name : {"mail-0001.eml", "mail-0002.eml"})
        EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
}

TEST_F(LobbyMailTest, AnInvitationIsMailedListedAndFollowsTheFriendIn) {
    const Id ada = lobby.call("mobile.createAvatar", {"classic", Value::record(), session}).toString();
    world.catchUp();
    preparePlayer(world, ada, StartState::NEWCOMER);
    const std::string token = openSession(world, ada);
    // Asks the game world afresh each time, with a session of that world and not the lobby's, so
    // each use shows what the lobby's last call changed there.
    const auto invitations = [&] {
        Call call(world, "Profile.getReferralList", Value(ValueList()), token);
        return carryOut(world, call)["Body"];
    };
    EXPECT_EQ(invitations().size(), 0);

    const auto invite = [&](const Value& email, const Value& friendName, const Value& message = nullptr) {
        return fault("mobile.sendInvitation", {session, ada, email, friendName, "Ada", message});
    };
    EXPECT_EQ(invite("ida@example.org", "Ida", "Come and run the coal line with me."), 0);
    EXPECT_EQ(lastMail().to, "ida@example.org");
    EXPECT_THAT(lastMail().subject, HasSubstr("Ada invites you"));
    EXPECT_THAT(lastMail().body, HasSubstr("Hello Ida"));
    EXPECT_THAT(lastMail().body, HasSubstr("Come and run the coal line with me."));
    EXPECT_THAT(lastMail().body, HasSubstr("http://127.0.0.1:4000/invitation?world=classic&email=ida%40example.org"));

    // Each row breaks one rule: a friend invited before, an address that has an account, a text
    // that is no address, a blank name and a name of 31 letters. None may add a mail or a list
    // entry, which the counts below the loop check.
    const struct {
        Value email;
        Value friendName;
        int code;
    } refused[] = {
        {"ida@example.org", "Ida", LobbyFault::FRIEND_INVITED_ALREADY},
        {"ada@example.org", "Ada", LobbyFault::EMAIL_TAKEN},
        {"no address", "Bo", LobbyFault::FRIEND_EMAIL_INVALID},
        {"bo@example.org", " ", LobbyFault::FRIEND_NAME_MISSING},
        {"bo@example.org", std::string(31, 'b'), LobbyFault::FRIEND_NAME_TOO_LONG},
    };
    for (const auto& row : refused)
        EXPECT_EQ(invite(row.email, row.friendName), row.code) << row.email.toString();
    EXPECT_EQ(lobby.outbox().sent().size(), 1);
    ASSERT_EQ(invitations().size(), 1);
    EXPECT_EQ(invitations()[0]["status"], 0);

    EXPECT_EQ(fault("mobile.createAccount", {"ida@example.org", "abc"}), LobbyFault::PASSWORD_TOO_SHORT);
    EXPECT_EQ(invitations()[0]["status"], 0) << "no account, no registration";
    const std::string ida = lobby.call("mobile.createAccount", {"ida@example.org", PASSWORD}).toString();
    // The status follows the friend by address: 0 when invited, 1 once an account exists, 2 once
    // that account has a player in the world.
    EXPECT_EQ(invitations()[0]["status"], 1);
    const Id idaPlayer = lobby.call("mobile.createAvatar", {"classic", Value::record(), ida}).toString();
    const Value arrived = invitations()[0];
    EXPECT_EQ(arrived["status"], 2);
    EXPECT_EQ(arrived["invitedAccountId"], idaPlayer);
    EXPECT_EQ(arrived["bonus"][0]["state"], 3) << "earned";

    // An address may hold what a link gives a meaning of its own: it stays one parameter.
    EXPECT_EQ(invite("bo+rail&world=speed#x@example.org", "Bo"), 0);
    // Unescaped, the ampersand would begin a second world parameter, the hash would cut off the
    // rest and the plus could be read as a space. They become %26, %23 and %2B.
    EXPECT_THAT(lastMail().body, HasSubstr("?world=classic&email=bo%2Brail%26world%3Dspeed%23x%40example.org"));
}

} // namespace
} // namespace localworld
