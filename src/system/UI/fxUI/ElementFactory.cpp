/*
 * Looks up a layout tag in a table of maker functions and creates the matching widget, either from
 * XML or as an empty counterpart of an existing element. The table fills itself at the first
 * look-up, and registration goes through the same look-up, so the framework's rows are in place
 * before another class replaces or extends them.
 */
#include "system/UI/fxUI/ElementFactory.h"

#include "base/Teardown.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "system/UI/fxUI/FXAnimation.h"
#include "system/UI/fxUI/FXComboBox.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXErasableImage.h"
#include "system/UI/fxUI/FXGroup.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXPieChart.h"
#include "system/UI/fxUI/FXPopover.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXScrollArea.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXSlider.h"
#include "system/UI/fxUI/FXState.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/UI/fxUI/FXText.h"

#include <algorithm>

std::vector<ElementFactory::Row> ElementFactory::sRows;

void ElementFactory::init() {
    // Leaves the table empty after a teardown, which makes the next `findRow` build it again.
    // Classes registered before then must be registered anew.
    atTeardown([] { sRows.clear(); });
    sRows = {
        rowFor<FXImage>(),     rowFor<FXText>(),          rowFor<FXElement>(),
        rowFor<FXButton>(),    rowFor<FXState>(),         rowFor<FXGroup>(),
        rowFor<FXAnimation>(), rowFor<FXErasableImage>(), rowFor<FXCheckBox>(),
        rowFor<FXSwitch>(),    rowFor<FXSlider>(),        rowFor<FXProgressBar>(),
        rowFor<FXPieChart>(),  rowFor<FXRadioButton>(),   rowFor<FXListBox>(),
        rowFor<FXContainer>(), rowFor<FXScrollArea>(),    rowFor<FXComboBox>(),
        rowFor<FXPopover>(),   rowFor<FXScrollbar>(),     rowFor<FXDefaultTextInput>(),
    };
}

ElementFactory::Row* ElementFactory::findRow(std::string_view type) {
    if (sRows.empty())
        init();
    // Compares addresses first; the length must match too, since a shorter view can start at the
    // same address.
    for (Row& row : sRows)
        if (row.classType == type.data() && row.type.size() == type.size())
            return &row;
    // Tags read from XML lie in other memory than `TYPE`, so they are compared by their letters.
    const auto row = std::find_if(sRows.begin(), sRows.end(), [type](const Row& row) { return row.type == type; });
    return row == sRows.end() ? nullptr : &*row;
}

void ElementFactory::registerRow(Row row) {
    // The pointer leads into the vector and is used at once, because `push_back` can move the
    // rows.
    if (Row* existing = findRow(row.type))
        *existing = std::move(row);
    else
        sRows.push_back(std::move(row));
}

Ref<FXPropertyContainer> ElementFactory::createElementFromXML(const XmlNode& xml, const Ref<FXLibrary>& localLibrary) {
    // Tags match in any ASCII case, but a class registered with capitals in its type isn't found
    // from XML.
    const Row* row = findRow(toLowerAscii(xml.name()));
    if (!row)
        return nullptr;
    const Ref<FXPropertyContainer> created = row->make(localLibrary);
    created->readXML(xml);
    return created;
}

Ref<FXElement> ElementFactory::createElementFromElement(const FXElement& element) {
    const Row* row = findRow(element.getType());
    if (!row)
        return nullptr;
    // The cast is unchecked. It relies on the kind coming from an element, so that its row makes
    // elements too.
    const Ref<FXElement> created = static_cast<FXElement*>(row->make(element.getLibrary()).get());
    const Value* name = element.findName();
    created->setProperty(FXElement::PROPERTY_NAME, name ? *name : Value());
    return created;
}
