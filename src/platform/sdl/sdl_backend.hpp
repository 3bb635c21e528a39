/*
 * Declares the factory for the SDL backend, which returns null with `error` set when opening
 * fails.
 */
#pragma once
#include "platform/backend.hpp"

namespace veldra {

std::unique_ptr<Backend> make_sdl_backend(Game& game, const Options& options, std::string& error);

}  // namespace veldra
