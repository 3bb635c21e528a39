#pragma once
// The world: instances, the running scene, views, input, sound, drawing,
// randomness, score and the game state, advanced one frame at a time.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw.hpp"
#include "engine/grid.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/instance_pool.hpp"
#include "engine/particles.hpp"
#include "engine/path.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/sound.hpp"
#include "engine/sprites.hpp"
#include "engine/timeline.hpp"
#include "engine/types.hpp"
#include "state/game_state.hpp"

namespace veldra {

// What the world is built from: registered types and loaded assets. Shared
// by a running world and any world loaded beside it.
struct Assets {
  Registry types;
  SpriteTable sprites;
  SceneLibrary scenes;
  TimelineTable timelines;
  PathTable paths;
};

class World {
 public:
  explicit World(Assets& assets, uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Assets& assets;
  const Registry& types() const { return assets.types; }
  SpriteTable& sprites() { return assets.sprites; }

  GameState g;
  long long score = 0;
  // The engine's own health value: the battle avatars lower it, nothing reads
  // it, and neither saves nor state dumps keep it.
  double health = 100;
  Input input;
  Random rng, draw_rng;
  SoundLog sound;
  DrawList draw;
  Particles particles;
  std::array<View, kViewCount> views{};
  bool views_enabled = false;
  std::array<BackgroundLayer, kBackgroundLayers> backgrounds{};
  int background_color = 0;
  long long frame = 0;
  bool game_ended = false;
  std::vector<std::string> log;  // messages for the player or the console

  // --- scenes ---
  const std::string& scene() const { return scene_name_; }
  double scene_width() const { return scene_w_; }
  double scene_height() const { return scene_h_; }
  // Enters a scene at once (start of the game, tests). False with a logged message when unknown.
  // `before_scene_start` runs after the placed instances' creation and the
  // start code, before the scene-start handlers (the command line's --set).
  bool start_scene(const std::string& name, const std::function<void(World&)>& before_scene_start = {});
  // Requests, carried out at the end of the frame.
  void goto_scene(const std::string& name);
  void next_scene();
  void previous_scene();
  void restart_scene();
  void end_game();
  // Any other change to carry out at the end of the frame, after removals (loads).
  void at_frame_end(std::function<void(World&)> fn) { frame_end_.push_back(std::move(fn)); }

  // --- one frame ---
  void step();

  // --- instances ---
  Instance* create(int type, double x, double y);
  Instance* create_moving(int type, double x, double y, double speed, double direction);
  void destroy(Instance& inst);
  void change(Instance& inst, int new_type, bool events);
  void deactivate_type(int type);
  void activate_type(int type);
  void deactivate_all_but(const Instance* keep);
  void activate_all();

  Instance* find(int id);
  // The first active instance of `type` (or a descendant) in instance order.
  Instance* first(int type);
  int count(int type);
  bool exists(int type) { return first(type) != nullptr; }
  // Runs fn on every active instance of `type` (descendants included) in
  // instance order; safe while fn creates, destroys or changes instances.
  void for_each(int type, const std::function<void(Instance&)>& fn);
  void for_all(const std::function<void(Instance&)>& fn);
  // All instances alive now (active or not) in instance order.
  const std::vector<Instance*>& instances() const { return order_; }
  // Runs an event handler of an instance's type, if it has one.
  void fire(Instance& inst, Ev e, Instance* other = nullptr) {
    if (Handler h = assets.types[inst.type].handler(e)) run_handler(h, inst, other);
  }

  // --- collision box and tests ---
  Box box_of(const Instance& inst) const;
  Box box_at(const Instance& inst, double x, double y) const;
  bool has_mask(const Instance& inst) const;
  bool place_free(const Instance& inst, double x, double y);  // no solid overlaps the box moved to (x, y)
  bool place_meeting(const Instance& inst, double x, double y, int type);
  Instance* instance_place(const Instance& inst, double x, double y, int type);
  Instance* instance_position(double px, double py, int type);  // an instance of type whose box holds the point
  bool position_free(double px, double py);                      // no solid holds the point
  // Moves in a direction until just before a solid, at most max_dist px (-1: 1000 px).
  void move_contact_solid(Instance& inst, double direction, double max_dist);
  void move_outside_solid(Instance& inst, double direction, double max_dist);
  void move_towards_point(Instance& inst, double x, double y, double speed);
  void move_bounce_solid(Instance& inst);
  void move_wrap(Instance& inst, bool horizontal, bool vertical, double margin);
  void set_alarm(Instance& inst, int n, int steps) { inst.alarm[static_cast<size_t>(n)] = steps; }

  // --- sprites, timelines, paths ---
  void set_sprite(Instance& inst, std::string_view name);
  void set_sprite(Instance& inst, SpriteId s);
  void timeline_start(Instance& inst, std::string_view name, bool loop, double position = 0);
  // While on the path, the path alone places the instance and gives it its
  // heading as direction (the rule in path.hpp).
  void path_start(Instance& inst, std::string_view name, double speed, PathEnd end, bool absolute);
  void burst(BurstKind kind, BurstSize size, int color, double x, double y, bool above) {
    particles.burst(kind, size, color, x, y, above, draw_rng.range(0, 1 << 30));
  }

  // --- views ---
  void update_views();

  // Keeps the broad phase in step with an instance moved outside its own handlers.
  inline void sync(Instance& inst);

  // For saves: the instance numbering, a cleared scene and instances taken back as they were.
  int next_id() const { return next_id_; }
  void set_next_id(int id) { next_id_ = id; }
  bool reset_for_load(const std::string& scene);  // drops every instance without handlers
  Instance* adopt(const Instance& data);           // keeps the data's id; no handlers run

  std::function<void(const std::string&)> on_log;  // echo of messages (stderr in the app)
  void say(const std::string& message);
  // A message the player sees on screen for a while (a failed load, say).
  void show_notice(const std::string& message, int frames = 150) {
    notice = message;
    notice_until = frame + frames;
    say(message);
  }
  std::string notice;
  long long notice_until = 0;

 private:
  friend class WorldSnapshot;
  void run_handler(Handler h, Instance& inst, Instance* other);  // then keeps the broad phase in step
  void enter_scene(const std::string& name, const std::function<void(World&)>& before_scene_start = {});
  void leave_scene();
  void run_frame_end();
  void phase_event(Ev e);  // fires e for every live instance, in instance order
  void phase_alarms();
  void phase_timelines();
  void phase_joystick_buttons();
  void phase_motion();
  void phase_scene_area();
  void phase_collisions();
  void phase_animation();
  void phase_draw();
  void update_draw_order();
  void remove_dead();
  template <class Fn>
  void each_live(Fn&& fn);
  void gather_partners(const Instance& a, const TypeDef& t, const Box& area);
  void take_snapshot();
  void sync_all();
  void apply_type_defaults(Instance& inst, const TypeDef& t);
  void index_add(Instance& inst);
  void index_remove(Instance& inst);
  void advance_path(Instance& inst);
  void collect(int type, bool only_active, std::vector<Instance*>& out);
  void drop(Instance& inst);
  bool ending(const Instance& inst) const;  // its destroy handler is running
  void run_destroy_handler(Instance& inst);
  void create_placed(const PlacedInstance& p);
  Instance* spawn(int type, double x, double y);
  Instance* allocate();
  void gather(const Box& box, std::vector<Instance*>& out);
  void refile(Instance& inst);  // the slow part of sync(): files the instance afresh or takes it out
  // sync() given the instance's box as it stands, already computed.
  inline void sync_to(Instance& inst, const Box& box);
  static inline bool in_filed_cells(const Instance& inst, const Box& box);

  InstancePool pool_;
  std::vector<int> free_slots_;
  std::vector<Instance*> order_;     // alive instances in instance order
  std::vector<Instance*> snapshot_;  // the phase's own copy of order_
  std::vector<std::vector<Instance*>> by_type_;
  std::vector<std::vector<Instance*>> scratch_;  // one per nesting level of for_each
  int scratch_depth_ = 0;
  struct Candidate {
    Instance* inst;
    int type;           // its type when met, to notice a change
    uint64_t handlers;  // the acting type's handlers that apply to it: Registry::handlers_for()
  };
  std::vector<Candidate> candidates_;
  std::vector<Instance*> query_buf_;  // the tests never nest, so one buffer serves them all
  bool any_dead_ = false;
  std::vector<const Instance*> ending_;
  int next_id_ = 100001;
  std::vector<int> dead_types_;
  std::vector<Instance*> draw_order_;  // kept sorted from frame to frame
  bool draw_order_stale_ = true;       // rebuilt after instances were dropped or taken in
  int draw_seen_id_ = 0;               // the highest id the draw order has taken in
  unsigned order_epoch_ = 0;  // bumped whenever order_ is rebuilt rather than appended to
  Grid grid_;

  std::string scene_name_;
  double scene_w_ = 640, scene_h_ = 480;
  enum class Request { None, Goto, Restart, End };
  Request request_ = Request::None;
  std::string request_scene_;
  std::vector<std::function<void(World&)>> frame_end_;
};

// The collision box: every frame asks for it many times, so it is inline.
inline bool World::has_mask(const Instance& inst) const {
  return assets.sprites.valid(inst.mask != kNoSprite ? inst.mask : inst.sprite);
}

inline Box World::box_at(const Instance& inst, double x, double y) const {
  const SpriteId m = inst.mask != kNoSprite ? inst.mask : inst.sprite;
  if (!assets.sprites.valid(m)) return Box{x, y, x, y};
  const MaskOffsets& o = assets.sprites.mask_offsets(m);
  const double l = x + o.left * inst.image_xscale;
  const double r = x + o.right * inst.image_xscale;
  const double t = y + o.top * inst.image_yscale;
  const double b = y + o.bottom * inst.image_yscale;
  // A mirrored box swaps its edges; written as choices, without branches.
  return Box{r < l ? r : l, b < t ? b : t, r < l ? l : r, b < t ? t : b};
}

inline Box World::box_of(const Instance& inst) const { return box_at(inst, inst.x, inst.y); }

inline bool World::in_filed_cells(const Instance& inst, const Box& b) {
  const auto& e = inst.cell_edges;
  return b.left >= e[0] && b.left < e[1] && b.right >= e[2] && b.right < e[3] && b.top >= e[4] && b.top < e[5] &&
         b.bottom >= e[6] && b.bottom < e[7];
}

// Called after every handler and every move, nearly always to find the
// instance still in the cells it is filed under: that test is inline.
inline void World::sync(Instance& inst) {
  const SpriteId m = inst.mask != kNoSprite ? inst.mask : inst.sprite;
  if (inst.alive && inst.cell_x1 >= 0 && assets.sprites.valid(m) && in_filed_cells(inst, box_of(inst))) return;
  refile(inst);
}

inline void World::sync_to(Instance& inst, const Box& box) {
  if (inst.alive && inst.cell_x1 >= 0 && has_mask(inst) && in_filed_cells(inst, box)) return;
  refile(inst);
}

// The one handler of whatever simply ends: at its animation's end, when a
// timer runs out, on leaving the scene or on touching what ends it.
void destroy_self(Ctx& c);

}  // namespace veldra
