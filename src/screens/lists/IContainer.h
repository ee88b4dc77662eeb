#pragma once

/// Marks a row of a paged list as an item, as opposed to a navigation row or a row that says the list is empty.
class IContainer {
protected:
    ~IContainer() = default;
};
