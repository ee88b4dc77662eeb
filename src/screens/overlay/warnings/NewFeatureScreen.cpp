/*
 * Shows newly opened features as a list and, on request, the details of one. Both screens draw on
 * FEATURE_MAP, which is indexed by feature type; the list stores the type in each row's button,
 * and a click hands it to the details screen.
 */
#include "screens/overlay/warnings/NewFeatureScreen.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/Utils.h"

// The number is padded to two digits: entry 1 of the passengers gives "IDS_FEATURE_PASSENGERS_01".
std::string NewFeatureScreen::Feature::text(int entry) const {
    return textPrefix + Utils::ndigits(entry, 2);
}

std::string NewFeatureScreen::Feature::icon(int entry) const {
    return iconPrefix + Utils::ndigits(entry, 2);
}

NewFeatureScreen::NewFeatureScreen(std::vector<int> featureTypes) : mFeatureTypes(std::move(featureTypes)) {
    loadXML(Screen::sharedLayout("WhatsNew"));
}

void NewFeatureScreen::onLoadComplete() {
    const Ref<FXListBox> list = require<FXListBox>("mLbFeatures");
    for (const int type : mFeatureTypes) {
        // The type is the index, and at() throws std::out_of_range for a type without an entry.
        const Feature& feature = FEATURE_MAP.at(type);
        const Ref<FXElement> row = createElement("tUIContainerFeature");
        row->require("mTextTitle")->setText(feature.caption);
        // The row previews the feature with its first text and its last picture, which for the
        // passengers is number 09.
        row->require("mTextSubTitle")->setText(feature.text(1));
        row->require("mImgTitle")->setImage(feature.icon(feature.numEntries));
        row->require("mBtMore")->setData(type);
        list->addRow(row);
    }
    FXScreen::onLoadComplete();
}

void NewFeatureScreen::onButtonClick(FXButton& button) {
    // The details are added to the UI as a screen of their own, and the list is not disposed here.
    if (button.hasName("mBtMore"))
        FXUI::getInstance()->addChild(make<NewFeatureDetailsScreen>(button.data().toInt()));
    FXScreen::onButtonClick(button);
}

// Keeps a reference instead of a copy, which stays valid because FEATURE_MAP is static.
NewFeatureDetailsScreen::NewFeatureDetailsScreen(int featureType)
    : mFeature(NewFeatureScreen::FEATURE_MAP.at(featureType)) {
    loadXML(Screen::sharedLayout("WhatsNewDialog"));
}

void NewFeatureDetailsScreen::onLoadComplete() {
    FXScreen::onLoadComplete();
    require("mTextTitle")->setText(mFeature.caption);
    const Ref<FXListBox> list = require<FXListBox>("mLbFeatures");
    // Entries run from 1 up to and including numEntries, as the passengers' number 00 is the
    // caption.
    for (int entry = 1; entry <= mFeature.numEntries; ++entry) {
        const Ref<FXElement> row = createElement("tUIContainerFeatureDetails");
        row->require("mTextFeature")->setText(mFeature.text(entry));
        row->require("mImgFeature")->setImage(mFeature.icon(entry));
        list->addRow(row);
    }
}
