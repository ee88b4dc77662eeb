/*
 * Checks the registry in which the core keeps its managers under text keys: who stays when a key
 * is taken, what disposing one key or the whole registry does, and how a failing manager is borne.
 * The test of the taken key and the one of the error texts use the shared Core, while those that
 * dispose work on a registry of their own and leave the shared one standing. StartedManager
 * records its starts, which shows which of two objects was really started.
 */
#include "manager/core/Core.h"

#include "base/Log.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

/// Notes every start it is given.
class StartedManager final : public RootObject {
public:
    // Reports ready at once, so a test can count finished starts without letting time pass.
    void init(const Value& data = {}, const Callback<>& onReady = {}) {
        starts.push_back(data.toString());
        onReady();
    }

    std::vector<std::string> starts;
};

constexpr CtrlType<StartedManager> STARTED_MANAGER{"STARTED_MANAGER"};

TEST(AbstractCoreTest, ATakenKeyKeepsItsObjectAndStartsThatOneAgain) {
    const auto first = make<StartedManager>();
    const auto second = make<StartedManager>();
    int ready = 0;
    const auto onReady = Callback<>::unowned([&] { ++ready; });

    // The key belongs to the first object from here on. Registering the second neither replaces it
    // nor fails, and the third call starts the first object again with the data "second". Its list
    // therefore holds both starts, and ready is reported twice.
    core()->registerAndInit(STARTED_MANAGER, first, "first", onReady);
    core()->registerCtrl(STARTED_MANAGER, second);
    core()->registerAndInit(STARTED_MANAGER, second, "second", onReady);

    EXPECT_EQ(core()->getCtrl(STARTED_MANAGER), first);
    EXPECT_EQ(first->starts, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(second->starts.empty());
    EXPECT_FALSE(second->isDisposed()) << "what the registry does not keep stays its maker's";
    second->dispose();
}

constexpr CtrlType<StartedManager> OTHER_MANAGER{"OTHER_MANAGER"};

// Makes disposeCtrl callable from the tests, so that they can free a single key.
class DisposingCore final : public AbstractCore {
public:
    using AbstractCore::disposeCtrl;
};

TEST(AbstractCoreTest, ADisposedKeyIsFreeForANewObjectAndTheOthersStay) {
    const auto registry = make<DisposingCore>();
    const auto first = make<StartedManager>();
    const auto other = make<StartedManager>();
    registry->registerCtrl(STARTED_MANAGER, first);
    registry->registerCtrl(OTHER_MANAGER, other);
    const std::string spelled = "STARTED_MANAGER"; // a key is its text, wherever that lies
    EXPECT_EQ(registry->getCtrl(CtrlType<StartedManager>{spelled}), first);

    registry->disposeCtrl(spelled);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(registry->getCtrl(STARTED_MANAGER));
    EXPECT_EQ(registry->getCtrl(OTHER_MANAGER), other);
    const auto second = make<StartedManager>();
    registry->registerCtrl(STARTED_MANAGER, second);
    EXPECT_EQ(registry->getCtrl(STARTED_MANAGER), second);

    // Disposes what the registry holds now: the new object under the freed key and the one that
    // was never touched.
    registry->dispose();
    EXPECT_TRUE(second->isDisposed());
    EXPECT_TRUE(other->isDisposed());
}

/// Fails as it goes, as a screen does that is disposed a second time.
class FailingManager final : public RootObject {
public:
    // Disposes itself properly before it throws, so the failure comes from an object that is
    // already gone.
    void dispose() override {
        RootObject::dispose();
        throw std::logic_error("double dispose");
    }
};

constexpr CtrlType<FailingManager> FAILING_MANAGER{"FAILING_MANAGER"};

TEST(AbstractCoreTest, AManagerThatFailsAsItGoesCostsNeitherTheOthersNorTheProcess) {
    const auto registry = make<DisposingCore>();
    const auto other = make<StartedManager>();
    registry->registerCtrl(OTHER_MANAGER, other);
    registry->registerCtrl(FAILING_MANAGER, make<FailingManager>());

    // The exception must not leave this call, or the checks below would not be reached. It ends up
    // as one logged error that names the key, and the key is empty afterwards.
    registry->dispose();
    EXPECT_TRUE(other->isDisposed());
    EXPECT_FALSE(registry->getCtrl(FAILING_MANAGER));
    const std::vector<std::string> errors = Log::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("FAILING_MANAGER"), std::string::npos) << errors[0];
}

TEST(AbstractCoreTest, ErrorMessagesFallBackToTheirIds) {
    // The number becomes part of the text id, with its sign: -4 looks up IDS_ERROR_CODE_-4, while
    // 0 uses the word NONE. 10046 has no text here, so its id comes back.
    useTexts({{"IDS_ERROR_CODE_NONE", "No error"}, {"IDS_ERROR_CODE_-4", "Refused"}});
    EXPECT_EQ(Core::getErrorMessage(0), "No error");
    EXPECT_EQ(Core::getErrorMessage(-4), "Refused");
    EXPECT_EQ(Core::getErrorMessage(10046), "IDS_ERROR_CODE_10046");
}

} // namespace
