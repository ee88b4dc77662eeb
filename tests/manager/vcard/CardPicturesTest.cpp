/*
 * Draws avatars and crests and fills list rows from cards, then checks the result by reading
 * pixels back or by looking at the elements of the row. Picture tests build items or crest
 * settings and compare single pixels with expected colours. Row tests open a small layout, give a
 * card its data and then add a request whose descriptor carries the values of that row. What the
 * row shows is thus a mix of the card's data and the descriptor's own values. The fixture loads
 * the texts and picture libraries before each test.
 */
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/profile/AvatarWidget2.h"
#include "manager/vcard/Crest.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardRequest.h"
#include "manager/vcard/VCardRequestCorporation.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/io/Archive.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "tables/TableDocuments.h"

namespace {

class CardPicturesTest : public UiTest {
protected:
    // The avatar and crest libraries are requested here and frames are run afterwards, so that
    // loading can proceed before a test draws from them.
    CardPicturesTest() {
        useGameTexts();
        core()->setAppURL(std::string(Archive::ROOT_URL));
        LibraryManager::getInstance()->loadLibraries(
            {"shared/Library.xml", AvatarWidget2::FEMALE_LIBRARY, AvatarWidget2::MALE_LIBRARY});
        CrestPainter::loadLibrary();
        runFrames(5);
    }

