/*
 * Collects sprite definitions from JSON, resolves them into drawable recipes, and serves their
 * sizes and pixels. Text goes through add_raw into `raw`, then resolve rebuilds `recipes` from all
 * of `raw`, so links may point to sprites in other files or later in the same one. PNG overrides
 * are read after that, since their sizes are compared with the resolved recipes. Pixels are
 * rendered when image() first asks for them and kept until the next resolve. Content problems are
 * appended to the caller's `problems` list, and the remaining sprites carry on.
 */
#include "assets/sprite_kit.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assets/png_header.hpp"
#include "assets/sprite_recipe.hpp"
#include "assets/sprite_recipe_json.hpp"
#include "engine/quote_text.hpp"

namespace veldra {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Applies to recipe files and PNG files alike, measured as bytes on disk before the content is
// read.
constexpr std::uintmax_t kMaxArtFileBytes = 16u * 1024 * 1024;
constexpr int kMaxChain = 16;  // copy_of / mirror_of links followed before calling it a loop

// One sprite as written, with its file's palette already merged in but copy_of not yet followed;
// `source` names the file in messages.
struct RawSprite {
  json j;
  std::string source;
};

// Every colour a recipe names must be in its palette (or be literal).
void check_colours(const SpriteRecipe& r, std::vector<std::string>& problems) {
  // A set, so a colour used by twenty shapes is reported once, and the messages come out in sorted
  // order.
  std::set<std::string> missing;
  auto check = [&](const std::string& c) {
    uint32_t v;
    // An empty name means the colour is not used, as with a shape without a gradient or a recipe
    // without an outline.
    if (c.empty()) return;
    if (c[0] == '#' ? !parse_hex_color(c, v) : !r.palette.count(c)) missing.insert(c);
  };
  for (const Shape& s : r.shapes) check(s.color), check(s.color2);
  for (const FramePose& p : r.poses)
    for (const Shape& s : p.extra) check(s.color), check(s.color2);
  check(r.outline);
  for (const std::string& c : missing) problems.push_back(r.source + ": sprite " + quote_text(r.name) + ": unknown colour " + quote_text(c, '\''));
}

}  // namespace

// The maps use std::less<> so that a string_view can be looked up without building a string.
// `recipes` and `cache` are derived from `raw` and can be rebuilt; `png_paths` and `png_images`
// come from the PNG folder and are not touched by resolve.
struct SpriteKit::Impl {
  std::map<std::string, RawSprite, std::less<>> raw;
  std::map<std::string, SpriteRecipe, std::less<>> recipes;
  std::map<std::string, std::string, std::less<>> png_paths;
  std::map<std::string, SpriteImage, std::less<>> png_images;
  // Mutable because the const image() fills it on first use.
  mutable std::map<std::string, SpriteImage, std::less<>> cache;
  std::map<std::string, SpriteImage, std::less<>> placeholders;
  PngDecoder decoder;

