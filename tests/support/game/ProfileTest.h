#pragma once

#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "support/game/SignedInTest.h"

/// The signed-in veteran with profile, options, items and both card caches registered. Nothing is loaded yet.
class ProfileTest : public SignedInTest {
protected:
    void SetUp() override;

    /// Loads the items and the profile.
    void startProfile();
    /// The body for the next call of that name.
    void answer(const std::string& name, std::string_view json);

    static Ref<ProfileManager> profile() { return core()->profileManager(); }
    static Ref<ItemManager2> items() { return core()->itemManager(); }
    static Ref<VCardManager> cards() { return core()->vcardManager(); }
};
