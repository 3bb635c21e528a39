/*
 * Runs the sound test through collision handlers on the cursor, each button's effect wrapped in
 * on_button. The effects change the song number, the list and the playing flag in the globals, and
 * NAMESONG reads the number and the flag each time it draws. Selecting and playing are separate:
 * NEXT and PREVIOUS move the number, and PLAY turns it into a sound.
 */
#include "frontend/sound_test.hpp"

#include <string>

#include "frontend/objects.hpp"
#include "frontend/selection_cursor.hpp"
#include "frontend/sound_test_songs.hpp"

namespace veldra {

namespace {

constexpr int kDescriptionFont = 2;
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = bgr(255, 0, 0);

bool a_held(const Input& in) { return in.pad[0].button[1] || (in.joy.exists && in.joy.button[1]); }

void cursor_create(Ctx& c) {
  // With the flag at 1 and the number at 0, the title DARKWATERS shows before PLAY has been
  // pressed. The chosen list is not reset here.
  c.g.playmusik = 1;
  c.g.musik = 0;
  c.g.pressa = 0;
  c.self.alarm[0] = kSoundTestOpensAfter;
}
void cursor_alarm(Ctx& c) { c.g.pressa = 1; }

// This tests A held, not newly pressed, so the latch alone sets the repeat rate: A kept down on
// NEXT moves on about once every 40 frames.
bool may_press(Ctx& c) { return c.g.pressa == 1 && a_held(c.w.input); }

// Once, never looped, over whatever already plays.
void play_song(Ctx& c) {
  c.g.playmusik = 1;
  // An unknown song number or list gives an empty name, and then nothing is played.
  const std::string_view sound = song_sound(c.g.musik, c.g.listrvortessaro);
  if (!sound.empty()) c.w.sound.play(std::string(sound));
}
void next_pressed(Ctx& c) {
  // Silences the old song without starting the new one. The playing flag is untouched, so after
  // STOP the title stays hidden until PLAY or a new visit to the screen.
  c.w.sound.stop_all();
  c.g.musik = next_song(c.g.musik);
}
void previous_pressed(Ctx& c) {
  c.w.sound.stop_all();
  c.g.musik = previous_song(c.g.musik);
}
void stop_pressed(Ctx& c) {
  // Hides the title as well; the song number is kept, so PLAY starts the same song again.
  c.g.playmusik = 0;
  c.w.sound.stop_all();
}

void tint_all(World& w, int type, int colour) {
  w.for_each(type, [colour](Instance& i) {
    i.image_blend = colour;
    i.image_alpha = 1;
  });
}
template <int List, int Chosen, int Other>
void list_pressed(Ctx& c) {
  // Stopping first leaves the list's sample sound to be heard alone. The chosen button turns red
  // and the other white, so one at most looks selected.
  c.w.sound.stop_all();
  c.g.listrvortessaro = List;
  tint_all(c.w, Chosen, kRed);
  tint_all(c.w, Other, kWhite);
  c.w.sound.play(List == 0 ? "STARS" : "MAGICDOWN");
}

// A button's press: its effect, then the latch closed for `Closed` frames.
template <void (*Effect)(Ctx&), int Closed>
void on_button(Ctx& c) {
  if (!may_press(c)) return;
  Effect(c);
  // Closing the latch here keeps a second box under the cursor from acting in the same frame; the
  // alarm reopens it.
  c.g.pressa = 0;
  c.self.alarm[0] = Closed;
}

// The exit stops nothing and leaves the latch as it is.
void on_exit(Ctx& c) {
  if (may_press(c)) c.w.goto_scene("INTRO");
}

constexpr CursorBox kButtons[] = {
    {obj::PLAYSONGBOX, "PLAYSONGBOX", "playsongbox", on_button<play_song, 10>},
    {obj::NEXTSONGBOX, "NEXTSONGBOX", "nextsongbox", on_button<next_pressed, 40>},
    {obj::PREVSONGBOX, "PREVSONGBOX", "prevsongbox", on_button<previous_pressed, 40>},
    {obj::STOPSONGBOX, "STOPSONGBOX", "stopsongbox", on_button<stop_pressed, 40>},
    {obj::RAVENFELLLIST, "RAVENFELLLIST", "ravenfelllist",
     on_button<list_pressed<0, obj::RAVENFELLLIST, obj::TESSAROLIST>, 10>},
    {obj::TESSAROLIST, "TESSAROLIST", "tessarolist",
     on_button<list_pressed<1, obj::TESSAROLIST, obj::RAVENFELLLIST>, 10>},
};

void name_create(Ctx& c) { c.w.sound.stop_all(); }

void name_draw(Ctx& c) {
  if (c.g.playmusik != 1) return;
  const std::optional<SongRow> row = song_row(c.g.musik);
  // Rows 34 and 35 have an empty title and draw nothing.
  if (!row || row->title.empty()) return;
  DrawList& d = c.w.draw;
  d.state.font = kDescriptionFont;
  d.state.color = kWhite;
  d.state.alpha = 1;
  d.state.halign = HAlign::Centre;
  d.state.valign = VAlign::Bottom;  // above the point: the captions below it stay clear
  d.text(kSongTitleX, kSongTitleY, std::string(row->title));
  // Only the alignment is put back; font, colour and alpha stay as set above.
  d.state.halign = HAlign::Left;
  d.state.valign = VAlign::Top;
}

}  // namespace

void install_sound_test(Assets& assets) {
  TypeBuilder cursor = assets.types.define(obj::SONGSEL, "SONGSEL")
                           .sprite("songsel")
                           .depth(-1000)
                           .on(Ev::Create, cursor_create)
                           .alarm(0, cursor_alarm)
                           .on(Ev::Step, selection_cursor_step);
  define_cursor_boxes(assets, cursor, kButtons);
  // Added apart from kButtons because define_cursor_boxes would also define the exit's type.
  cursor.collide(obj::EXITMUSANDSOUNDOBJ, on_exit);
  assets.types.define(obj::NAMESONG, "NAMESONG").on(Ev::Create, name_create).on(Ev::Draw, name_draw);
}

}  // namespace veldra
