// Save files: checked names, atomic writes, capped reads, quiet deletes.
#include "platform/save_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/quote_text.hpp"
#include "engine/world.hpp"
#include "engine/world_snapshot.hpp"

namespace veldra {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameBytes = 200;  // leaves room for the temporary file's longer name
// The match is exact, case included, so "game.SAV" is refused.
constexpr std::string_view kSuffix = ".sav";
constexpr int kTempNameTries = 64;  // temporary names tried before a write gives up

// Empty until set_save_folder runs; while it is empty, named_path turns saves, loads and deletes
// by game name away with an error.
std::string g_save_folder;

// Reads errno before anything else, because quoting the path and joining strings may change it.
// Call it straight after the failed system call, before any cleanup.
std::string os_error(const std::string& what, const std::string& path) {
  const int e = errno;
  return what + " " + quote_text(path) + ": " + std::strerror(e);
}

// Closes on every path out of the function.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Gives up the descriptor so the destructor cannot close the same number again, when it might
  // already belong to another file.
  int release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

// write may take only part of the bytes, so pointer and count move on by what was taken: if 60 of
// 100 are accepted, the next call offers the last 40. EINTR means a signal came before anything
// was written, so the call is repeated.
bool write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A bare "game.sav" has an empty parent, which could not be opened as a folder, so it becomes ".".
std::string folder_of(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// The name is checked before the folder, so a bad name is reported even when there is no save
// folder. `path` is set only on success.
bool named_path(const std::string& folder, std::string_view name, std::string& path, std::string& error) {
  std::string why;
  if (!valid_save_name(name, why)) {
    error = why;
    return false;
  }
  if (folder.empty()) {
    error = "there is no save folder (no data folder was found; --data-dir gives one)";
    return false;
  }
  path = (fs::path(folder) / std::string(name)).string();
  return true;
}

}  // namespace

bool valid_save_name(std::string_view name, std::string& why) {
  auto refuse = [&](const char* reason) {
    why = std::string("the save name is refused: ") + reason;
    return false;
  };
  if (name.empty()) return refuse("it is empty");
  if (name.size() > kMaxNameBytes) return refuse("it is too long");
  // Bytes are taken as unsigned so that UTF-8 letters, with bytes of 0x80 and above, cannot turn
  // negative and be refused as control characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return refuse("it holds a control character");
    if (c == '/' || c == '\\') return refuse("it is a path, not a file name");
  }
  if (name.front() == '.') return refuse("it starts with a dot");
  // The length test comes first so that the subtraction cannot wrap below zero. "a.sav" has 5
  // bytes against the suffix's 4 and passes.
  if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix)
    return refuse("it does not end in .sav");
  return true;
}

std::string save_folder_in(const std::string& data_folder) {
  return data_folder.empty() ? "" : (fs::path(data_folder) / "saves").string();
}

bool writable_target(const std::string& path, std::string& error) {
  struct stat st {};
  // lstat looks at the entry itself; stat would follow a link and report the file behind it, so
  // the link would pass as a regular file.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // a new file
    error = os_error("cannot look at", path);
    return false;
  }
  if (S_ISREG(st.st_mode)) return true;
  const char* kind = S_ISDIR(st.st_mode)                          ? "a folder"
                     : S_ISLNK(st.st_mode)                        ? "a link"
                     : S_ISFIFO(st.st_mode)                       ? "a pipe"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                  : "not a regular file";
  error = quote_text(path) + " is " + kind + "; only a regular file or a new one is written, so it is left alone";
  return false;
}

