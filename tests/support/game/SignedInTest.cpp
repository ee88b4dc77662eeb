/*
 * Sets up a signed-in player in a local world and lets a test step time by hand. SetUp mounts the
 * content before the language is loaded from the archive, and a closing pass() lets what was
 * started arrive. TearDown drops the world first, while the archive is still mounted.
 */
#include "support/game/SignedInTest.h"

#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/properties/PropertyManagerDefault.h"
#include "platform/io/Archive.h"
#include "platform/io/DataFolder.h"
#include "support/TestPaths.h"
#include "system/lang/LocalisationManager.h"

void SignedInTest::SetUp() {
    Archive::mount(buildFolder() + "/content");
    DataFolder::set(scratchFolder());
    world.emplace(scratchFolder(), 1);
    world->prepare(localworld::StartState::VETERAN, "classic");
    userId = world->signIn();
    core()->setAppURL(std::string(Archive::ROOT_URL));
    LocalisationManager::getInstance()->loadLanguage("en-GB", core()->appURL(), true, {});
    core()->registerAndInit(CtrlTypes::PROPERTY_MANAGER, make<PropertyManagerDefault>());
    pass();
}

void SignedInTest::TearDown() {
    world.reset();
    Archive::unmountAll();
}

void SignedInTest::pass(std::int64_t ms) {
    // Settling first lets the frame see the answers already due; settling again afterwards
    // collects what the frame itself set off. With the default of 0 ms a frame still runs.
    ASSERT_TRUE(EventLoop::instance()->settle());
    clock.frameAfter(ms);
    ASSERT_TRUE(EventLoop::instance()->settle());
}

ValueList SignedInTest::callsOf(const std::string& name) {
    ValueList parameters;
    for (const auto& call : world->steering().calls()) {
        if (call.name == name)
            parameters.push_back(call.parameters);
    }
    return parameters;
}

void SignedInTest::listenTo(std::initializer_list<const char*> events) {
    for (const char* type : events)
        core()->addEventListener(type, Listener::unowned([this](Event& event) { mEvents.push_back(event.type()); }));
}
