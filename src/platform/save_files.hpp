#pragma once
// Save files on disk: plain names inside the save folder, written so that a
// failure at any point leaves the old file whole, read with a size cap.
// The game's own calls (save, load, delete a game by file name) are at the end.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

class World;

// A save name is a plain file name ending in ".sav": not empty, no folder
// separators, no control characters, not hidden (our temporary files are).
bool valid_save_name(std::string_view name, std::string& why);

// The save folder inside a data folder ("" when there is no data folder).
std::string save_folder_in(const std::string& data_folder);

// Files the game writes (saves, state dumps, input records) go only to a
// regular file or to a path where nothing is yet; anything else there (a
// folder, link, pipe, device or socket) is refused with `error` and left alone.
bool writable_target(const std::string& path, std::string& error);

// Writes `bytes` to a temporary file beside `path`, flushes and syncs it,
// renames it over `path` and syncs the folder. Only a writable_target is
// written. On failure the old file is
// untouched, the temporary file removed, and `error` says why.
bool write_file_atomically(const std::string& path, std::string_view bytes, std::string& error);
// Reads a regular file of at most `cap` bytes.
bool read_file_capped(const std::string& path, std::size_t cap, std::string& out, std::string& error);

// The same by save name inside a folder; writing creates the folder.
bool write_save_file(const std::string& folder, std::string_view name, std::string_view bytes, std::string& error);
bool read_save_file(const std::string& folder, std::string_view name, std::string& out, std::string& error);
// Deleting a file that is not there succeeds quietly.
bool delete_save_file(const std::string& folder, std::string_view name, std::string& error);
// The "*.sav" files in the folder, by name, sorted (for the in-game file chooser).
std::vector<std::string> list_save_files(const std::string& folder);

// The save folder of this run, set once by the app at start.
void set_save_folder(std::string folder);
const std::string& save_folder();

// What game code calls. A failed save or load leaves the running game as it
// was and shows the player why (unless `notify` is false, for screens that
// stay silent); a load takes effect at the end of the frame.
bool save_game(World& world, std::string_view name);
bool load_game(World& world, std::string_view name, bool notify = true);
bool delete_game(World& world, std::string_view name, bool notify = true);  // a missing file is no fault

}  // namespace veldra