  // Accepts three layouts: an object with a "sprites" list and an optional shared palette, a
  // single sprite object, or a bare list of sprites. `list` points at whichever applies, so
  // `single` must live as long as the loop below. Nothing is drawable until resolve runs.
  void add_raw(const json& doc, const std::string& source, std::vector<std::string>& problems) {
    json palette = json::object();
    const json* list = nullptr;
    json single = json::array();
    if (doc.is_object() && doc.contains("sprites")) {
      if (doc.contains("palette")) {
        if (!doc["palette"].is_object()) {
          problems.push_back(source + ": palette must be an object of colours");
        } else {
          palette = doc["palette"];
        }
      }
      list = &doc["sprites"];
    } else if (doc.is_object()) {
      single.push_back(doc);
      list = &single;
    } else {
      list = &doc;
    }
    if (!list->is_array()) {
      problems.push_back(source + ": \"sprites\" must be a list of sprites");
      return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
      const json& s = (*list)[i];
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
        problems.push_back(source + ": sprite " + std::to_string(i) + " has no name");
        continue;
      }
      std::string name = s["name"].get<std::string>();
      json merged = s;
      json pal = palette;
      // The sprite's own colours win over the file's: with a file palette of skin and hair and a
      // sprite palette of hair, skin comes from the file and hair from the sprite.
      if (s.contains("palette") && s["palette"].is_object()) pal.update(s["palette"]);
      if (!pal.empty()) merged["palette"] = pal;
      if (auto it = raw.find(name); it != raw.end())
        problems.push_back(source + ": sprite " + quote_text(name) + " is also defined in " + it->second.source +
                           "; this one is used");
      // The later definition replaces the earlier one whole, including one left by a previous
      // load() or add_recipes().
      raw[name] = RawSprite{std::move(merged), source};
    }
  }

  // The sprite's JSON with its copy_of source merged under it (palettes merged key by key).
  bool flatten(const std::string& name, json& out, std::string& error, int depth = 0) const {
    auto it = raw.find(name);
    if (it == raw.end()) {
      error = "copy_of names an unknown sprite " + quote_text(name);
      return false;
    }
    const json& own = it->second.j;
    if (!own.contains("copy_of")) {
      out = own;
      return true;
    }
    // Sixteen links pass, because a sprite without copy_of has already returned above; a
    // seventeenth, or a sprite that copies itself, ends here instead of recursing on.
    if (depth >= kMaxChain) {
      error = "copy_of links loop";
      return false;
    }
    if (!own["copy_of"].is_string()) {
      error = "copy_of must be a sprite name";
      return false;
    }
    json base;
    if (!flatten(own["copy_of"].get<std::string>(), base, error, depth + 1)) return false;
    // The palette is merged apart from the other keys, because the loop below replaces whole
    // values: a copy that changes one colour would otherwise lose the rest of its source's
    // palette. Lists such as shapes are replaced, not joined.
    json pal = base.value("palette", json::object());
    for (auto& [key, value] : own.items()) {
      if (key == "palette" && value.is_object())
        pal.update(value);
      else if (key != "copy_of")
        base[key] = value;
    }
    base["palette"] = pal;
    base.erase("copy_of");
    out = std::move(base);
    return true;
  }

  // Rebuilds every recipe from `raw`, so a sprite that is still broken is reported again on each
  // call. Clearing the cache ends the life of the images in it, so pointers from image() to
  // rendered sprites must not be kept across load() or add_recipes().
  void resolve(std::vector<std::string>& problems) {
    recipes.clear();
    cache.clear();
    for (const auto& [name, r] : raw) {
      json flat;
      std::string error;
      SpriteRecipe recipe;
      if (!flatten(name, flat, error) || !parse_sprite_recipe(flat, r.source, recipe, error)) {
        problems.push_back(r.source + ": sprite " + quote_text(name) + ": " + error);
        continue;
      }
      // A mirror shows another sprite's shapes, so its own colours are never drawn and need no
      // check.
      if (recipe.mirror_of.empty()) check_colours(recipe, problems);
      recipes.emplace(name, std::move(recipe));
    }
    // Mirrors need a drawable sprite at the end of their chain.
    std::vector<std::string> broken;
    for (const auto& [name, r] : recipes) {
      const SpriteRecipe* base = drawn(name);
      if (!base) {
        problems.push_back(r.source + ": sprite " + quote_text(name) + ": mirror_of names an unknown sprite or loops");
        // Erased only after the loop, since removing the current entry would invalidate the
        // iterator. The order of erasing does not matter: a sprite whose chain runs through a
        // broken one is broken too.
        broken.push_back(name);
      }
    }
    for (const std::string& n : broken) recipes.erase(n);
  }

  // The recipe whose shapes a sprite shows, following mirror_of; nullptr when broken.
  const SpriteRecipe* drawn(std::string_view name, int* flips = nullptr) const {
    // Counts the mirror links followed. A caller only needs to know whether the count is odd, as
    // two flips cancel out.
    int n = 0;
    std::string current(name);
    // Allows sixteen links. A loop, such as two sprites mirroring each other, uses up the count
    // and gives nullptr.
    for (int depth = 0; depth <= kMaxChain; ++depth) {
      auto it = recipes.find(current);
      if (it == recipes.end()) return nullptr;
      if (it->second.mirror_of.empty()) {
        if (flips) *flips = n;
        return &it->second;
      }
      current = it->second.mirror_of;
      ++n;
    }
    return nullptr;
  }

  bool info(const std::string& name, SpriteInfo& out) const {
    // A PNG supplies the metadata only when no recipe has that name; otherwise the recipe's size,
    // origin and box stand, and the PNG changes only the pixels. Such a sprite is one frame, with
    // its box over the whole picture.
    if (auto p = png_images.find(name); p != png_images.end() && !recipes.count(name)) {
      const SpriteImage& img = p->second;
      out = SpriteInfo{name, img.width, img.height, 0, 0, 0, 0, img.width - 1, img.height - 1, 1};
      return true;
    }
    int flips = 0;
    const SpriteRecipe* r = drawn(name, &flips);
    if (!r) return false;
    out.name = name;
    out.width = r->width;
    out.height = r->height;
    out.frames = r->frames();
    out.xorigin = r->xorigin;
    out.yorigin = r->yorigin;
    out.bbox_left = r->bbox_left;
    out.bbox_top = r->bbox_top;
    out.bbox_right = r->bbox_right;
    out.bbox_bottom = r->bbox_bottom;
    if (flips % 2) {
      // The origin is a position between edges and the box holds inclusive pixel columns, hence
      // the extra 1 for the box. With width 16, origin 4 becomes 12, and a box from 2 to 9 becomes
      // 6 to 13; left and right trade places so that left stays the smaller.
      out.xorigin = r->width - r->xorigin;
      out.bbox_left = r->width - 1 - r->bbox_right;
      out.bbox_right = r->width - 1 - r->bbox_left;
    }
    return true;
  }

  // Every PNG override is checked before it is decoded: its size comes from
  // its header, so a small file that declares a huge picture costs nothing.
  // A refused file is told once, with its reason, and the recipe stays.
  // A new sprite whose pixels will not decode keeps the size its header
  // gave, so the table is the same with and without a decoder.
  void load_pngs(const fs::path& dir, std::vector<std::string>& problems) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
      std::string name = entry.path().stem().string();
      if (!name.empty()) png_paths[name] = entry.path().string();
    }
    // Walks the sorted map, not the folder, so messages come in name order.
    for (const auto& [name, path] : png_paths) {
      std::string why;
      auto img = checked_png(name, path, why);
      if (!why.empty())
        problems.push_back(quote_text("art/png/" + name + ".png") + ": " + why + "; " +
                           (recipes.count(name) ? "the recipe is kept"
                            : img               ? "the sprite keeps its size but has no picture"
                                                : "the sprite is left out"));
      if (img) png_images[name] = std::move(*img);
    }
  }

  // Has three outcomes: an image with `why` empty is accepted; an image with `why` set is a new
  // sprite that keeps only its size; no image means the override is not used.
  std::optional<SpriteImage> checked_png(const std::string& name, const std::string& path, std::string& why) const {
    auto refuse = [&](std::string reason) {
      why = std::move(reason);
      return std::optional<SpriteImage>();
    };
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(path, ec);
    if (ec) return refuse("cannot be read");
    if (bytes > kMaxArtFileBytes) return refuse("is larger than 16 MB");
    const auto declared = png_file_size(path, why);
    if (!declared) return std::nullopt;
    const std::string size_text = std::to_string(declared->width) + " x " + std::to_string(declared->height);
    if (declared->width > kMaxSpriteSide || declared->height > kMaxSpriteSide)
      return refuse("declares " + size_text + " pixels; art is at most " + std::to_string(kMaxSpriteSide) + " on a side");
    SpriteImage img;
    img.name = name;
    const int w = static_cast<int>(declared->width), h = static_cast<int>(declared->height);
    SpriteInfo meta;
    if (info(name, meta)) {
      // The strip must match exactly: a 16 x 16 sprite with 4 frames needs a picture of 64 x 16.
      if (w != meta.width * meta.frames || h != meta.height)
        return refuse("is " + size_text + " but the sprite needs " + std::to_string(meta.width * meta.frames) + " x " +
                      std::to_string(meta.height) + " (its frames side by side)");
      img.width = meta.width, img.height = meta.height, img.frames = meta.frames;
      img.xorigin = meta.xorigin, img.yorigin = meta.yorigin;
    } else {
      img.width = w, img.height = h, img.frames = 1;
    }
    // Without a decoder (headless runs) the sizes alone enter the sprite table.
    if (!decoder) return img;
    int dw = 0, dh = 0;
    // The pixel count is checked as well as the result, because pixel() and the drawing code rely
    // on one entry per pixel of the strip.
    if (!decoder(path, dw, dh, img.rgba) || img.rgba.size() != static_cast<size_t>(dw) * static_cast<size_t>(dh))
      why = "cannot be decoded (a damaged or cut-short picture)";
    else if (dw != w || dh != h)
      why = "decodes to another size than its header declares";
    if (why.empty()) return img;
    // With a recipe the failed override is dropped, so the recipe is drawn. Without one the image
    // stays with no pixels, which image() treats as having no picture.
    if (recipes.count(name)) return std::nullopt;
    img.rgba.clear();
    return img;
  }
};

