#include "platform/data_folder.hpp"

#include <cstdlib>
#include <filesystem>

#include "app/options.hpp"

namespace veldra {

std::string data_folder(const Options& options) {
  namespace fs = std::filesystem;
  if (!options.data_dir.empty()) return options.data_dir;
  // Only absolute folders from the environment: a relative one would land in the working folder.
  auto absolute_env = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v && *v && fs::path(v).is_absolute() ? std::string(v) : std::string();
  };
  if (std::string xdg = absolute_env("XDG_DATA_HOME"); !xdg.empty()) return (fs::path(xdg) / "veldra").string();
  if (std::string home = absolute_env("HOME"); !home.empty())
    return (fs::path(home) / ".local" / "share" / "veldra").string();
  return "";
}

}  // namespace veldra
