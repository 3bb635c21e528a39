// Reading a sound folder: bad files are told by file and field and skipped,
// the good ones beside them still load, and replacement files are found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/sound_kit.hpp"

namespace veldra {
namespace {

namespace fs = std::filesystem;

// Writes small sound folders to a temporary place, loads them into a SoundBank and checks which
// sounds exist and what is reported. Each test fills a Folder first and then calls load_folder(),
// which adds a line to `problems` for what it refuses and carries on with the rest. After that the
// bank is asked by name for samples, replacement files or song status. The last test skips the
// folder and adds recipes directly, to check how rendered samples are kept.
class Folder {
 public:
  // The path joins the running test's name and the process id, so tests run in parallel do not
  // share a folder. current_test_info() is null outside a running test, so a Folder must be
  // created inside a test body, not as a global.
  Folder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("veldra_sounds_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind if it ended before its
    // destructor ran; stale files would otherwise be loaded as sounds.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // Runs as well when a failed ASSERT leaves the test early. A copy of a Folder would remove the
  // same path a second time, so keep one object per folder.
  ~Folder() { fs::remove_all(path_); }
  // The stream is a temporary that is flushed and closed at the end of the statement, so the file
  // is complete before load_folder() reads it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

constexpr const char* kGoodEffect = R"({"wave": "square", "pitch": "C5", "duration": 0.1})";
// One full bar: "/4" is one beat and carries over to the notes after it, so four notes make 4
// beats. The final newline matters, because another test appends a line to this text.
constexpr const char* kGoodSong = "tempo 120\ninst lead square\nlead: | C4/4 E4 G4 C5 |\n";

// The file name does two jobs: it is searched for in the messages, and its stem is the sound name
// that must not load.
struct BadFile {
  const char* file;
  std::string text;
  const char* told;  // what the message must say beside the file's name
};

// A new entry's file name must not contain another entry's name, or one message would be counted
// for both. DEEP.json is 200000 bytes and gets as far as the JSON check, while overlong.json, at
// just over 300 KiB, is stopped by its size. In explode.song the nested repeats make 64 * 64 * 64
// = 262144 notes. In toolong.song, 64 whole notes of 4 beats, 8 times over, are 2048 beats; at 20
// beats a minute that is 6144 seconds.
const BadFile kBadFiles[] = {
    {"NOTJSON.json", "{\"wave\": \"sine\", ", "not valid JSON (parse error at line 1"},
    {"DEEP.json", std::string(100000, '[') + std::string(100000, ']'), "expected a JSON object"},
    {"LIST.json", "[1, 2]", "expected a JSON object"},
    {"WAVE.json", R"({"wave": "organ", "pitch": 440})", "field 'wave': expected one of square"},
    {"TYPO.json", R"({"wave": "sine", "pitch": 440, "atack": 0.1})", "field 'atack': unknown field"},
    {"NEGATIVE.json", R"({"wave": "sine", "pitch": 440, "attack": -1})", "field 'attack'"},
    {"ENDLESS.json", R"({"wave": "sine", "pitch": 440, "duration": 1e9})", "field 'duration'"},
    {"WORDS.json", R"({"wave": "sine", "pitch": 440, "decay": "slow"})", "field 'decay'"},
    {"NOPITCH.json", R"({"wave": "square"})", "field 'pitch': a tonal wave needs a pitch"},
    {"BADNOTE.json", R"({"wave": "square", "pitch": "Q9"})", "field 'pitch'"},
    {"SILENT.json", R"({"wave": "noise", "duration": 0})", "field 'duration'"},
    {"LOUD.json", R"({"wave": "noise", "volume": 7})", "field 'volume'"},
    {"NOLENGTH.json", R"({"loop": true, "wave": "noise"})", "field 'length'"},
    {"LOOPWORD.json", R"({"loop": "yes", "wave": "noise"})", "field 'loop'"},
    {"NOVOICES.json", R"({"voices": []})", "field 'voices'"},
    {"SECOND.json", R"({"voices": [{"wave": "noise"}, {"wave": "saw", "pitch": 100, "repeat": 500}]})",
     "voice 2: field 'repeat'"},
    {"NESTED.json", R"({"voices": [{"wave": "noise", "filter": {"kind": "lowpass"}}]})", "voice 1: field 'filter'"},
    {"OUTSIDE.json", R"({"attack": 0.1, "voices": [{"wave": "noise"}]})", "field 'attack': unknown field"},
    {"bad-name.json", kGoodEffect, "not a sound name"},
    {"overlong.json", std::string(300 * 1024, ' ') + "{}", "too large"},
    {"longbar.song", "tempo 120\ninst lead square\nlead: | C4/4 E4 G4 C5 D5 |\n", "line 3: voice lead: a bar line falls at beat 5, inside bar 2"},
    {"short.song", "inst lead square\ninst bass triangle\nlead: C4/1 D4/1\nbass: C2/1\n", "voice bass is 4 beats long"},
    {"nobars.song", "inst lead square\nlead: C4/4 D4/4\n", "do not end on a bar"},
    {"noinst.song", "inst lead square\nlead: C4/1\nbeat: boom/1\n", "no instrument 'boom'"},
    {"nolead.song", "melody: C4/1\n", "its notes need an instrument 'melody'"},
    {"pitchless.song", "inst boom square\nbeat: boom/1\n", "inst boom: field 'pitch'"},
    {"badnote.song", "inst lead square\nlead: H4/1\n", "line 2: voice lead: note 'H4/1': 'H4' is not a pitch"},
    {"badlength.song", "inst lead square\nlead: C4/5\n", "note 'C4/5'"},
    {"badfield.song", "inst lead square wobble=3\nlead: C4/1\n", "line 1: inst lead: field 'wobble'"},
    {"badwave.song", "inst lead kazoo\nlead: C4/1\n", "inst lead: field 'wave'"},
    {"tempo.song", "tempo 1000\n", "line 1: tempo"},
    {"unknown.song", "speed 100\n", "line 1: unknown line 'speed'"},
    {"hold.song", "inst lead square\nlead: _/1\n", "'_' holds nothing"},
    {"open.song", "inst lead square\nlead: ( C4/1\n", "'(' without ')'"},
    {"close.song", "inst lead square\nlead: C4/1 )\n", "')' without '('"},
    {"repeat.song", "inst lead square\nlead: ( C4/1 )x100\n", "expected x1 to x64"},
    {"explode.song", "inst lead square\nlead: ( ( ( C4/32 )x64 )x64 )x64\n", "too many notes"},
    {"toolong.song", "tempo 20\nbars 128\nbeats 16\ninst lead square\nlead: ( C4/1*64 )x8\n", "longer than 300 seconds"},
    {"mute.song", "inst lead square\nlead: C4/1\nmute lead\n", "mute: only a variant"},
    {"muted.song", "inst lead square\nlead: C4/1\nvariant mutedrv\nmute bass\n", "mute: no voice 'bass'"},
    {"twice.song", "inst lead square\nlead: C4/1\nvariant twice\n", "variant: the name 'twice' is taken"},
    {"late.song", "inst lead square\nlead: C4/1\nbeats 3\n", "beats: set it before the voice lines"},
    {"empty.song", "tempo 100\n", "no voice lines"},
};

TEST(SoundFiles, EachBadFileIsToldByFileAndFieldAndTheRestStillLoad) {
  Folder folder;
  folder.write("GOOD.json", kGoodEffect);
  folder.write("good.song", kGoodSong);
  for (const auto& bad : kBadFiles) folder.write(bad.file, bad.text);

  SoundBank bank(8000);
  std::vector<std::string> problems;
  bank.load_folder(folder.path(), problems);

  for (const auto& bad : kBadFiles) {
    // Counts the messages that name this file. One is required: a bad file is neither passed over
    // silently nor reported again for a follow-up error.
    int told = 0;
    for (const auto& problem : problems)
      if (problem.find(bad.file) != std::string::npos) {
        ++told;
        EXPECT_NE(problem.find(bad.told), std::string::npos) << bad.file << " was told as: " << problem;
      }
    EXPECT_EQ(told, 1) << bad.file;
    EXPECT_FALSE(bank.has(fs::path(bad.file).stem().string())) << bad.file << " should not load";
  }
  // With one message for each bad file, an equal total means that the two good files caused none.
  EXPECT_EQ(problems.size(), std::size(kBadFiles));
  // Names are case-sensitive: "GOOD" and "good" are two sounds, and upper case comes first.
  EXPECT_EQ(bank.names(), (std::vector<std::string>{"GOOD", "good"}));
  EXPECT_FALSE(bank.pcm("GOOD").samples.empty());
  EXPECT_FALSE(bank.pcm("good").samples.empty());
}

TEST(SoundFiles, AWavOrOggOfTheSameNameReplacesASound) {
  Folder folder;
  folder.write("SPLASH.json", kGoodEffect);
  // Four letters are not playable audio, yet no problem is expected below: loading only notes that
  // a replacement file exists and does not decode it.
  folder.write("SPLASH.wav", "RIFF");
  folder.write("theme.song", kGoodSong);
  folder.write("theme.ogg", "OggS");
  folder.write("BOTH.wav", "RIFF");
  folder.write("BOTH.ogg", "OggS");
  // A text file with an ordinary name is passed over without a message; numbers.txt, used in the
  // next test, is the one that is read.
  folder.write("notes.txt", "ignored");

  SoundBank bank;
  std::vector<std::string> problems;
  bank.load_folder(folder.path(), problems);
  EXPECT_TRUE(problems.empty());

  EXPECT_EQ(bank.override_file("SPLASH"), (fs::path(folder.path()) / "SPLASH.wav").string());
  EXPECT_EQ(bank.override_file("theme"), (fs::path(folder.path()) / "theme.ogg").string());
  EXPECT_EQ(bank.override_file("BOTH"), (fs::path(folder.path()) / "BOTH.wav").string()) << "a .wav wins";
  EXPECT_FALSE(bank.override_file("MISSING"));

  EXPECT_FALSE(bank.pcm("SPLASH").samples.empty()) << "the recipe stays as the fallback";
  EXPECT_TRUE(bank.is_song("theme"));
  EXPECT_TRUE(bank.has("BOTH")) << "a file alone names a sound";
  EXPECT_FALSE(bank.is_song("BOTH"));
  // A sound that exists only as a .wav or .ogg has no recipe to render, so its samples are empty
  // and a caller has to go by override_file(). An unknown name gives empty samples too, not an
  // error, so has() is needed to tell the two apart.
  EXPECT_TRUE(bank.pcm("BOTH").samples.empty());
  EXPECT_TRUE(bank.pcm("NOSUCHSOUND").samples.empty());
}

TEST(SoundFiles, TheNumberTableNamesLoadedSounds) {
  Folder folder;
  folder.write("CLANG.json", kGoodEffect);
  folder.write("numbers.txt",
               "# number, name\n"
               "12 CLANG   # a comment\n"
               "13 NOSUCH\n"
               "twelve CLANG\n"
               "14\n"
               "12 CLANG\n");
  SoundBank bank;
  std::vector<std::string> problems;
  bank.load_folder(folder.path(), problems);
  EXPECT_EQ(bank.name_of_number(12), "CLANG");
  EXPECT_FALSE(bank.name_of_number(13));
  // Must stop the test on a wrong count, since the lines below index the list up to 3.
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("line 3: no sound is named \"NOSUCH\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("line 4: 'twelve' is not a sound number"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("line 5: expected a number and a sound name"), std::string::npos) << problems[2];
  EXPECT_NE(problems[3].find("line 6: number 12 is given twice"), std::string::npos) << problems[3];
}

TEST(SoundFiles, AMissingFolderIsToldNotThrown) {
  SoundBank bank;
  std::vector<std::string> problems;
  bank.load_folder("/nonexistent/veldra/sounds", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("/nonexistent/veldra/sounds"), std::string::npos);
  EXPECT_TRUE(bank.names().empty());
}

TEST(SoundFiles, TwoSoundsOfOneNameKeepTheFirstRead) {
  Folder folder;
  folder.write("echo.json", kGoodEffect);
  folder.write("echo.song", kGoodSong);  // read after the .json: same name
  // This one file defines two sounds, "base" and its variant "echo". It is read first, so the
  // variant takes the name and both echo files are refused.
  folder.write("base.song", std::string(kGoodSong) + "variant echo\n");
  SoundBank bank;
  std::vector<std::string> problems;
  bank.load_folder(folder.path(), problems);
  // Files are read in name order, so base.song's variant comes first.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("echo.json: the name echo is already taken"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("echo.song: the name echo is already taken"), std::string::npos) << problems[1];
  // Tells which "echo" was kept: the one from echo.json would be an effect, not a song, so the
  // variant is still in place.
  EXPECT_TRUE(bank.is_song("echo"));
  EXPECT_TRUE(bank.is_song("base"));
}

TEST(SoundFiles, PcmIsRenderedOnceAndKept) {
  SoundBank bank(8000);
  SoundRecipe recipe;
  recipe.name = "BEEP";
  recipe.voices.push_back(VoiceRecipe{});
  recipe.voices.back().pitch = 440;
  bank.add(recipe);
  const Pcm& first = bank.pcm("BEEP");
  // Compares addresses, not contents: the second call must hand back the same stored object
  // instead of rendering again.
  EXPECT_EQ(&first, &bank.pcm("BEEP"));
  EXPECT_EQ(first.sample_rate, 8000);
  EXPECT_FALSE(first.loops_seamlessly);
  // A copy, not a reference: adding the recipe again drops the samples `first` refers to, so
  // `first` must not be used after that.
  const std::vector<int16_t> low = first.samples;

  recipe.voices.back().pitch = 880;  // adding again forgets the old PCM
  bank.add(recipe);
  EXPECT_NE(bank.pcm("BEEP").samples, low);
  // Rendering the same recipe at the same rate has to give identical samples, so the bank's result
  // can be compared with a direct render. This also checks that the bank passes on its own rate of
  // 8000.
  EXPECT_EQ(bank.pcm("BEEP").samples, render_sound(recipe, 8000));
}

}  // namespace
}  // namespace veldra
