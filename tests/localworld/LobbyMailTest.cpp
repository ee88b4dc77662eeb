#include "support/localworld/WorldTest.h"

#include "localworld/game/Call.h"
#include "localworld/game/GameServer.h"
#include "localworld/lobby/Lobby.h"
#include "localworld/world/StartStates.h"

#include <gmock/gmock.h>

#include <regex>

namespace localworld {
namespace {

using testing::HasSubstr;

constexpr const char* PASSWORD = "horse battery";

/// The lobby over the test's worlds, with one account signed in.
class LobbyMailTest : public WorldTest {
protected:
    LobbyMailTest() { session = lobby.call("mobile.createAccount", {"ada@example.org", PASSWORD}).toString(); }

    int fault(const std::string& method, const ValueList& parameters) {
        try {
            lobby.call(method, parameters);
        } catch (const LobbyFault& fault) {
            return fault.code();
        }
        return 0;
    }

    const OutgoingMail& lastMail() const { return lobby.outbox().sent().back(); }

    Lobby lobby{database, worlds, options, "http://127.0.0.1:4000"};
    std::string session;
};

TEST_F(LobbyMailTest, AForgottenPasswordIsReplacedThroughTheOneTimePasswordOfItsMail) {
    EXPECT_EQ(fault("mobile.sendPasswordResetCode", {"nobody@example.org", "gb", "portal-gb"}),
              LobbyFault::UNKNOWN_EMAIL);
    EXPECT_TRUE(lobby.outbox().sent().empty());
    lobby.call("mobile.setPreferredLanguage", {session, "de-DE"});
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
    EXPECT_EQ(fault("mobile.changePassword", {fresh, oneTime, "other horse"}), LobbyFault::WRONG_PASSWORD);
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", "new horse"}), 0);

    // An unused one lasts a day.
    lobby.call("mobile.sendPasswordResetCode", {"ada@example.org", "de", "portal-de"});
    ASSERT_TRUE(std::regex_search(lastMail().body, found, std::regex(": ([0-9a-f]{10})\n")));
    clock.advance(DAY + SECOND);
    EXPECT_EQ(fault("mobile.login", {"ada@example.org", std::string(found[1])}), LobbyFault::WRONG_PASSWORD);
}

TEST_F(LobbyMailTest, AnInvitationIsMailedListedAndFollowsTheFriendIn) {
    const Id ada = lobby.call("mobile.createAvatar", {"classic", Value::record(), session}).toString();
    world.catchUp();
    preparePlayer(world, ada, StartState::NEWCOMER);
    const std::string token = openSession(world, ada);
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
    EXPECT_EQ(invitations()[0]["status"], 1);
    const Id idaPlayer = lobby.call("mobile.createAvatar", {"classic", Value::record(), ida}).toString();
    const Value arrived = invitations()[0];
    EXPECT_EQ(arrived["status"], 2);
    EXPECT_EQ(arrived["invitedAccountId"], idaPlayer);
    EXPECT_EQ(arrived["bonus"][0]["state"], 3) << "earned";

    // An address may hold what a link gives a meaning of its own: it stays one parameter.
    EXPECT_EQ(invite("bo+rail&world=speed#x@example.org", "Bo"), 0);
    EXPECT_THAT(lastMail().body, HasSubstr("?world=classic&email=bo%2Brail%26world%3Dspeed%23x%40example.org"));
}

} // namespace
} // namespace localworld
