// A recorded session reads back as an input script that plays the same input.
#include <gtest/gtest.h>

#include <vector>

#include "app/input_script.hpp"
#include "platform/input_recorder.hpp"

namespace veldra {
namespace {

// The first and last frames hold nothing, so the script has to cover the first press as well as
// the release of everything at the end.
TEST(PlatformInputRecorder, RecordedChangesPlayBackTheSameHeldInput) {
  // Frame by frame, what the player held.
  std::vector<Input> frames(6);
  frames[1].pad[0].right = true;
  frames[2].pad[0].right = true;
  frames[2].pad[0].button[1] = true;
  frames[3].pad[0].button[1] = true;
  frames[3].keys.held[static_cast<size_t>(Key::Escape)] = true;
  frames[4].pad[0].stick_click = true;
  frames[4].pad[0].button[3] = true;
  std::string text;
  // Frames count from 1 in the script, and the first is compared with an untouched Input.
  for (size_t f = 0; f < frames.size(); ++f)
    text += InputRecorder::changes(static_cast<long long>(f + 1), f ? frames[f - 1] : Input{}, frames[f]);
  // Frame 1 changes nothing and writes no line, so the text opens with frame 2.
  EXPECT_EQ(text.substr(0, 10), "2 right=1\n");

  std::string error;
  auto script = InputScript::parse(text, error);
  ASSERT_TRUE(script) << error << "\n" << text;
  for (size_t f = 0; f < frames.size(); ++f) {
    // A new Input each time, so a control counts as held only if the script sets it for that
    // frame.
    Input played;
    script->apply(static_cast<long long>(f + 1), played);
    const PadState &want = frames[f].pad[0], &got = played.pad[0];
    EXPECT_EQ(got.right, want.right) << f;
    EXPECT_EQ(got.button[1], want.button[1]) << f;
    EXPECT_EQ(got.button[3], want.button[3]) << f;
    EXPECT_EQ(got.stick_click, want.stick_click) << f;
    EXPECT_EQ(played.keys.held, frames[f].keys.held) << f;
  }
}

}  // namespace
}  // namespace veldra
