#pragma once

#include "system/basic/RootObject.h"

class AbstractVCard;
class FXElement;
class Texture;

/// Writes a card into the named elements of a row once the card is there, and calls back. It is registered with its
/// owner and ends with it. Every element is optional.
class AbstractVCardRequest : public RootObject {
public:
    const std::string& getID() const { return mID; }
    virtual void handle(AbstractVCard& card) = 0;

    void dispose() override;

protected:
    /// The width that a flag or a star takes in a row.
    static constexpr int BADGE_WIDTH = 40;

    AbstractVCardRequest(std::string id, Ref<FXElement> containerFX)
        : mID(std::move(id)), mContainerFX(std::move(containerFX)) {}

    bool hasRow() const;
    Ref<FXElement> find(std::string_view name) const;
    void setVisible(std::string_view name, bool visible) const;
    void setText(std::string_view name, std::string_view literalText) const;
    void setImage(std::string_view name, std::string_view image) const;
    void setX(std::string_view name, double x) const;
    /// Tells whether there was both an image element and a texture.
    static bool showTexture(const Ref<FXElement>& element, const Ref<Texture>& texture);

private:
    std::string mID;
    Ref<FXElement> mContainerFX;
};
