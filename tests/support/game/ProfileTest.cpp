/*
 * Registers the managers around a player's profile on top of the signed-in fixture and leaves
 * loading them to the test.
 */
#include "support/game/ProfileTest.h"

#include "base/Json.h"
#include "localworld/Steering.h"

void ProfileTest::SetUp() {
    SignedInTest::SetUp();
    core()->registerCtrl(CtrlTypes::PROFILE_MANAGER, make<ProfileManager>());
    // The ID is set before the options manager, which is initialised as soon as it is registered.
    profile()->setUserID(userId);
    core()->registerAndInit(CtrlTypes::OPTIONS_MANAGER, make<OptionsManager>());
    core()->registerCtrl(CtrlTypes::ITEM_MANAGER, make<ItemManager2>(userId));
    core()->registerCtrl(CtrlTypes::VCARD_CORPORATION_MANAGER, make<VCardManagerCorporation>());
    core()->registerCtrl(CtrlTypes::VCARD_MANAGER, make<VCardManager>());
}

void ProfileTest::startProfile() {
    // Answers of the test's own must be set before this, as loading starts here.
    items()->init();
    profile()->init();
    pass();
}

void ProfileTest::answer(const std::string& name, std::string_view json) {
    world->steering().answer(name, *parseJson(json));
}
