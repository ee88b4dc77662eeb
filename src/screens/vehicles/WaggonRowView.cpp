/*
 * Builds the row from the host's template and gives its owner setters for plain values. The
 * constructor puts the template's container into the row and keeps references to the parts that
 * change or are handed out; dispose drops them before the base class cleans up.
 */
#include "screens/vehicles/WaggonRowView.h"

#include "manager/icons/ResourceUtil.h"
#include "system/UI/fxUI/FXScreen.h"
#include "utils/Utils.h"

WaggonRowView::WaggonRowView(const FXScreen& host, int typeID) : FXElement(host.getLocalLibrary()), mTypeID(typeID) {
    const Ref<FXElement> container = host.createElement(TEMPLATE);
    // The row is an element of its own around the container, so it takes over the container's
    // size.
    setProperty(PROPERTY_WIDTH, container->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, container->getProperty(PROPERTY_HEIGHT));
    container->setData(typeID);
    addChild(container);
    // The parts are looked up from the row, so this has to follow addChild.
    mTextCosts = require("mTextCosts");
    mBtOK = require("mBtOK");
    mStepper = require("mStepper");
    require("mImgWaggon")->setImage("Waggons/Waggon" + Utils::ndigits(mTypeID, 2));
    ResourceUtil::setIcon(require(TEMPLATE + std::string(".mImgLoad01.ImgSpriteUICircle-72.mIcon")), mTypeID);
}

WaggonRowView::~WaggonRowView() = default;

void WaggonRowView::showAmount(int amount) {
    require("mAmount")->setText(std::to_string(amount));
}

void WaggonRowView::showName(const std::string& name) {
    require("mTextWaggonName")->setText(name);
}

void WaggonRowView::showCosts(const std::string& text, std::uint32_t color) {
    mTextCosts->setText(text);
    mTextCosts->setColor(color);
}

void WaggonRowView::dispose() {
    mTextCosts = nullptr;
    mBtOK = nullptr;
    mStepper = nullptr;
    FXElement::dispose();
}
