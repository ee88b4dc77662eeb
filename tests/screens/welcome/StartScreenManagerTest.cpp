#include "screens/welcome/StartScreenManager.h"

#include <gtest/gtest.h>

namespace {

TEST(EraAnnouncement, TellsWhatHappenedSinceTheLastLogin) {
    EXPECT_EQ(eraAnnouncementFor(86, 100000, 1000, false), EraAnnouncement::NO_ERA);
    EXPECT_EQ(eraAnnouncementFor(86, 100000, 3000, false), EraAnnouncement::NEXT_ERA);
    EXPECT_EQ(eraAnnouncementFor(40, 1000, 1001, false), EraAnnouncement::CURRENT_ERA);
    EXPECT_EQ(eraAnnouncementFor(40, 1000, 1001, true), EraAnnouncement::NO_ERA);
    EXPECT_EQ(eraAnnouncementFor(40, 1000, 999, false), EraAnnouncement::NO_ERA);
}

} // namespace
