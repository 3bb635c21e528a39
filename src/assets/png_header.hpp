#pragma once
// The size a PNG file declares, read from its header alone, so an override
// can be refused before a single pixel is decoded.
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

struct PngSize {
  long long width = 0, height = 0;
};

// From the first bytes of a file (24 are enough); nullopt with `why` when
// they are not the start of a PNG picture.
std::optional<PngSize> png_size(std::string_view head, std::string& why);
// The same for a file on disk: an empty, unreadable or short file is refused too.
std::optional<PngSize> png_file_size(const std::string& path, std::string& why);

}  // namespace veldra
