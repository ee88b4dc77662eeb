#pragma once

#include <string>

/// Which pictures show a worker and its effect. Each gives the empty text when there is none.
namespace AssociationPersonalityMapping {

/// A picture file of the archive.
std::string portraitOf(int personalityID);
/// The icon for one use of an effect of that type.
std::string effectIconOf(int type, int use);

} // namespace AssociationPersonalityMapping
