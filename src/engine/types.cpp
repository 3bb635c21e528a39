/*
 * Collects type definitions and turns them into the lookup tables used while the game runs.
 * finalize() works in stages that build on each other: number and name indexes, parent chains, the
 * ancestry bits and descendant lists, then flattened handlers and collision masks. Error lines
 * gather in one stream, so a single exception can name several types. Once finalize() succeeds,
 * define() refuses further types.
 */
#include "engine/types.hpp"

#include <algorithm>
#include <sstream>

namespace veldra {

TypeBuilder& TypeBuilder::collide(int partner, Handler h) {
  // A second handler for the same partner replaces the first, so a type's own list names a partner
  // once.
  for (auto& c : d_.own_collisions)
    if (c.partner == partner) {
      c.handler = h;
      return *this;
    }
  d_.own_collisions.push_back({partner, h});
  return *this;
}

TypeBuilder Registry::define(int number, std::string name) {
  if (finalized_) throw RegistryError("type " + name + " defined after the registry was finalised");
  defs_.emplace_back();
  defs_.back().number = number;
  defs_.back().name = std::move(name);
  return TypeBuilder(defs_.back());
}

void Registry::finalize() {
  std::ostringstream errors;
  max_number_ = -1;
  for (const auto& d : defs_) {
    if (d.number < 0) errors << "type " << d.name << " has a negative number " << d.number << "\n";
    max_number_ = std::max(max_number_, d.number);
  }
  // Numbers may have gaps: types 2 and 5 give six slots, four of which stay -1.
  index_.assign(static_cast<size_t>(max_number_ + 1), -1);
  by_name_.clear();
  for (size_t i = 0; i < defs_.size(); ++i) {
    const auto& d = defs_[i];
    if (d.number < 0) continue;
    int& slot = index_[static_cast<size_t>(d.number)];
    if (slot >= 0)
      errors << "object number " << d.number << " is used by both " << defs_[static_cast<size_t>(slot)].name
             << " and " << d.name << "\n";
    else
      slot = static_cast<int>(i);
    if (!by_name_.emplace(d.name, static_cast<int>(i)).second) errors << "object name " << d.name << " is defined twice\n";
  }
  by_number_.assign(index_.size(), nullptr);
  for (size_t n = 0; n < index_.size(); ++n)
    if (index_[n] >= 0) by_number_[n] = &defs_[static_cast<size_t>(index_[n])];
  for (const auto& d : defs_)
    if (d.parent != kNoType && !has(d.parent))
      errors << "type " << d.name << " names an unknown parent " << d.parent << "\n";
  // Must throw before the chain walk below, which follows parents through the unchecked
  // operator[]; an unknown parent there would mean a null pointer or a read past the table.
  std::string so_far = errors.str();
  if (!so_far.empty()) throw RegistryError("object types are inconsistent:\n" + so_far);

  // Ancestor chains, refusing cycles.
  for (auto& d : defs_) {
    d.ancestors.clear();
    int at = d.number;
    while (at != kNoType) {
      // A repeated number means a cycle, and without this test the loop would not end. If A and B
      // are each other's parent, A's chain runs A, B and then meets A again.
      if (std::find(d.ancestors.begin(), d.ancestors.end(), at) != d.ancestors.end()) {
        errors << "type " << d.name << " is its own ancestor (parent cycle through " << (*this)[at].name << ")\n";
        break;
      }
      d.ancestors.push_back(at);
      at = (*this)[at].parent;
    }
  }
  so_far = errors.str();
  if (!so_far.empty()) throw RegistryError("object types are inconsistent:\n" + so_far);

  stride_ = static_cast<int>(defs_.size());
  // A square table of bits, one row per type and one column per ancestor, both by position in
  // defs_. With 3 types, position 2 under position 1 is bit 2 * 3 + 1 = 7, and (9 + 63) / 64
  // reserves one word.
  is_a_bits_.assign((static_cast<size_t>(stride_) * static_cast<size_t>(stride_) + 63) / 64, 0);
  for (auto& d : defs_) d.descendants.clear();
  unresolved_.clear();
  for (auto& d : defs_) {
    for (int a : d.ancestors) {
      size_t bit = static_cast<size_t>(index_[static_cast<size_t>(d.number)]) * static_cast<size_t>(stride_) +
                   static_cast<size_t>(index_[static_cast<size_t>(a)]);
      is_a_bits_[bit >> 6] |= uint64_t{1} << (bit & 63);
      defs_[static_cast<size_t>(index_[static_cast<size_t>(a)])].descendants.push_back(d.number);
    }
  }
  // Flatten: walk the chain from the root down so nearer definitions replace farther ones.
  for (auto& d : defs_) {
    d.on.fill(nullptr);
    d.collisions.clear();
    for (auto it = d.ancestors.rbegin(); it != d.ancestors.rend(); ++it) {
      const TypeDef& a = (*this)[*it];
      for (size_t e = 0; e < a.own.size(); ++e)
        if (a.own[e]) d.on[e] = a.own[e];
      for (const auto& c : a.own_collisions) {
        // A nearer definition swaps only the handler. The entry keeps its place, so the order
        // follows the farthest ancestor that named the partner.
        auto same = std::find_if(d.collisions.begin(), d.collisions.end(),
                                 [&](const CollisionHandler& x) { return x.partner == c.partner; });
        if (same != d.collisions.end())
          same->handler = c.handler;
        else
          d.collisions.push_back(c);
      }
    }
    // Tables may name partners whose types are not part of the game yet:
    // those handlers wait, listed, until the type exists.
    auto unknown = [&](const CollisionHandler& c) { return !has(c.partner); };
    for (const auto& c : d.collisions)
      if (unknown(c)) unresolved_.push_back({d.number, c.partner});
    // Unknown partners have to go before handlers_for is built, because that loop looks up each
    // partner without a check.
    d.collisions.erase(std::remove_if(d.collisions.begin(), d.collisions.end(), unknown), d.collisions.end());
    std::sort(d.descendants.begin(), d.descendants.end());
  }
  // What the frame loop asks of every instance, answered once here.
  answered_.fill(false);
  any_acts_first_ = false;
  for (auto& d : defs_) {
    for (size_t e = 0; e < d.on.size(); ++e) answered_[e] = answered_[e] || d.on[e] != nullptr;
    // A type without collisions keeps an empty vector, which Registry::handlers_for() answers with
    // 0.
    d.handlers_for.assign(d.collisions.empty() ? 0 : defs_.size(), 0);
    d.partner_kinds = 0;
    for (size_t j = 0; j < d.collisions.size(); ++j)
      for (int t : (*this)[d.collisions[j].partner].descendants) {
        size_t at = static_cast<size_t>(index_[static_cast<size_t>(t)]);
        // Handlers 63 and 70 both land on bit 63; handler_applies() then tells them apart with
        // is_a().
        d.handlers_for[at] |= uint64_t{1} << std::min(j, kHandlerBits - 1);
        // Type 70 sets bit 6, as type 6 would, so a set bit means only that a type may be a
        // partner.
        d.partner_kinds |= uint64_t{1} << (static_cast<unsigned>(t) & 63u);
      }
    d.first_in_collisions = false;
    for (int a : d.ancestors) d.first_in_collisions |= (*this)[a].acts_first;
    any_acts_first_ |= d.first_in_collisions;
    d.area_events = d.on[static_cast<size_t>(Ev::OutsideScene)] || d.on[static_cast<size_t>(Ev::Boundary)];
    for (int n = 0; n < kViewCount; ++n) d.area_events |= d.on[static_cast<size_t>(outside_view_event(n))] != nullptr;
  }
  // Checks run last so that they see the full tables. If one writes an error, finalized_ stays
  // false.
  for (Check check : checks_) check(*this, errors);
  so_far = errors.str();
  if (!so_far.empty()) throw RegistryError("object types are inconsistent:\n" + so_far);
  finalized_ = true;
}

int Registry::number_of(std::string_view name) const {
  const TypeDef* d = find(name);
  return d ? d->number : kNoType;
}

const TypeDef* Registry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : &defs_[static_cast<size_t>(it->second)];
}

const std::string& Registry::name_of(int number) const {
  // Static, so the reference returned for an unknown number outlives the call.
  static const std::string unknown = "?";
  return has(number) ? (*this)[number].name : unknown;
}

}  // namespace veldra
