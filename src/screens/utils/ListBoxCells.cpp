/*
 * Hands out the cells of the current row in child order and adds a fresh row to the list when
 * there is none yet or the last is used up.
 */
#include "screens/utils/ListBoxCells.h"

#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <utility>

ListBoxCells::ListBoxCells(const FXScreen& screen, const Ref<FXListBox>& list, std::string rowTemplate)
    : mScreen(screen), mList(list), mRowTemplate(std::move(rowTemplate)) {}

Ref<FXElement> ListBoxCells::next() {
    // With three cells to a row, the fourth call finds mColumn at 3 and starts the second row. The
    // template needs at least one child, because a new row's first child is fetched without
    // another test.
    if (!mRow || mColumn == mRow->getNumChildren()) {
        mRow = mScreen.createElement(mRowTemplate);
        mList->addRow(mRow);
        mColumn = 0;
    }
    const Ref<FXElement> cell = mRow->getChildAt(mColumn++);
    cell->setVisible(true);
    return cell;
}
