#pragma once

#include "system/basic/RootObject.h"

#include <map>

class FXButton;
class FXElement;
class FXListBox;
class FXScreen;

/// Base of the lists whose rows stand in groups under a heading, each of which opens and closes its group. The list
/// fills a list box of a screen, from that screen's templates; it owns its rows while it lives.
class AbstractContacts : public RootObject {
public:
    /// Opens or closes the group of a heading's expand button.
    void handleExpand(FXButton& button);
    void dispose() override;

protected:
    AbstractContacts(const Ref<FXListBox>& list, const FXScreen& screen);

    /// A heading row of the template "tContainerCategory", with the label in "mTextCategory". Row and expand button
    /// "mBtExpand" take the group's name; the button carries `data`, {expand, idx}: whether the group is open, and
    /// where its rows begin in the list.
    Ref<FXElement> createListBtn(std::string_view label, std::string_view name, const Value& data);
    /// A button of the template "mBtAdd" that adds to the group above it, named `name`.
    Ref<FXElement> createAddBtn(std::string_view label, std::string_view name);
    /// Adds a heading row, and remembers its button.
    void addHeading(const Ref<FXElement>& heading);
    /// Adds a row of a group.
    void addToGroup(const std::string& group, const Ref<FXElement>& row);
    /// Empties the list box and forgets every group.
    void clear();
    const FXScreen& screen() const;

    Ref<FXListBox> mLb;
    /// The rows of each group, by the group's name.
    std::map<std::string, std::vector<Ref<FXElement>>> mContent;
    /// The expand buttons, in the order of their groups.
    std::vector<Ref<FXButton>> mExpandButtons;

private:
    Weak<FXScreen> mScreen;
};