    static Ref<Item> item(const char* id) { return Item::fromServerItemData(Value::record({{"ID", id}})); }
    // Pixels can be read back only from a render texture, so this suits pictures that were
    // composed, not textures in general.
    static Bitmap pixelsOf(const Ref<Texture>& texture) { return texture.as<RenderTexture>()->readPixels(); }
};

TEST_F(CardPicturesTest, EveryItemHasALayerAndAnUnknownOneIsLeftOut) {
    // Each row of the default item table must map to a layer. The row is printed on failure, which
    // names the item that lacks one.
    for (const Value& row : tableDocument("avatar_items", TableSet::DEFAULT).items())
        EXPECT_TRUE(AvatarWidget2::layerOf(*Item::fromServerItemData(row))) << row;

    // The hair id has no picture to draw. Forehead and neck must show the skin colour and the coat
    // must still be there, so one unknown item neither covers the others nor stops the drawing.
    const auto avatar = make<AvatarWidget2>();
    avatar->setItems(
        {{Item::TYPE_BODY, item("2100002")}, {Item::TYPE_HAIR, item("2103999")}, {Item::TYPE_SHIRTS, item("2106002")}});
    const Bitmap pixels = pixelsOf(avatar->texture());
    EXPECT_TRUE(isColor(pixels.pixel(175, 100).rgb(), 0x99643F)) << "forehead";
    EXPECT_TRUE(isColor(pixels.pixel(175, 247).rgb(), 0x99643F)) << "neck";
    EXPECT_TRUE(isColor(pixels.pixel(110, 300).rgb(), 0x8E2F45)) << "coat";
    avatar->dispose();
}

TEST_F(CardPicturesTest, AnAvatarIsDrawnWhenFirstAskedForAndFollowsEachChangeAfter) {
    // Counting the textures before the avatar exists gives a baseline, so the test can tell both
    // that nothing was made early and that everything was released.
    const int textures = GpuTexture::residentCount();
    const auto avatar = make<AvatarWidget2>();
    avatar->setItems({{Item::TYPE_BODY, item("2100002")}, {Item::TYPE_SHIRTS, item("2106002")}});
    // The second set replaces the first before anything is drawn. If the first were drawn or
    // merged, the coat's colour would turn up at 110, 300 below.
    avatar->setItems({{Item::TYPE_BODY, item("2100002")}});
    EXPECT_EQ(GpuTexture::residentCount(), textures) << "nothing is made before it is shown";

    // Asking for the texture is what triggers the first drawing. From then on the image and the
    // avatar share this texture.
    const Ref<Texture> texture = avatar->texture();
    EXPECT_EQ(avatar->image()->texture(), texture);
    EXPECT_FALSE(isColor(pixelsOf(texture).pixel(110, 300).rgb(), 0x8E2F45)) << "the coat was taken off before";
    // After the first drawing a change is drawn into the same texture, so holders of the reference
    // see the coat without asking again.
    avatar->setItems({{Item::TYPE_BODY, item("2100002")}, {Item::TYPE_SHIRTS, item("2106002")}});
    EXPECT_EQ(avatar->texture(), texture);
    EXPECT_TRUE(isColor(pixelsOf(texture).pixel(110, 300).rgb(), 0x8E2F45)) << "coat";

    // Disposing clears the avatar's reference and brings the count back to the baseline, even
    // though the local reference is still held.
    avatar->dispose();
    EXPECT_FALSE(avatar->texture());
    EXPECT_EQ(GpuTexture::residentCount(), textures);
}

TEST_F(CardPicturesTest, ACrestIsTintedAndItsPatternStaysInside) {
    // Each part gets a pure colour, so a pixel tells which part lies on top there: red for the
    // background, green for the pattern and blue for the icon. The corner must stay fully
    // transparent, as the pattern may not spill over the background's shape.
    const Bitmap pixels = pixelsOf(CrestPainter::draw({.background = 2,
                                                       .pattern = 1,
                                                       .icon = 24,
                                                       .iconColor = 0x0000FF,
                                                       .patternColor = 0x00FF00,
                                                       .backgroundColor = 0xFF0000}));
    EXPECT_TRUE(isColor(pixels.pixel(50, 100).rgb(), 0xFF0000));
    EXPECT_TRUE(isColor(pixels.pixel(78, 100).rgb(), 0x00FF00));
    EXPECT_TRUE(isColor(pixels.pixel(64, 68).rgb(), 0x0000FF));
    EXPECT_EQ(pixels.pixel(124, 124).a, 0);
    // Numbers without a picture still give a texture, so callers get something to show for unknown
    // parts.
    EXPECT_TRUE(CrestPainter::draw({.background = 99, .pattern = 99, .icon = 99}));
}

TEST_F(CardPicturesTest, ARowShowsThePlayerAndClosesTheGapsBetweenBadges) {
    // The money image starts hidden so that the card has to show it, and the star and title images
    // start as Red so that untouched ones can be recognised.
    const auto row = open(R"(<text name="mTextPlayerName" width="200" height="40"/>
        <text name="mTextPrestige" width="200" height="40"/> <text name="mTextRank" width="50" height="40"/>
        <image name="mImgFlags" image="Red"/> <image name="mImgMoney" image="Red" visible="false"/>
        <group name="mGroupStars"><image name="mImgStars01" image="Red"/><image name="mImgStars02" image="Red"/></group>
        <group name="mGroupTitles"><image name="mImgFirst" image="Red"/></group>)");
    const auto card = make<VCard>("a");
    card->setLoading(true);
    const auto title = [](int resource) { return Value::record({{"resource", resource}}); };
    // The name is deliberately a text key. It must be shown as typed and not be translated. Among
    // the titles only resource 7 has a picture to show, between a negative one and a zero.
    card->setData(Value::record({{"userName", "IDS_OK"},
                                 {"country", 3},
                                 {"isCountryPublic", "1"},
                                 {"stars", 1},
                                 {"titles", Value::list({title(-1), title(7), title(0)})}}));
    // The descriptor brings the money but no rank, so the rank text is hidden while 1500 is shown
    // with a thousands separator in the prestige text.
    VCardDescriptor descriptor{.id = "a", .containerFX = row};
    descriptor.vcardObject.setMoney(1500);
    card->addContainer(row->registerChild(make<VCardRequest>(descriptor)));

    EXPECT_TRUE(element("mTextPlayerName")->isTextLiteral());
    EXPECT_EQ(element("mTextPrestige")->text(), "1,500");
    EXPECT_TRUE(element("mImgMoney")->visible());
    EXPECT_FALSE(element("mTextRank")->visible());
    EXPECT_EQ(element("mImgFlags")->image(), "Flags/3");
    // With one star the second star image is not touched and keeps its Red.
    EXPECT_EQ(element("mImgStars02")->image(), "Red");
    // The layout gives this group no position, so 80 comes from lining up the badges that are
    // shown.
    EXPECT_EQ(element("mGroupTitles")->x(), 80);
    // The first place goes to the first title that can be shown, so the -1 before it leaves no
    // empty place.
    EXPECT_EQ(element("mImgFirst")->image(), "Goods/48/Good07");
    card->dispose();
}

TEST_F(CardPicturesTest, ThePlayersValueIsTheRowsPrestigeTheCardsMoneyOrNothing) {
    const auto row = open(R"(<text name="mTextPrestige" width="200" height="40"/>
        <image name="mImgPrestige" image="Red"/> <image name="mImgMoney" image="Red"/>)");
    const auto card = make<VCard>("a");
    card->setLoading(true);
    // This prestige of 55 is the fallback for rows that bring none of their own.
    card->setData(Value::record({{"userName", "Ada"}, {"prestige", 55}}));
    struct Case {
        int prestige;
        int money;
        bool showPrestige;
        /// Null when hidden.
        const char* text;
        bool showsPrestige;
        bool showsMoney;
    };
    // In these cases -1 stands for a value the row does not have. With prestige wanted, the row's
    // 70 wins over the card's 55, which is used only for -1. Without it the money is shown, and if
    // that is -1 too the text is hidden while the money image stays.
    for (const Case& c : {Case{70, 1500, true, "70", true, false}, Case{-1, -1, true, "55", true, false},
                          Case{70, 1500, false, "1,500", false, true}, Case{-1, -1, false, nullptr, false, true}}) {
        // All cases share one row, so what an earlier case has hidden must be shown again, or the
        // next case would inherit it.
        for (const char* name : {"mTextPrestige", "mImgPrestige", "mImgMoney"})
            element(name)->setVisible(true);
        VCardDescriptor descriptor{.id = "a", .containerFX = row};
        descriptor.vcardObject.setPrestige(c.prestige);
        descriptor.vcardObject.setMoney(c.money);
        descriptor.vcardObject.setShowPrestige(c.showPrestige);
        card->addContainer(row->registerChild(make<VCardRequest>(descriptor)));
        const std::string which = std::to_string(c.prestige) + " " + std::to_string(c.money);
        EXPECT_EQ(element("mTextPrestige")->visible(), c.text != nullptr) << which;
        // A hidden text may still hold the words of the case before, so its content is compared
        // only when it should be visible.
        if (c.text) {
            EXPECT_EQ(element("mTextPrestige")->text(), c.text) << which;
        }
        EXPECT_EQ(element("mImgPrestige")->visible(), c.showsPrestige) << which;
        EXPECT_EQ(element("mImgMoney")->visible(), c.showsMoney) << which;
    }
    card->dispose();
}

TEST_F(CardPicturesTest, AnAssociationWithoutCountryShiftsItsMembersIntoTheFlagsPlace) {
    core()->registerCtrl(CtrlTypes::CORPORATION_MANAGER, make<CorporationManager>());
    // The two container images start the wrong way round, so the card has to swap them for an
    // association that is not the player's own.
    const auto row = open(R"(<text name="mTextAssociation" width="200" height="40"/>
        <image name="mImgContainer" image="Red" visible="false"/> <image name="mImgContainerOwn" image="Red"/>
        <image name="mImgFlags" image="Red"/> <text name="mTextMembers" width="100" height="40"/>
        <text name="mTextRank" width="50" height="40"/> <text name="mTextRankLarge" width="50" height="40"/>)");
    const auto card = make<VCardCorporation>("c");
    card->setLoading(true);
    // Country 0 means there is no flag to show. The name is again a text key that must appear
    // literally.
    card->setData(Value::record({{"name", "IDS_OK"}, {"country", 0}}));
    runFrames(1);
    VCardDescriptorCorporation descriptor{.id = "c", .containerFX = row};
    // Rank 0 is a real value for the large text and is shown as 0, while the small rank text gives
    // way to it.
    descriptor.vcardObject.setRank(0);
    descriptor.vcardObject.setShowTextRankLarge(true);
    card->addContainer(row->registerChild(make<VCardRequestCorporation>(descriptor)));

    EXPECT_TRUE(element("mTextAssociation")->isTextLiteral());
    EXPECT_TRUE(element("mImgContainer")->visible());
    EXPECT_FALSE(element("mImgContainerOwn")->visible());
    EXPECT_FALSE(element("mImgFlags")->visible());
    // The members text starts without a position and moves 40 to the left, into the place the
    // hidden flag leaves.
    EXPECT_EQ(element("mTextMembers")->x(), -40);
    EXPECT_FALSE(element("mTextRank")->visible());
    EXPECT_TRUE(element("mTextRankLarge")->visible());
    EXPECT_EQ(element("mTextRankLarge")->text(), "0");
    card->dispose();
}

} // namespace
