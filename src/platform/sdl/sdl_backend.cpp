/*
 * Joins the game to SDL's window, sound and input devices behind the Backend interface. open
 * starts the parts in order: display, settings, controllers, window, text, drawing and audio.
 * After that poll turns events into Input, play_sounds passes the sound log to the mixer, and
 * present draws the world. A display, window or font failure ends open with an error, while
 * missing controllers or sound are only reported and the game goes on.
 */
#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/game.hpp"
#include "app/options.hpp"
#include "engine/quote_text.hpp"
#include "platform/data_folder.hpp"
#include "platform/input_mapping.hpp"
#include "platform/settings.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_devices.hpp"
#include "platform/sdl/sdl_draw.hpp"
#include "platform/sdl/sdl_text.hpp"
#include "platform/sdl/sdl_video.hpp"

namespace veldra {

namespace {

void say(const std::string& message) { std::cerr << "veldra: " << message << "\n"; }

// Empties the list after printing, so the audio problems handed in by play_sounds are not printed
// again on the next call.
void say_all(std::vector<std::string>& messages) {
  for (const auto& m : messages) say(m);
  messages.clear();
}

// Starts SDL first and ends it last (declared first among the members).
struct SdlSession {
  bool video = false;
  ~SdlSession() {
    if (video) SDL_Quit();
  }
};

// The game's window, sound and devices.
class SdlBackend : public Backend {
 public:
  // The game is held by reference and must outlive the backend; the options are copied.
  SdlBackend(Game& game, const Options& options) : game_(game), options_(options) {}
  ~SdlBackend() override {
    // The callback holds a pointer to this backend, so it must not stay in a world that lives on.
    if (game_.world) game_.world->sound.backend_is_playing = nullptr;  // the mixer goes with us
    std::string error;
    if (!settings_.save_if_changed(error)) say(error);
  }

  bool open(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start the display: ") + SDL_GetError();
      return false;
    }
    // Set as soon as SDL runs, so that SDL_Quit is called even if a later step of open fails.
    session_.video = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0)
      say(std::string("no controllers: ") + SDL_GetError());

    std::vector<std::string> problems;
    const std::string data = data_folder(options_);
    settings_ = SettingsFile::load(data.empty() ? "" : data + "/settings.json", problems);
    say_all(problems);
    mapper_.set_controls(settings_.settings.controls);

    // Controller mappings, when the player keeps a gamecontrollerdb.txt in the
    // data folder or beside the assets folder; the game works without one.
    namespace fs = std::filesystem;
    // Both folders are tried, the data folder first. An empty path is skipped, or the file would
    // be looked for in the working directory.
    for (const fs::path& dir : {fs::path(data), fs::path(game_.assets_dir).parent_path()}) {
      if (dir.empty()) continue;
      std::string message;
      devices_.load_mappings((dir / "gamecontrollerdb.txt").string(), message);
      if (!message.empty()) say(message);
    }

    if (!video_.open(settings_.settings.scale, settings_.settings.fullscreen, error)) return false;
    // The text and drawing objects use the renderer, so they can be made only after the window is
    // open.
    text_ = std::make_unique<SdlText>();
    if (!text_->open(video_.renderer(), game_.assets_dir + "/fonts", error)) return false;
    draw_ = std::make_unique<SdlDraw>(video_.renderer(), game_.kit, *text_);

    std::string message;
    audio_.set_game_folder(fs::path(game_.assets_dir).parent_path().string());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      say(std::string("no sound: ") + SDL_GetError());
    } else if (!audio_.open(game_.assets_dir + "/sounds", settings_.settings.music_volume,
                            settings_.settings.effects_volume, message, problems)) {
      say(message);
    }
    say_all(problems);
    hook_sound(*game_.world);
    return true;
  }

  bool poll(Input& input) override {
    SDL_Event e;
    bool running = true;
    const Letterbox box = video_.letterbox();
    while (SDL_PollEvent(&e)) {
      // Quitting does not cut the loop short: the remaining events are still handled and `input`
      // is filled for this last poll.
      if (e.type == SDL_QUIT) running = false;
      // Repeats are left out so that holding the key switches fullscreen once and not back and
      // forth.
      if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const bool alt_enter = e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
        if (e.key.keysym.scancode == SDL_SCANCODE_F11 || alt_enter) {
          video_.set_fullscreen(!video_.fullscreen());
          settings_.settings.fullscreen = video_.fullscreen();
          continue;  // the window's keys, not the game's: no pause, no "any key"
        }
      }
      DeviceEvent d;
      if (devices_.translate(e, box, d)) mapper_.handle(d);
    }
    const World& w = *game_.world;
    mapper_.fill(input, w.views, w.views_enabled);
    return running;
  }

  void play_sounds(const SoundLog& sound) override {
    audio_.play(sound);
    say_all(audio_.problems);
  }

  void present(World& w) override {
    // Done before drawing, so that a world loaded since the last frame can ask what is sounding.
    hook_sound(w);
    video_.begin_frame();
    draw_->render(w);
    text_->end_frame();
    video_.present();
    for (const std::string& name : draw_->take_missing_art())
      say("sprite " + quote_text(name) + " has no art (no recipe in assets/art, no PNG); drawn as a magenta box");
  }

  // Draws the world afresh and saves that picture without calling present on the window.
  bool screenshot(World& w, const std::string& png_path, std::string& error) override {
    video_.begin_frame();
    draw_->render(w);
    return video_.save_png(png_path, error);
  }

  // The cast makes this a floating-point division: 2,500,000 ticks at 1,000,000 a second give 2.5,
  // not 2.
  double seconds() override { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }
  double logic_rate() override { return settings_.settings.logic_rate; }

 private:
  // The world asks the mixer what is sounding (a loaded world is a new one, so check every frame).
  void hook_sound(World& w) {
    // Without a mixer the callback stays unset, and one already set is left as it is.
    if (!audio_.active() || w.sound.backend_is_playing) return;
    w.sound.backend_is_playing = [this](const std::string& name) { return audio_.is_playing(name); };
  }

  SdlSession session_;
  Game& game_;
  Options options_;
  SettingsFile settings_;
  InputMapper mapper_;
  // Members are destroyed in reverse order, so the drawing and text objects go before the video
  // they draw with.
  SdlVideo video_;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlDraw> draw_;
  SdlDevices devices_;
  SdlAudio audio_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(Game& game, const Options& options, std::string& error) {
  // When open fails, the half-opened backend is destroyed here and its destructor undoes what was
  // started; `error` keeps the reason.
  auto b = std::make_unique<SdlBackend>(game, options);
  if (!b->open(error)) return nullptr;
  return b;
}

}  // namespace veldra
