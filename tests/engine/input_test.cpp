// The input snapshot: edges from the previous frame, and key names as input
// scripts and settings write them.
#include <gtest/gtest.h>

#include "engine/input.hpp"

namespace veldra {
namespace {

// Checks how one frame's input is turned into edges and how key names are read. A fresh snapshot
// holds only what is down now; derive_edges compares it with the snapshot before and fills in the
// pressed, released and any_ fields. The name test feeds mixed spellings to key_from_name, then
// sends key values through key_name and back.
TEST(EngineInput, PressesAndReleasesComeFromThePreviousSnapshot) {
  struct Case {
    const char* name;
    bool before, now;
    bool pressed, released, any_held, any_pressed;
  };
  const Case cases[] = {
      {"goes down", false, true, true, false, true, true},
      {"stays down", true, true, false, false, true, false},
      {"comes up", true, false, false, true, false, false},
      {"stays up", false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Input previous, now;
    previous.keys.held[static_cast<size_t>(Key::Space)] = c.before;
    now.keys.held[static_cast<size_t>(Key::Space)] = c.now;
    previous.mouse.left = c.before;
    now.mouse.left = c.now;
    now.derive_edges(previous);
    EXPECT_EQ(now.keys.was_pressed(Key::Space), c.pressed);
    EXPECT_EQ(now.keys.released[static_cast<size_t>(Key::Space)], c.released);
    // any_held follows the current snapshot alone, so a key that has just come up gives released
    // true but any_held false.
    EXPECT_EQ(now.keys.any_held, c.any_held);
    EXPECT_EQ(now.keys.any_pressed, c.any_pressed);
    EXPECT_EQ(now.mouse.left_pressed, c.pressed);
    EXPECT_FALSE(now.keys.was_pressed(Key::Enter));
  }
}

TEST(EngineInput, KeysAreNamedInAnyCaseWithTheUsualShortNames) {
  struct Case {
    const char* name;
    Key key;
  };
  const Case cases[] = {{"a", Key::A},         {"F11", Key::F11},      {"Return", Key::Enter}, {"esc", Key::Escape},
                        {"CTRL", Key::Control}, {"7", Key::Num7},       {"space", Key::Space},  {"nothing", Key::None},
                        {"", Key::None}};
  for (const auto& c : cases) EXPECT_EQ(key_from_name(c.name), c.key) << c.name;
  // From 1 up, each key must come back from its own name, so no two of these keys can share one.
  for (int k = 1; k < kKeyCount; ++k) EXPECT_EQ(key_from_name(key_name(static_cast<Key>(k))), static_cast<Key>(k));
}

}  // namespace
}  // namespace veldra
