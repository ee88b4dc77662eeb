/*
 * Opens a city from the map and checks the picture in the header of its screen. It has to be the
 * very texture the city object uses on the map, fit inside its frame, and stay a single child when
 * the page is filled again.
 */
#include "manager/core/Core.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/CityDetail.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

class CityHeaderPictureTest : public RunningGameTest {};

TEST_F(CityHeaderPictureTest, TheCityScreenShowsTheTownAsTheMapDrawsItOnceInItsHeader) {
    play("wait 3000\n tap-map city 1\n until mLbRequiredGoods\n wait 1000");
    const Ref<FXElement> frame = FXUI::getInstance()->searchElementByName("mImgHeaderCity");
    ASSERT_TRUE(frame);
    const auto screen = FXUI::getInstance()->searchElementByName("CityDetail").as<CityDetail>();
    ASSERT_TRUE(screen);
    // The city is looked up through the open screen's own id, so the test does not depend on which
    // town the script tapped.
    const Ref<City> home = core()->objectManager()->getCity(screen->cityID());
    ASSERT_EQ(frame->getNumChildren(), 1);
    const Ref<FXElement> picture = frame->getChildAt(0);
    ASSERT_TRUE(home && home->getTexture());
    EXPECT_EQ(picture->getTexture(), home->getTexture());
    EXPECT_LE(picture->width(), frame->width());
    EXPECT_LE(picture->height(), frame->height());

    // Each fresh answer about the town fills the page again, and the picture stays the one.
    home->updateData();
    // Leaves time for the answer to arrive and refill the page; a refill that added a picture
    // without removing the old one would make two.
    play("wait 1500");
    EXPECT_EQ(frame->getNumChildren(), 1);
}

} // namespace
