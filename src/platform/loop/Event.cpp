/*
 * Takes over type and parameter; a dispatcher sets both targets later.
 */
#include "platform/loop/Event.h"

Event::Event(std::string_view type, Value param, bool bubbles)
    : mType(type), mParam(std::move(param)), mBubbles(bubbles) {}

Event::~Event() = default;
