#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXScreen;

/// A row of a list that is one instance of a screen's template, as large as it, and holds the record that it shows as
/// its `data`.
class TemplateRow : public FXElement {
public:
    /// The template's instance.
    Ref<FXElement> getContainer() const { return getChildAt(0); }

protected:
    TemplateRow(const FXScreen& screen, std::string_view templateName, Value record);
};