const uint32_t* SpriteImage::pixel(int frame, int x, int y) const {
  if (frame < 0 || frame >= frames || x < 0 || x >= width || y < 0 || y >= height) return nullptr;
  // Rows span all frames: with 4 frames of width 16, frame 1, x 3, y 2 is 2 * 64 + 16 + 3 = 147.
  // The check below covers images that have a size but no pixels.
  size_t i = static_cast<size_t>(y) * stride() + static_cast<size_t>(frame) * width + x;
  return i < rgba.size() ? &rgba[i] : nullptr;
}

SpriteKit::SpriteKit() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header, because unique_ptr needs the complete Impl to delete
// it; the moves below are here for the same reason.
SpriteKit::~SpriteKit() = default;
SpriteKit::SpriteKit(SpriteKit&&) noexcept = default;
SpriteKit& SpriteKit::operator=(SpriteKit&&) noexcept = default;

void SpriteKit::set_png_decoder(PngDecoder decoder) { impl_->decoder = std::move(decoder); }

void SpriteKit::load(const std::string& art_dir, std::vector<std::string>& problems) {
  std::error_code ec;
  fs::path dir(art_dir);
  if (!fs::is_directory(dir, ec)) {
    problems.push_back("the art folder " + art_dir + " is missing");
    return;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  // Folder order is unspecified, and the last definition of a name wins, so sorting makes the
  // winner the same on every machine.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string source = quote_text("art/" + file.filename().string());
    // On failure file_size returns the largest possible value and sets `ec`, so either test turns
    // the file down.
    if (fs::file_size(file, ec) > kMaxArtFileBytes || ec) {
      problems.push_back(source + ": too large or unreadable");
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      problems.push_back(source + ": cannot be read");
      continue;
    }
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception; an empty file ends up here too.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
      problems.push_back(source + ": is not valid JSON");
      continue;
    }
    impl_->add_raw(doc, source, problems);
  }
  // Runs once after all files are in, so copy_of and mirror_of can cross files. It must come
  // before load_pngs, which checks each picture against the resolved recipes.
  impl_->resolve(problems);
  impl_->load_pngs(dir / "png", problems);
}

