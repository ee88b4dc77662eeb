#pragma once

#include "base/Ref.h"

#include <string>

class FXElement;
class FXListBox;
class FXScreen;

/// Lays items out as a grid in a list box: each row is an instance of a template whose children are its cells, and a
/// new row is added when the last one is full.
class ListBoxCells final {
public:
    ListBoxCells(const FXScreen& screen, const Ref<FXListBox>& list, std::string rowTemplate);

    /// The next free cell, shown.
    Ref<FXElement> next();

private:
    const FXScreen& mScreen;
    Ref<FXListBox> mList;
    std::string mRowTemplate;
    Ref<FXElement> mRow;
    int mColumn = 0;
};
