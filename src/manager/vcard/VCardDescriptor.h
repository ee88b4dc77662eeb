#pragma once

#include "base/Callback.h"
#include "manager/vcard/VCardObject.h"

#include <optional>
#include <string>

class RootObject;
class VCard;
class VCardCorporation;
class VCardRequest;
class VCardRequestCorporation;

/// What a row asks of `VCardManagerCorporation`. An empty or nil id asks for nothing.
struct VCardDescriptorCorporation {
    std::string id;
    /// Owns the request, which ends with it.
    Ref<RootObject> requestContainer;
    /// The element whose named descendants are filled; without it the request only calls back.
    Ref<FXElement> containerFX;
    VCardObjectCorporation vcardObject;
    /// Runs after the elements are filled, which may be at once.
    Callback<VCardCorporation&, VCardRequestCorporation&> cb;
};

/// The same for `VCardManager`.
struct VCardDescriptor {
    std::string id;
    Ref<RootObject> requestContainer;
    Ref<FXElement> containerFX;
    VCardObject vcardObject;
    Callback<VCard&, VCardRequest&> cb;
    /// Asked for in turn when the player is a member of an association. Its id and owner are filled in.
    std::optional<VCardDescriptorCorporation> corporation;
};
