// The game with its window.
#include "app/run.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_sprites.hpp"

int main(int argc, char** argv) { return veldra::run_main(argc, argv, veldra::make_sdl_backend, veldra::decode_png); }
