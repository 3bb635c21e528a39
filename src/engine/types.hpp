#pragma once
// Object types: numbers, names, parents and handler tables. Handlers a type
// does not define are inherited from its parent chain; the tables are
// flattened once, when the registry is finalised.
#include <array>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events.hpp"

namespace veldra {

inline constexpr int kNoType = -1;

struct CollisionHandler {
  int partner;
  Handler handler;
};

struct TypeDef {
  int number = kNoType;
  std::string name;
  int parent = kNoType;
  std::string sprite, mask;  // default sprite and mask by name ("" = none; mask "" = the sprite)
  bool solid = false, visible = true, persistent = false;
  bool acts_first = false;  // own setting; see TypeBuilder::acts_first
  double depth = 0;
  std::array<Handler, kEventCount> own{};
  std::vector<CollisionHandler> own_collisions;

  // Filled by Registry::finalize().
  std::array<Handler, kEventCount> on{};
  std::vector<CollisionHandler> collisions;  // own and inherited, nearest definition wins
  std::vector<int> descendants;             // this type and every type below it
  std::vector<int> ancestors;               // this type first, then its parent chain
  // By registry position: the collision handlers that apply to an instance of
  // that type, bit j for collisions[j] (bit 63 stands for every handler from
  // the 64th on); 0 for types no handler names. Empty without collisions.
  std::vector<uint64_t> handlers_for;
  uint64_t partner_kinds = 0;               // the same as the grid's kind bits (number mod 64)
  bool area_events = false;                 // answers leaving the scene or a view, or the boundary
  bool first_in_collisions = false;         // this type or an ancestor acts first

  Handler handler(Ev e) const { return on[static_cast<size_t>(e)]; }
};

class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fluent definition of one type: registry.define(1413, "MERCILESS").parent(1667).on(Ev::Step, step)...
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDef& d) : d_(d) {}
  TypeBuilder& parent(int number) { d_.parent = number; return *this; }
  TypeBuilder& sprite(std::string name) { d_.sprite = std::move(name); return *this; }
  TypeBuilder& mask(std::string name) { d_.mask = std::move(name); return *this; }
  TypeBuilder& solid(bool v = true) { d_.solid = v; return *this; }
  TypeBuilder& visible(bool v = true) { d_.visible = v; return *this; }
  TypeBuilder& persistent(bool v = true) { d_.persistent = v; return *this; }
  TypeBuilder& depth(double v) { d_.depth = v; return *this; }
  // Instances of this type and of every type derived from it run their
  // collision handlers before all other instances in each step.
  TypeBuilder& acts_first(bool v = true) { d_.acts_first = v; return *this; }
  TypeBuilder& on(Ev e, Handler h) { d_.own[static_cast<size_t>(e)] = h; return *this; }
  TypeBuilder& alarm(int n, Handler h) { return on(alarm_event(n), h); }
  TypeBuilder& collide(int partner, Handler h);
  TypeDef& def() { return d_; }

 private:
  TypeDef& d_;
};

class Registry {
 public:
  TypeBuilder define(int number, std::string name);
  // Checks numbers, names and parents, then flattens every handler table.
  // Throws RegistryError naming the offending types.
  void finalize();
  // A rule over the finished tables, run at the end of every finalize():
  // it writes one line per offending type to the stream, which refuses the registry.
  using Check = void (*)(const Registry&, std::ostream& errors);
  void add_check(Check check) { checks_.push_back(check); }
  // Whether some type acts first in collisions.
  bool any_acts_first() const { return any_acts_first_; }
  bool finalized() const { return finalized_; }
  // Before finalising: whether some definition so far uses this number.
  bool defined(int number) const {
    for (const auto& d : defs_)
      if (d.number == number) return true;
    return false;
  }

  bool has(int number) const {
    return number >= 0 && static_cast<size_t>(number) < index_.size() && index_[static_cast<size_t>(number)] >= 0;
  }
  const TypeDef& operator[](int number) const { return *by_number_[static_cast<size_t>(number)]; }
  int number_of(std::string_view name) const;  // kNoType when unknown
  const TypeDef* find(std::string_view name) const;
  const std::string& name_of(int number) const;
  // True when `type` is `ancestor` or derives from it.
  bool is_a(int type, int ancestor) const {
    if (type < 0 || ancestor < 0 || type > max_number_ || ancestor > max_number_) return false;
    int t = index_[static_cast<size_t>(type)], a = index_[static_cast<size_t>(ancestor)];
    if (t < 0 || a < 0) return false;
    size_t bit = static_cast<size_t>(t) * static_cast<size_t>(stride_) + static_cast<size_t>(a);
    return (is_a_bits_[bit >> 6] >> (bit & 63)) & 1u;
  }
  // The collision handlers of `t` that apply to an instance of `type` (see
  // TypeDef::handlers_for); nonzero when some handler names the type or an ancestor.
  uint64_t handlers_for(const TypeDef& t, int type) const {
    size_t at = static_cast<size_t>(index_[static_cast<size_t>(type)]);
    return at < t.handlers_for.size() ? t.handlers_for[at] : 0;
  }
  static constexpr size_t kHandlerBits = 64;
  // Whether collisions[j] of `t` applies to an instance of `type`, given
  // handlers_for(t, type).
  bool handler_applies(const TypeDef& t, uint64_t handlers, size_t j, int type) const {
    if (j < kHandlerBits - 1) return (handlers >> j) & 1u;
    return (handlers >> (kHandlerBits - 1)) & 1u && is_a(type, t.collisions[j].partner);
  }
  // Whether some type answers the event: a frame passes over events none does.
  bool answered(Ev e) const { return answered_[static_cast<size_t>(e)]; }
  int max_number() const { return max_number_; }
  const std::deque<TypeDef>& all() const { return defs_; }
  struct Unresolved {
    int type, partner;
  };
  // Collision handlers left out because their partner type does not exist.
  const std::vector<Unresolved>& unresolved() const { return unresolved_; }

 private:
  std::deque<TypeDef> defs_;  // deque: builders keep valid references
  std::vector<int> index_;  // number -> position in defs_
  std::vector<const TypeDef*> by_number_;  // number -> definition, for the lookups of every frame
  std::unordered_map<std::string, int> by_name_;
  std::vector<uint64_t> is_a_bits_;
  std::vector<Unresolved> unresolved_;
  std::vector<Check> checks_;
  bool any_acts_first_ = false;
  int stride_ = 0;
  int max_number_ = -1;
  bool finalized_ = false;
  std::array<bool, kEventCount> answered_{};
};

}  // namespace veldra
