#include "app/save_options.hpp"

#include <iostream>

namespace veldra {

void apply_load_option(Game& /*game*/, const Options& options) {
  if (!options.load_file.empty()) std::cerr << "veldra: loading saves is not available yet\n";
}

void save_after_frame(Game& /*game*/, const Options& /*options*/) {}

}  // namespace veldra