void SpriteKit::add_recipes(std::string_view json_text, const std::string& source, std::vector<std::string>& problems) {
  json doc = json::parse(json_text, nullptr, false);
  if (doc.is_discarded()) {
    problems.push_back(source + ": is not valid JSON");
    return;
  }
  impl_->add_raw(doc, source, problems);
  impl_->resolve(problems);
}

// Goes through info(), so mirrored sprites enter the table with their origin and box already
// flipped.
void SpriteKit::fill_table(SpriteTable& table) const {
  for (const std::string& name : names()) {
    SpriteInfo info;
    if (impl_->info(name, info)) table.add(std::move(info));
  }
}

const SpriteImage* SpriteKit::image(std::string_view name) const {
  // Decoded PNG pixels come first. An override without pixels is passed over, which leads to the
  // recipe, or to nullptr when there is none.
  if (auto p = impl_->png_images.find(name); p != impl_->png_images.end() && !p->second.rgba.empty()) return &p->second;
  if (auto c = impl_->cache.find(name); c != impl_->cache.end()) return &c->second;
  int flips = 0;
  const SpriteRecipe* r = impl_->drawn(name, &flips);
  SpriteInfo meta;
  if (!r || !impl_->info(std::string(name), meta)) return nullptr;
  SpriteImage img;
  img.name = std::string(name);
  img.width = meta.width, img.height = meta.height, img.frames = meta.frames;
  img.xorigin = meta.xorigin, img.yorigin = meta.yorigin;
  // A mirror is rendered from the sprite at the end of its chain, then flipped frame by frame so
  // that the frames keep their order.
  img.rgba = render_recipe(*r);
  if (flips % 2) img.rgba = mirror_strip(img.rgba, img.width, img.height, img.frames);
  return &impl_->cache.emplace(std::string(name), std::move(img)).first->second;
}

// Kept by name alone: the size given in the first call for a name stays, whatever later calls
// pass. resolve does not clear these boxes.
const SpriteImage& SpriteKit::placeholder(std::string_view name, int width, int height) {
  if (auto it = impl_->placeholders.find(name); it != impl_->placeholders.end()) return it->second;
  width = std::clamp(width, 1, kMaxSpriteSide);
  height = std::clamp(height, 1, kMaxSpriteSide);
  SpriteImage img;
  img.name = std::string(name);
  img.width = width, img.height = height;
  img.rgba.assign(static_cast<size_t>(width) * height, 0xFF00FFC0u);  // translucent magenta
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) img.rgba[static_cast<size_t>(y) * width + x] = 0x400040FFu;
  return impl_->placeholders.emplace(std::string(name), std::move(img)).first->second;
}

std::vector<std::string> SpriteKit::png_overrides() const {
  std::vector<std::string> out;
  for (const auto& [name, path] : impl_->png_paths) out.push_back(name);
  return out;
}

std::string SpriteKit::png_path(std::string_view name) const {
  auto it = impl_->png_paths.find(name);
  return it == impl_->png_paths.end() ? std::string() : it->second;
}

bool SpriteKit::has(std::string_view name) const {
  return impl_->recipes.count(name) || impl_->png_images.count(name);
}

// The set merges both sources, so a recipe with a PNG override is listed once, in sorted order.
std::vector<std::string> SpriteKit::names() const {
  std::set<std::string> all;
  for (const auto& [name, r] : impl_->recipes) all.insert(name);
  for (const auto& [name, img] : impl_->png_images) all.insert(name);
  return {all.begin(), all.end()};
}

// Builds the whole name list to count it, because adding the two map sizes would count overridden
// sprites twice.
size_t SpriteKit::size() const { return names().size(); }

}  // namespace veldra
