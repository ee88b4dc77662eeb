/*
 * Builds a row around one template instance, copying its size and adding it as the first child,
 * which is where getContainer() looks.
 */
#include "screens/lists/TemplateRow.h"

#include "system/UI/fxUI/FXScreen.h"

TemplateRow::TemplateRow(const FXScreen& screen, std::string_view templateName, Value record)
    : FXElement(screen.getLocalLibrary()) {
    const Ref<FXElement> container = screen.createElement(templateName);
    setProperty(PROPERTY_WIDTH, container->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, container->getProperty(PROPERTY_HEIGHT));
    setData(std::move(record));
    addChild(container);
}
