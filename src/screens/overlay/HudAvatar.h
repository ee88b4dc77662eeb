#pragma once

#include "base/Ref.h"

class FXImage;
class VCard;

/// Shows the card's avatar in the image, or a plain figure when there is no card or it has no picture yet.
void showCardAvatar(const Ref<FXImage>& image, const Ref<VCard>& card);
