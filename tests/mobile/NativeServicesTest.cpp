/*
 * Checks the controllers between the game and the services of the device: rating prompts, event
 * tracking, login and achievements. Each test works on shared instances, sets the service's state
 * directly and then looks at what the controller changed. Login and achievement answers arrive
 * through the event loop, so it has to settle before results are read.
 */
#include "mobile/ApplicationRaterCtrl.h"
#include "mobile/ConversionCtrl.h"
#include "mobile/GoogleLogin.h"
#include "mobile/GooglePlayCtrl.h"
#include "mobile/NativeServicesCtrl.h"
#include "platform/io/LocalStore.h"
#include "platform/loop/EventLoop.h"
#include "platform/services/GameServices.h"
#include "platform/services/MarketingServices.h"
#include "platform/services/RatingPromptService.h"
#include "support/platform/TestClock.h"

#include <gtest/gtest.h>

namespace {

TEST(NativeServicesTest, AsksForARatingOnlyWhenAllowedAndOnceAWeek) {
    constexpr std::int64_t DAY_MS = 86'400'000;
    TestClock clock;
    NativeServicesCtrl().init();
    const auto rater = ApplicationRaterCtrl::getInstance();
    const auto prompt = RatingPromptService::instance();
    // Moves the clock on and then tells whether this very check showed the prompt, by comparing
    // the time of the last display with the present.
    const auto promptsAfter = [&](int days) {
        clock.frameAfter(days * DAY_MS);
        rater->checkMetConditions();
        return prompt->lastDisplayed == wallNowMs();
    };
    // Without permission nothing is shown, however much time has passed. Once allowed, the first
    // prompt comes at once.
    EXPECT_FALSE(promptsAfter(0));
    rater->setAppRating(true);
    EXPECT_TRUE(promptsAfter(0));
    // Six days are too few, and one more completes the week since the last prompt. A player who
    // declined is not asked again even after 30 days.
    EXPECT_FALSE(promptsAfter(6));
    EXPECT_TRUE(promptsAfter(1));
    prompt->state = RatingPromptService::State::DECLINED;
    EXPECT_FALSE(promptsAfter(30));
}

TEST(NativeServicesTest, ASocialIdentityNeverReachesTheTrackerAsAnAddress) {
    // The email field can hold the id of a social login. It is not an address, so no attribute may
    // be set from it, while the real address below is passed on.
    ConversionCtrl::getInstance()->trackEventName("FiveTrainsFinalised", {.email = "google-0123456789abcdef"});
    EXPECT_EQ(ConversionService::instance()->userAttributes.size(), 0);
    ConversionCtrl::getInstance()->trackEventName("FiveTrainsFinalised", {.email = "ada@example.org"});
    EXPECT_EQ(ConversionService::instance()->userAttributes, Value::record({{"email", "ada@example.org"}}));
}

TEST(NativeServicesTest, ASecondGoogleLoginSignsOut) {
    const auto google = GoogleLogin::getInstance();
    std::vector<std::string> events;
    for (const char* type : {GoogleLogin::LOGIN_TOKEN, GoogleLogin::DISCONNECTED})
        google->addEventListener(type, Listener::unowned([&](Event& event) { events.push_back(event.type()); }));
    // The same call toggles the state: the first signs in, the second signs out and the third
    // signs in again. Settling after each one lets its event arrive before the next attempt
    // starts.
    for (int attempt = 0; attempt < 3; ++attempt) {
        google->init("client");
        google->login();
        EventLoop::instance()->settle();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"LOGIN_TOKEN", "DISCONNECTED", "LOGIN_TOKEN"}));
}

TEST(NativeServicesTest, GameServicesCallBackOnceTheAchievementsAreThere) {
    GameServices::instance()->isSupported = true;
    // The states must be in place before signing in, because the callback reads achievement 7 as
    // soon as it runs.
    GameServices::instance()->achievements = {
        {"6", GameServices::UNLOCKED}, {"7", GameServices::HIDDEN}, {"8", GameServices::HIDDEN}};
    NativeServicesCtrl().init();
    const auto play = GooglePlayCtrl::getInstance();
    Value seen;
    play->signIn(Callback<>::unowned([&] { seen = play->getGameserviceAchievementByID("7"); }));
    EventLoop::instance()->settle();
    EXPECT_EQ(seen["state"], Value(GameServices::HIDDEN));
    // Signing in also leaves a mark in the local store.
    EXPECT_TRUE(LocalStore::open(LocalStore::LOCAL_DATA)->get(GooglePlayCtrl::SHARED_OBJECT_SAVE));

    // Walks the ids in the given order: 6 is already unlocked and is passed over, 7 is revealed,
    // and 8 stays hidden because one reveal ends the search.
    play->revealFirstHidden({"6", "7", "8"});
    EventLoop::instance()->settle();
    EXPECT_EQ(play->getGameserviceAchievementByID("7")["state"], Value(GameServices::REVEALED));
    EXPECT_EQ(play->getGameserviceAchievementByID("8")["state"], Value(GameServices::HIDDEN));
}

} // namespace
