/*
 * Builds and folds a grouped list inside an FXListBox. Headings and rows go through addHeading()
 * and addToGroup(), which record them in mExpandButtons and mContent as well as in the list box.
 * Closing a group takes its rows out of the list box but keeps them in mContent, so that opening
 * it puts the same rows back. Whether a group is open, and where its rows go, is kept in the data
 * of its expand button, which handleExpand() rewrites after each change.
 */
#include "screens/lists/AbstractContacts.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <algorithm>

AbstractContacts::AbstractContacts(const Ref<FXListBox>& list, const FXScreen& screen)
    : mLb(list), mScreen(const_cast<FXScreen*>(&screen)) {}

const FXScreen& AbstractContacts::screen() const {
    return *mScreen.lock();
}

Ref<FXElement> AbstractContacts::createListBtn(std::string_view label, std::string_view name, const Value& data) {
    const Ref<FXElement> row = screen().createElement("tContainerCategory");
    row->setName(name);
    row->require("mTextCategory")->setText(label);
    const Ref<FXButton> button = row->require<FXButton>("mBtExpand");
    button->setName(name);
    button->setData(data);
    return row;
}

Ref<FXElement> AbstractContacts::createAddBtn(std::string_view label, std::string_view name) {
    const Ref<FXElement> button = screen().createElement("mBtAdd");
    button->setName(name);
    // An empty label leaves the text that the template came with.
    if (const Ref<FXElement> text = button->getChildByName("mLabel"); text && !label.empty())
        text->setText(label);
    return button;
}

void AbstractContacts::addHeading(const Ref<FXElement>& heading) {
    // The button is looked up by the heading's own name, so both must share it, as createListBtn()
    // sees to.
    mExpandButtons.push_back(heading->require<FXButton>(heading->name()));
    mLb->addRow(heading);
}

void AbstractContacts::addToGroup(const std::string& group, const Ref<FXElement>& row) {
    mContent[group].push_back(row);
    mLb->addRow(row);
}

void AbstractContacts::handleExpand(FXButton& button) {
    const std::string group(button.name());
    const std::vector<Ref<FXElement>>& rows = mContent[group];
    const bool wasOpen = button.data()["expand"].toBool();
    button.require("mIcon")->setImage(wasOpen ? "Shapes/ShpNext" : "Shapes/ShpDown");
    if (wasOpen) {
        for (const Ref<FXElement>& row : rows)
            if (const int index = mLb->getRowIndex(row); index >= 0)
                mLb->removeRow(index);
    } else {
        int index = button.data()["idx"].toInt();
        for (const Ref<FXElement>& row : rows)
            mLb->addRowAt(row, index++);
    }
    // Rows put in or taken out shift the headings below them, so the idx of each heading is worked
    // out anew. With headings at 0 and 3 and two rows between them, closing the first group moves
    // the second heading to 1 and its idx from 4 to 2.
    for (int index = 0; index < mLb->getNumRows(); ++index) {
        const Ref<FXElement> row = mLb->getRow(index);
        const auto heading = std::ranges::find_if(
            mExpandButtons, [&row](const Ref<FXButton>& expand) { return row->hasName(expand->name()); });
        if (heading == mExpandButtons.end())
            continue;
        const bool isPressed = heading->get() == &button;
        const bool isOpen = (*heading)->data()["expand"].toBool();
        (*heading)->setData(Value::record({{"expand", isPressed ? !isOpen : isOpen}, {"idx", index + 1}}));
    }
    mLb->updateSize();
    if (const Ref<FXElement> parent = mLb->parent())
        if (const Ref<FXElement> scroll = parent->parent())
            scroll->calc();
}

void AbstractContacts::clear() {
    // The rows of closed groups are not in the list box, which disposes the others.
    for (const auto& [group, rows] : mContent)
        for (const Ref<FXElement>& row : rows)
            if (mLb->getRowIndex(row) < 0)
                row->dispose();
    // This has to follow the loop above, which tells open groups from closed ones by what is still
    // in the list box.
    mLb->clearData();
    mExpandButtons.clear();
    mContent.clear();
}

void AbstractContacts::dispose() {
    if (mLb)
        clear();
    mLb = nullptr;
    RootObject::dispose();
}
