/*
 * Answers the notification widget for the tutorial: which HUD it sits by, whether a type rings and
 * where a tap moves the map. The single owner keeps no state and looks up the tutorial core at
 * each call. Without a core, the HUD is null and the other requests do nothing.
 */
#include "tutorial/screens/TutorialNotices.h"

#include "manager/interfaces/SMSData.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"

TutorialSMSOwner& TutorialSMSOwner::instance() {
    static TutorialSMSOwner owner;
    return owner;
}

// Both ends of a range count as silent, so the numeric order of the SMSData constants decides
// which types ring.
bool TutorialSMSOwner::playsSound(int type) {
    const auto within = [type](int first, int last) { return type >= first && type <= last; };
    return !within(SMSData::NOTIFICATION_PLUS_ACCOUNT_BOUGHT, SMSData::NOTIFICATION_SCHEDULES) &&
           !within(SMSData::NOTIFICATION_LICENCE_RETURN, SMSData::NOTIFICATION_IGNORELIST) &&
           type != SMSData::NOTIFICATION_ASSOCIATION_INVITATION_RECEIVED;
}

const AbstractGameOverlay* TutorialSMSOwner::hud() const {
    const Ref<TutorialCore> core = TutorialCore::existing();
    return core ? core->gameOverlay().get() : nullptr;
}

void TutorialSMSOwner::playSound(int type) {
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && playsSound(type))
        core->tutorialZarventhalSoundSystem()->playFX(SOUND);
}

void TutorialSMSOwner::centerOn(const std::string& locationID) {
    const Ref<TutorialCore> core = TutorialCore::existing();
    if (const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr) {
        // An id that the map doesn't hold leaves the view where it is.
        const auto found = map->mapObjects().find(locationID);
        if (found != map->mapObjects().end())
            map->centerOnObject(found->second, false);
    }
}
