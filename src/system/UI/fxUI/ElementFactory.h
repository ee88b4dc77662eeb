#pragma once

#include "system/UI/fxUI/FXElement.h"

#include <type_traits>

/// Makes the widget for a layout tag. A tag is also the kind that the widget reports, so one table serves copies too.
class ElementFactory {
public:
    /// Builds the table anew with the framework's own classes.
    static void init();
    template <class T> static void registerClass(std::string_view type) { registerRow(rowFor<T>(type)); }

    /// An element with its subtree, or a state. Null for an unknown tag.
    static Ref<FXPropertyContainer> createElementFromXML(const XmlNode& xml, const Ref<FXLibrary>& localLibrary = {});
    /// An empty element of the same kind, library and name. Null for a kind that has no tag.
    static Ref<FXElement> createElementFromElement(const FXElement& element);

private:
    struct Row {
        std::string type;
        Ref<FXPropertyContainer> (*make)(const Ref<FXLibrary>&);
        /// The class's own `TYPE`, when the row is registered under it: an element's kind is that very text, and
        /// comparing where it lies spares comparing the letters for each element of each instance.
        const char* classType = nullptr;
    };

    /// A look-up for each element of each instance: the common kinds are tried first.
    static Row* findRow(std::string_view type);
    static void registerRow(Row row);
    template <class T> static Row rowFor(std::string_view type = T::TYPE) {
        const bool isClassType = type.data() == T::TYPE.data() && type.size() == T::TYPE.size();
        return {std::string(type), &makeOne<T>, isClassType ? T::TYPE.data() : nullptr};
    }

    template <class T> static Ref<FXPropertyContainer> makeOne(const Ref<FXLibrary>& library) {
        Ref<T> created = make<T>(library);
        constexpr bool inheritsUpdate = requires {
            requires std::is_same_v<decltype(&T::update), decltype(&FXElement::update)>;
        };
        if constexpr (inheritsUpdate)
            created->setUpdatesEveryFrame(false);
        return created;
    }

    static std::vector<Row> sRows;
};
