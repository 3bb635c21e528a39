#pragma once
// The player's data folder: saves and settings live there, never beside the
// program or in the working folder.
#include <string>

namespace veldra {

struct Options;

// --data-dir when given; else $XDG_DATA_HOME/veldra; else ~/.local/share/veldra
// (the same folder the platform's own preference path gives on this system).
// "" when none can be found; nothing is created here.
std::string data_folder(const Options& options);

}  // namespace veldra
