/*
 * Checks the lobby client's calls against a local peer, and how a game world is read from a
 * record. Each call is compared as serialised XML-RPC and then answered, since later calls depend
 * on the session that an earlier answer brought.
 */
#include "system/lumerd/Lumerd.h"

#include "base/Json.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/TestClock.h"
#include "system/network/XMLRPCUtils.h"

#include <gmock/gmock.h>

namespace {

class LumerdTest : public testing::Test {
protected:
    LumerdTest() { lobby->setRequestURL(peer.url()); }

    /// Checks the next request, and answers it with that XML-RPC value.
    void expectCall(const std::string& method, const ValueList& parameters, const std::string& result = "ok") {
        EXPECT_THAT(peer.request(mCalls), testing::EndsWith(XMLRPCUtils::serializeMethodCall(method, parameters)));
        peer.answer(mCalls++,
                    "<methodResponse><params><param><value>" + result + "</value></param></params></methodResponse>");
    }

    LoopbackPeer peer;
    Ref<Lumerd> lobby = Lumerd::getInstance();

private:
    int mCalls = 0;
};

TEST_F(LumerdTest, SendsTheSessionOfTheLastSignIn) {
    lobby->getGameworlds();
    expectCall("mobile.getGameWorlds", {}, "<array><data/></array>");
    // Before a sign in the session is sent as null.
    lobby->getAccountData();
    expectCall("mobile.getAccountData", {nullptr});

    lobby->login("a@b.org", "pw", "device");
    expectCall("mobile.login", {"a@b.org", "pw", "android", "device"}, "<string>first</string>");
    lobby->upgradeAccount("c@d.org", "pw2", "device", {});
    expectCall("mobile.upgradeAccount", {"first", "pw2", "android", "device", "c@d.org", nullptr});
    // Still sends the first session: the plain ok that answered upgradeAccount did not replace it.
    // The answer to this call does.
    lobby->upgradeGoogle("token", "device", {});
    expectCall("mobile.upgradeGoogle", {"first", "token", "android", "device", nullptr}, "<string>second</string>");
    lobby->sendInvitation("avatar", "e@f.org", "Eve", "Ada", "");
    expectCall("mobile.sendInvitation", {"second", "avatar", "e@f.org", "Eve", "Ada", nullptr});
}

Ref<LumerdGameWorld> worldOf(const char* json) {
    return make<LumerdGameWorld>(*parseJson(json));
}

TEST(LumerdGameWorldTest, ReadsBothSetsOfMemberNames) {
    // The avatar count of 0 gives way to the population, which is read as a number although it is
    // a string.
    const auto world = worldOf(R"({"gameWorldId": 7, "instanceId": "i7", "gameWorldAvatarCount": 0, "population": "12",
        "supportedLanguages": ["de-DE", "ii-II"], "isInMaintenance": false, "country": "II", "worldName": "Steam"})");
    EXPECT_EQ(world->getId(), "7");
    EXPECT_EQ(world->getInstanceId(), "i7");
    EXPECT_EQ(world->getAvatarCount(), 12);
    EXPECT_EQ(world->getSupportedLanguagesString(), "de-DE,ii-II");
    EXPECT_TRUE(world->isOpen());
    EXPECT_EQ(world->getCountry(), "EN");

    const auto test = worldOf(R"({"instanceId": "qa", "country": "II", "worldName": "QA 1"})");
    // Without a gameWorldId the instanceId serves as the id.
    EXPECT_EQ(test->getId(), "qa");
    EXPECT_EQ(test->getCountry(), "II");
    EXPECT_FALSE(test->isOpen());
}

TEST(LumerdGameWorldTest, CountsTheDayWithinTheEra) {
    TestClock clock;
    const struct {
        int era;
        double daysAgo;
        int eraDay;
    } cases[] = {{2, 20, 6}, {1, 40, 13}, {3, 10, 0}, {1, -0.05, 0}};
    // The results fit eras of 14 days: 20 days in era 2 give 20 - 14 = 6. Era 1 stops at 13 even
    // after 40 days, and a start still ahead gives 0.
    for (const auto& [era, daysAgo, eraDay] : cases) {
        const double startMs = static_cast<double>(wallNowMs()) - daysAgo * 86'400'000;
        // The start may be in milliseconds or in seconds, and both must give the same day.
        for (const double start : {startMs, startMs / 1000})
            EXPECT_EQ(make<LumerdGameWorld>(Value::record({{"era", era}, {"startDate", start}}))->getEraDay(), eraDay);
    }
}

} // namespace