bool write_file_atomically(const std::string& path, std::string_view bytes, std::string& error) {
  // Shared by all calls and atomic, so two threads writing at once draw different numbers.
  static std::atomic<unsigned> counter{0};
  if (!writable_target(path, error)) return false;
  const std::string folder = folder_of(path);
  // A name of this process's own; one left by a run that was killed (whose
  // process number came round again) is passed over, never written through.
  std::string temp;
  Fd out;
  for (int attempt = 0; attempt < kTempNameTries && out.fd < 0; ++attempt) {
    // The file lies in the target's own folder so that the rename stays within one filesystem. For
    // "slot1.sav" in process 4021 the first name is ".slot1.sav.tmp4021-0"; its leading dot keeps
    // a leftover out of list_save_files.
    temp = (fs::path(folder) / ("." + fs::path(path).filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter++)))
               .string();
    out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Only a taken name is worth another try. Leaving at once on other errors also keeps errno for
    // the message below.
    if (out.fd < 0 && errno != EEXIST) break;
  }
  if (out.fd < 0) {
    error = os_error("cannot write in", folder);
    return false;
  }
  // The message is built before this runs, so close and unlink cannot disturb the errno it
  // reports.
  auto fail = [&](const std::string& message) {
    error = message;
    if (out.fd >= 0) ::close(out.release());
    ::unlink(temp.c_str());
    return false;
  };
  if (!write_all(out.fd, bytes)) return fail(os_error("cannot write", temp));
  // Must come before the rename, or a power cut could leave the new name pointing at data that
  // never reached the disk.
  if (::fsync(out.fd) != 0) return fail(os_error("cannot flush", temp));
  // Released first, so neither `fail` nor the destructor closes it again. close can still report a
  // late write error, so its result counts.
  if (::close(out.release()) != 0) return fail(os_error("cannot finish", temp));
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(os_error("cannot replace", path));
  // The rename itself lasts only once the folder is synced; the data is safe either way.
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

bool read_file_capped(const std::string& path, std::size_t cap, std::string& out, std::string& error) {
  Fd in;
  // O_NONBLOCK keeps open from waiting for a writer when the path is a pipe; the fstat check then
  // refuses it.
  in.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in.fd < 0) {
    error = errno == ENOENT ? "there is no file " + quote_text(path) : os_error("cannot open", path);
    return false;
  }
  struct stat st {};
  if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = quote_text(path) + " is not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > cap) {
    error = quote_text(path) + " is too large to be a save";
    return false;
  }
  // Cleared only after the checks. A failure further down can leave part of the file in `out`, so
  // use it only when the result is true.
  out.clear();
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = os_error("cannot read", path);
      return false;
    }
    if (n == 0) break;
    // With a cap of 100 and 60 bytes held, a block of 50 would make 110 and is refused before it
    // is appended.
    if (out.size() + static_cast<std::size_t>(n) > cap) {  // grew while we read it
      error = quote_text(path) + " is too large to be a save";
      return false;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

bool write_save_file(const std::string& folder, std::string_view name, std::string_view bytes, std::string& error) {
  std::string path;
  if (!named_path(folder, name, path, error)) return false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    error = "cannot make the save folder " + quote_text(folder) + (ec ? ": " + ec.message() : "");
    return false;
  }
  return write_file_atomically(path, bytes, error);
}

bool read_save_file(const std::string& folder, std::string_view name, std::string& out, std::string& error) {
  std::string path;
  if (!named_path(folder, name, path, error)) return false;
  return read_file_capped(path, kMaxSaveBytes, out, error);
}

bool delete_save_file(const std::string& folder, std::string_view name, std::string& error) {
  std::string path;
  if (!named_path(folder, name, path, error)) return false;
  struct stat st {};
  // lstat again, so that for a link the link itself is removed and not the file behind it.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return true;  // nothing to delete
    error = os_error("cannot delete", path);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = quote_text(path) + " is a folder, not a save";
    return false;
  }
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = os_error("cannot delete", path);
    return false;
  }
  return true;
}

std::vector<std::string> list_save_files(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  std::error_code ec;
  // A missing or unreadable folder sets `ec` and gives an empty list; an error partway keeps the
  // names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string(), why;
    std::error_code type_ec;
    if (valid_save_name(name, why) && it->is_regular_file(type_ec)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

void set_save_folder(std::string folder) { g_save_folder = std::move(folder); }
const std::string& save_folder() { return g_save_folder; }

bool save_game(World& world, std::string_view name) {
  std::string text, error;
  // The world becomes text before the disk is touched, so a failure there leaves the old save
  // alone, and `error` holds the message of the step that failed.
  if (!save_world_text(world, text, error) || !write_save_file(save_folder(), name, text, error)) {
    world.show_notice("The game could not be saved: " + error + ".");
    return false;
  }
  return true;
}

bool load_game(World& world, std::string_view name, bool notify) {
  std::string text, error;
  if (!read_save_file(save_folder(), name, text, error)) {
    if (notify) world.show_notice("The save " + quote_text(name) + " could not be loaded: " + error + ".");
    return false;
  }
  return load_world_text(world, text, quote_text(name), error, notify);
}

bool delete_game(World& world, std::string_view name, bool notify) {
  std::string error;
  if (!delete_save_file(save_folder(), name, error)) {
    if (notify) world.show_notice("The save " + quote_text(name) + " could not be deleted: " + error + ".");
    return false;
  }
  return true;
}

}  // namespace veldra
