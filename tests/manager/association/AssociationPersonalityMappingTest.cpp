/*
 * Checks two lookups against fixed tables: a personality ID to a portrait path, and an effect's
 * type and use to an icon path. Where there is no picture, both must give an empty string.
 */
#include "manager/association/AssociationPersonalityMapping.h"

#include <gtest/gtest.h>

using namespace AssociationPersonalityMapping;

TEST(AssociationPersonalityMapping, GivesEachWorkerItsPortraitAndEachEffectItsIcon) {
    // The number in a path is not always the ID: 85, 104 and 109 all give workers/46.png.
    const struct {
        int personalityID;
        const char* portrait;
    } portraits[] = {{1, "workers/1.png"},
                     {20, "workers/3.png"},
                     {85, "workers/46.png"},
                     {104, "workers/46.png"},
                     {109, "workers/46.png"},
                     {88, "workers/49.png"},
                     {81, "workers/81.png"},
                     {107, "workers/81.png"},
                     {126, "workers/64.png"},
                     {6, ""},
                     {70, ""},
                     {127, ""}};
    for (const auto& [personalityID, portrait] : portraits)
        EXPECT_EQ(portraitOf(personalityID), portrait) << personalityID;

    // Type alone does not settle the icon: type 6 has one with use 2 and none with use 4.
    const struct {
        int type;
        int use;
        const char* icon;
    } icons[] = {{0, 7, "Goods/64/Good07"},
                 {6, 2, "Icons/IcoPrestige-64"},
                 {6, 4, ""},
                 {11, 1, "Icons/IcoResearch-64"},
                 {13, 0, "Icons/IcoEffectFasterDiesel-64"},
                 {15, 0, ""}};
    for (const auto& [type, use, icon] : icons)
        EXPECT_EQ(effectIconOf(type, use), icon) << type << "/" << use;
}
