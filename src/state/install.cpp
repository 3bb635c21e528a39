/*
 * Makes presents_start the start code of the PRESENTS scene.
 */
#include "app/subsystems.hpp"
#include "state/presents.hpp"

namespace veldra {

void install_state(Assets& assets) { assets.scenes.set_start_code("PRESENTS", presents_start); }

}  // namespace veldra
