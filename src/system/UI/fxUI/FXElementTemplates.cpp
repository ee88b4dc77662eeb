/*
 * Makes elements from other elements, either as instances tied to a template or as copies.
 * calcTemplate turns the template name into a source element, resolves that one's own template
 * first and hands it to setTemplate, which swaps the children of a former template for instances
 * of the new one's. createInstance ends in setTemplate again, so a whole subtree is built by
 * recursion, one level at a time.
 */
#include "system/UI/fxUI/FXElement.h"

#include "base/Log.h"
#include "platform/display/DisplayContainer.h"
#include "system/UI/fxUI/ElementFactory.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/LibraryManager.h"

#include <algorithm>

void FXElement::setTemplate(const Ref<FXElement>& source) {
    source->calcTemplate();
    // Goes backwards, so that a removal does not shift the children still to be looked at.
    for (int index = getNumChildren() - 1; index >= 0; --index)
        if (mChildren[index]->temporary())
            removeChildAt(index);
    FXPropertyContainer::setTemplate(source);
    instantiateChildrenOf(*source);
}

/// Instances go in front of the own children, in the template's order. Unnamed children never stand for each other.
void FXElement::instantiateChildrenOf(const FXElement& source) {
    if (source.mChildren.empty())
        return;
    mChildren.reserve(mChildren.size() + source.mChildren.size());
    // Each instance's container joins this one's, where a display object of this element's own may come too.
    if (mDisplayContainer)
        mDisplayContainer->reserveChildren(mDisplayContainer->numChildren() + int(source.mChildren.size()) + 1);
    int instances = 0;
    for (const Ref<FXElement>& pattern : source.mChildren) {
        // Starts behind the instances made so far, so that none of them is taken for an own child.
        // With the template's children a and b and an own b, a goes in at 0 and b is then found at
        // 1, where it stays.
        const auto own = std::find_if(mChildren.begin() + instances, mChildren.end(), [&](const Ref<FXElement>& child) {
            return !child->hasName("") && child->hasName(pattern->nameView());
        });
        if (own != mChildren.end()) {
            const Ref<FXElement> child = *own;
            child->setTemplate(pattern);
            // Temporary children are removed by the next setTemplate, so an own child must not
            // count as one.
            child->setProperty(PROPERTY_TEMPORARY, false);
        } else if (const Ref<FXElement> instance = pattern.get()->createInstance()) {
            FXElement& made = *instance.get();
            made.setProperty(PROPERTY_TEMPORARY, true);
            if (made.mInheritsStates || state() == FXLayout::STATE_DISABLED)
                made.setState(state());
            addChildAt(instance, instances++);
        }
    }
}

void FXElement::calcTemplate() {
    // Each instance asks its template's parts for their templates, and most of those parts have none.
    if (hasTemplate() || !mayFindWithoutTemplate(PROPERTY_TEMPLATE))
        return;
    const std::string name(textProperty(PROPERTY_TEMPLATE));
    if (name.empty())
        return;
    const Ref<FXElement> source = findTemplate(name);
    if (!source)
        return logErrorOnce("Template {} not found", name);

    // The flag catches a return to this element while its source is still being resolved; the
    // other test catches a source that contains this element.
    if (std::exchange(mIsResolvingTemplate, true) || source->isDescendant(this)) {
        deleteProperty(PROPERTY_TEMPLATE);
        return logErrorOnce("Template {} is made from itself", name);
    }
    source->calcTemplate();
    // If A names B and B names A, the nested call on A deletes A's property, so B gets A as its
    // template and A goes without.
    if (!textProperty(PROPERTY_TEMPLATE).empty())
        setTemplate(source);
    mIsResolvingTemplate = false;
}

/// A layout's template may refine the shared one of the same name.
Ref<FXElement> FXElement::findTemplate(std::string_view name) {
    const Ref<FXLibrary> library = getLibrary();
    const Ref<FXElement> local = library ? library->getLocalTemplate(name) : nullptr;
    return local && local != this ? local : LibraryManager::getInstance()->getTemplate(name);
}

Ref<FXElement> FXElement::createInstance() {
    const Ref<FXElement> instance = ElementFactory::createElementFromElement(*this);
    if (instance)
        instance->setTemplate(this);
    return instance;
}

Ref<FXElement> FXElement::clone() const {
    const Ref<FXElement> copy = ElementFactory::createElementFromElement(*this);
    if (copy)
        copy->copyFrom(*this);
    return copy;
}

void FXElement::copyFrom(const FXElement& source) {
    // The template comes first, since its instances are the twins that the named children below
    // are matched with.
    if (source.hasTemplate())
        setTemplate(source.appliedTemplate());
    setName(source.name());
    copyPropertiesFrom(source);
    for (const Ref<FXElement>& original : source.mChildren) {
        const bool isUnnamed = original->hasName("");
        // An unnamed temporary child is left out, because setTemplate has already made its like.
        if (FXElement* twin = isUnnamed ? nullptr : findChild(original->nameView()))
            twin->copyPropertiesFrom(*original);
        else if (const Ref<FXElement> copy = isUnnamed && original->temporary() ? nullptr : original->clone())
            addChild(copy);
    }
    invalidate();
}

void FXElement::copyPropertiesFrom(const FXElement& source) {
    for (const auto& [key, value] : source.getProperties())
        setProperty(key, value);
}
