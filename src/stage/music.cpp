/*
 * Plays a scene's music through invisible controller objects driven by one table. install_music
 * binds a creation handler and an alarm 0 handler to each row's type, plus a scene-end stop where
 * the row asks for one. Creation first stops what the row names, then starts the songs or sets the
 * alarm that will. The list is picked from listrvortessaro at the moment the songs start.
 * restart_scene_music starts the same songs again from the controllers present and the stored
 * intro roll, without stopping anything.
 */
#include "stage/music.hpp"

#include <array>

#include "stage/effects.hpp"

namespace veldra::stage {

namespace {

constexpr Tune loop(const char* n) { return {n, true}; }
constexpr Tune once(const char* n) { return {n, false}; }
// Fills the second slot of a one-song row; play skips it by its null name.
constexpr Tune none() { return {nullptr, false}; }
using S = StopAtStart;

// A row's position fixes its type number, so inserting one in the middle renumbers all that
// follow: FORESTMUS at index 2 is 21652. The 29 rows take 21650 to 21678, and INTROANDMUS at 21690
// leaves room for 40 at most.
constexpr std::array<MusicController, 29> kControllers = {{
    {"CONGRATSMUS", {once("deathofaking"), none()}, {once("deathofakingrv"), none()}, S::Everything, true, 0},
    {"MUSRVPLAY", {once("thearena"), none()}, {once("thearenarv"), none()}, S::Nothing, true, 20},
    {"FORESTMUS", {loop("forestofdarksouls"), loop("THUNDERANDRAIN")}, {loop("forestofdarksoulsrv"), loop("THUNDERANDRAIN")}, S::Everything, true, 0},
    {"JUNGLEMUS", {loop("JUNGLS"), loop("amazonia")}, {loop("JUNGLS"), once("amazoniarv")}, S::Everything, true, 0},
    {"WARHAMMERMUS", {loop("CROWSACREEP"), loop("warhammer")}, {loop("CROWSACREEP"), once("warhammerrv")}, S::Everything, true, 0},
    {"SACREDMUS", {loop("sacredgods"), none()}, {loop("sacredgodsrv"), none()}, S::Everything, true, 0},
    {"GODSCUTMUS", {once("sacredgodsrequiem"), none()}, {once("sacredgodscutrv"), none()}, S::Everything, true, 0},
    {"COLDMOONMUS", {loop("coldmoon"), none()}, {loop("coldmoonrv"), none()}, S::Everything, true, 0},
    {"ANCIENSTORMSMUS", {loop("ancientstorms"), none()}, {loop("ancientstormsrv"), none()}, S::Everything, true, 0},
    {"TIMEGATEMUS", {loop("timegate"), none()}, {loop("timegaterv"), none()}, S::Everything, true, 0},
    {"EMPERORMUS", {loop("emperor"), none()}, {loop("emperorrv"), none()}, S::Everything, true, 0},
    {"DARKWATERSMUS", {loop("darkwaters"), loop("THUNDERANDRAIN")}, {loop("darkwatersrv"), loop("THUNDERANDRAIN")}, S::Everything, true, 0},
    {"DUNGEONMUS", {loop("thecrypts"), none()}, {loop("thecryptsrv"), none()}, S::Everything, true, 0},
    {"CONQUEREDMUS", {loop("conquered"), none()}, {once("conqueredrv"), none()}, S::Everything, false, 0},
    {"PLAYERSSELECTMUS", {loop("sorrow"), none()}, {loop("sorrowrv"), none()}, S::ConqueredAndRain, true, 0},
    {"BEYONDTHEWATERSMUS", {loop("beyondthewaters"), none()}, {once("beyondthewatersrv"), none()}, S::ConqueredAndRain, true, 0},
    {"STONEHEIGHTSMUS", {loop("stoneheights"), none()}, {loop("stoneheightsrv"), none()}, S::Everything, true, 0},
    {"EMERALDNIGHTSMUS", {loop("emeraldnights"), none()}, {loop("emeraldnightsrv"), none()}, S::Everything, true, 0},
    {"DESERTMUS", {loop("quicksands"), none()}, {loop("quicksandsrv"), none()}, S::Everything, true, 0},
    {"INDUSTRIMUS", {loop("industriallights"), none()}, {loop("industriallightsrv"), none()}, S::Everything, true, 0},
    {"PRELOGUEMUS", {once("tremor"), none()}, {once("tremorrv"), none()}, S::Everything, true, 0},
    {"ICEMUS", {loop("landofcoldwater"), none()}, {loop("landofcoldwaterrv"), none()}, S::Everything, true, 0},
    {"KINGSPARADISEMUS", {loop("BIRDYS"), loop("kingsparadise")}, {loop("BIRDYS"), loop("kingsparadiserv")}, S::Everything, true, 0},
    {"UNDERGRMUS", {loop("underground"), none()}, {loop("undergroundrv"), none()}, S::Everything, true, 0},
    {"DARKNESSMUS", {loop("kingdomofdraconan"), loop("THUNDERANDRAIN")}, {once("THUNDERANDRAIN"), once("kingdomofdraconanrv")}, S::Everything, true, 0},
    {"DARKBOSSMUS", {loop("draconan"), loop("QUAKE")}, {loop("QUAKE"), loop("draconanrv")}, S::Everything, false, 0},
    {"RIVERMUS", {loop("riverofblood"), none()}, {loop("riverofbloodrv"), none()}, S::Everything, true, 0},
    {"BOSSMUS", {loop("chosen"), none()}, {loop("chosenrv"), none()}, S::Everything, true, 0},
    {"MAJIMUS", {once("maji"), none()}, {once("majirv"), none()}, S::Everything, true, 0},
}};

// The title's three songs by its roll, list 1 then list 0.
constexpr std::array<std::array<const char*, 2>, 3> kIntroSongs = {{
    {"morthal", "morthalrv"},
    {"theharpandtrumpetofkaldor", "theharpandtrumpetofkaldorrv"},
    {"yearofthephoenix", "yearofthephoenixrv"},
}};

void play(World& w, const Tune& t) {
  if (!t.name) return;
  if (t.loop)
    w.sound.loop(t.name);
  else
    w.sound.play(t.name);
}

void start_songs(World& w, const MusicController& m) {
  // Any value other than 1 or 0 gives no list, and then no song starts.
  const Tune* list = w.g.listrvortessaro == 1 ? m.list1 : w.g.listrvortessaro == 0 ? m.list0 : nullptr;
  if (!list) return;
  for (int k = 0; k < 2; ++k) play(w, list[k]);
}

// The registered handlers receive only a Ctx, so the row index is a template argument and each row
// gets its own instantiation.
template <size_t I>
void controller_create(Ctx& c) {
  const MusicController& m = kControllers[I];
  switch (m.stop_at_start) {
    case S::Everything: c.w.sound.stop_all(); break;
    case S::ConqueredAndRain:  // whatever else still plays goes on under the song
      c.w.sound.stop("conquered");
      c.w.sound.stop("THUNDERANDRAIN");
      break;
    case S::Nothing: break;
  }
  // Only MUSRVPLAY has a delay: its alarm 0 is set to 20, and controller_delayed starts the songs
  // when it fires.
  if (m.delay > 0)
    c.self.alarm[0] = m.delay;
  else
    start_songs(c.w, m);
}

// The delayed start stops nothing: the previous scene's sounds go on under the song.
template <size_t I>
void controller_delayed(Ctx& c) {
  // The list is read here, not at creation, so a change of listrvortessaro during the countdown
  // decides which song is heard.
  start_songs(c.w, kControllers[I]);
}

void stop_everything(Ctx& c) { c.w.sound.stop_all(); }

void intro_song(World& w) {
  const int roll = static_cast<int>(w.g.randomintromus);
  const int list = static_cast<int>(w.g.listrvortessaro);
  // An out-of-range roll or list leaves before the table is indexed, so the intro then has no
  // song.
  if (roll < 0 || roll > 2 || (list != 0 && list != 1)) return;
  // Column 0 holds the list 1 song, hence the swap: roll 1 with list 0 plays
  // theharpandtrumpetofkaldorrv.
  w.sound.play(kIntroSongs[static_cast<size_t>(roll)][list == 1 ? 0 : 1]);
}

void intro_create(Ctx& c) {
  // The stop has to come first, or it would cut off the song started at the end.
  c.w.sound.stop_all();
  create_named(c.w, "INTROTHUND", c.self.x, c.self.y);
  // Kept in the game state so that restart_scene_music can play the same song again instead of
  // rolling a new one.
  c.g.randomintromus = c.w.rng.range(0, 2);
  intro_song(c.w);
}

// Silences everything before its loop, while SFXQUAKE adds the same loop to whatever already
// plays.
void quaker_create(Ctx& c) {
  c.w.sound.stop_all();
  c.w.sound.loop("QUAKE");
}
void rain_create(Ctx& c) { c.w.sound.loop("THUNDERANDRAIN"); }
void sfx_quake_create(Ctx& c) { c.w.sound.loop("QUAKE"); }

}  // namespace

// The span views a table that lives as long as the program; entry i belongs to type
// kFirstMusicController + i.
std::span<const MusicController> music_table() { return kControllers; }

// Makes no stop call, so anything still playing would go on beside the restarted songs. It asks
// for one instance per type, so two controllers of the same type still start their songs once.
void restart_scene_music(World& w) {
  for (size_t i = 0; i < kControllers.size(); ++i) {
    const Instance* controller = w.first(kFirstMusicController + static_cast<int>(i));
    // A delayed start still counting down starts the songs itself.
    if (controller && !(kControllers[i].delay > 0 && controller->alarm[0] > 0)) start_songs(w, kControllers[i]);
  }
  if (w.exists(INTROANDMUS)) intro_song(w);
  // One test covers both quake objects, so having both in the scene starts the loop here only
  // once.
  if (w.exists(QUAKER) || w.exists(SFXQUAKE)) w.sound.loop("QUAKE");
  if (w.exists(THUNDERNRAIN)) w.sound.loop("THUNDERANDRAIN");
}

void install_music(Assets& assets) {
  Registry& r = assets.types;
  // Expands to one define per row. CONQUEREDMUS and DARKBOSSMUS have stop_at_end false and pass
  // nullptr, so they leave their songs playing at scene end.
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((r.define(kFirstMusicController + static_cast<int>(I), kControllers[I].name)
          .visible(false)
          .on(Ev::Create, controller_create<I>)
          .alarm(0, controller_delayed<I>)
          .on(Ev::SceneEnd, kControllers[I].stop_at_end ? stop_everything : nullptr)),
     ...);
  }(std::make_index_sequence<kControllers.size()>{});
  r.define(INTROANDMUS, "INTROANDMUS").visible(false).on(Ev::Create, intro_create).on(Ev::SceneEnd, stop_everything);
  // These last three types get no scene-end handler; a controller's stop_all is one thing that
  // ends their loops.
  r.define(QUAKER, "QUAKER").visible(false).on(Ev::Create, quaker_create);
  r.define(THUNDERNRAIN, "THUNDERNRAIN").visible(false).on(Ev::Create, rain_create);
  r.define(SFXQUAKE, "SFXQUAKE").visible(false).on(Ev::Create, sfx_quake_create);
}

}  // namespace veldra::stage
