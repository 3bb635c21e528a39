#pragma once
// Pieces of the player body's rules that the warriors share: the stomp test,
// the bounce and creating a companion by name when its type exists.
#include <string_view>

#include "engine/world.hpp"

namespace veldra {

// The body is falling and its y is above the partner's y plus its own sprite
// height plus `margin`.
bool stomp_test(World& w, const Instance& body, const Instance& partner, double margin = 8);

// Straight up at `speed`; horizontal motion is dropped.
void bounce(Instance& body, double speed);

// Creates a type of another subsystem when it exists (effects, growls...),
// so the body works before those subsystems are written.
Instance* create_if_known(World& w, std::string_view name, double x, double y);

}  // namespace veldra
