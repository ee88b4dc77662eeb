#pragma once

#include "base/Ref.h"

#include <string>

class FXElement;

/// Names the association that holds a factory's majority in the screen's "mTextMajority", and shows its crest.
void showMajorityLine(FXElement& screen, const std::string& associationID, const Ref<FXElement>& crest);
