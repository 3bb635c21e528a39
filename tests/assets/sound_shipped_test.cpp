// The game's own sound folder: every sound the game asks for is there,
// loads cleanly, sounds, and the songs and ambience loops loop cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound_kit.hpp"

namespace veldra {
namespace {

// Checks the sound folder against the name tables below, in both directions: each listed name must
// be in the bank as the right kind, and a bank name that no table lists is a failure. The tests
// share one SoundBank, loaded the first time a test asks for it, so load problems, names and PCM
// come from the same load. kLoopedEffects adds no names of its own; it only decides which effects
// must be marked as looping, while songs always must.
constexpr std::string_view kEffects[] = {
    "AHHNO",         "AMAZING",        "ARROW",      "BIRD",         "BIRDYS",       "BLAH",       "BLAHDEATH",
    "CPULOW",        "CPUMEDOLEY",     "CPURUSH",    "CPUSELECTDOWN", "CPUSELECTHIGH", "CROWSACREEP", "DEADLILONE",
    "DEATHY",        "DISAPPEARS",     "EMBERS",     "EVILLAUGH",    "EXPLOSIVES",   "FART",       "GHASTLYLAUGH",
    "HEEAHH",        "HITT",           "HORSEWALK",  "ICEE",         "JUNGLS",       "LAZER",      "LIFESFX",
    "MAGICDOWN",     "PHOEX",          "QUAKE",      "ROBO",         "ROBOBIG",      "SHATTER",    "SHOOT",
    "SPLASH",        "SQUISH",         "STARS",      "THUNDERANDRAIN", "THUNDERSHOCK", "ZOMBIECHEW", "ZOMBIEONE",
    "ZOMBIETWO",
};

// The ambience that plays looped under the music.
constexpr std::string_view kLoopedEffects[] = {"THUNDERANDRAIN", "QUAKE", "JUNGLS", "CROWSACREEP", "BIRDYS"};

// Each song under its two list names (the spellings are the game's own).
constexpr std::string_view kSongs[][2] = {
    {"darkwaters", "darkwatersrv"},
    {"timegate", "timegaterv"},
    {"amazonia", "amazoniarv"},
    {"sacredgods", "sacredgodsrv"},
    {"warhammer", "warhammerrv"},
    {"chosen", "chosenrv"},
    {"thearena", "thearenarv"},
    {"ancientstorms", "ancientstormsrv"},
    {"lifeandscythe", "lifeandsyctherv"},
    {"morthal", "morthalrv"},
    {"emeraldnights", "emeraldnightsrv"},
    {"forestofdarksouls", "forestofdarksoulsrv"},
    {"industriallights", "industriallightsrv"},
    {"kingdomofdraconan", "kingdomofdraconanrv"},
    {"landofcoldwater", "landofcoldwaterrv"},
    {"riverofblood", "riverofbloodrv"},
    {"quicksands", "quicksandsrv"},
    {"sorrow", "sorrowrv"},
    {"stoneheights", "stoneheightsrv"},
    {"underground", "undergroundrv"},
    {"tremor", "tremorrv"},
    {"thecrypts", "thecryptsrv"},
    {"conquered", "conqueredrv"},
    {"deathofaking", "deathofakingrv"},
    {"sundrop", "sundroprv"},
    {"maji", "majirv"},
    {"victorious", "victoriousrv"},
    {"theharpandtrumpetofkaldor", "theharpandtrumpetofkaldorrv"},
    {"coldmoon", "coldmoonrv"},
    {"beyondthewaters", "beyondthewatersrv"},
    {"draconan", "draconanrv"},
    {"emperor", "emperorrv"},
    {"forthedead", "forthedeadrv"},
    {"kingsparadise", "kingsparadiserv"},
    {"sacredgodsrequiem", "sacredgodscutrv"},
    {"yearofthephoenix", "yearofthephoenixrv"},
};

constexpr int kTestRate = 22050;  // half rate keeps the whole folder quick to render

// The members are initialised before the constructor body runs, so the bank already has its rate
// and the problem list exists when the folder is read. A failed load is kept in problems for one
// test to report.
struct Shipped {
  SoundBank bank{kTestRate};
  std::vector<std::string> problems;
  Shipped() { bank.load_folder(std::string(VELDRA_SOURCE_ASSETS) + "/sounds", problems); }
};

// The static is built on the first call, so a test can run alone or in any order. The reference is
// mutable and shared: a change made to the bank by one test would be seen by later ones.
Shipped& shipped() {
  static Shipped instance;
  return instance;
}

// Squares are summed as double because two full-scale int16 squares already overflow an int. Empty
// input gives 0 instead of a division by zero, so an empty sound fails the loudness check. For
// example {300, -400} gives sqrt(250000 / 2), about 354.
double rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (int16_t s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

// The jump from the last sample back to the first, against the jumps inside
// the sound: a click is a seam far rougher than the sound itself.
void expect_clean_seam(const std::string& name, const std::vector<int16_t>& samples) {
  // This leaves only the helper, so the caller goes on to the next name; front() and back() below
  // need a non-empty sound.
  ASSERT_GT(samples.size(), 2u) << name;
  std::vector<int> steps;
  steps.reserve(samples.size());
  for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  // Finds the 99.9th percentile step without a full sort. One second at 22050 Hz has 22049 steps,
  // so index 22026 is taken and the 22 largest steps cannot raise the limit.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  const int rough = steps[steps.size() * 999 / 1000];
  const int seam = std::abs(samples.front() - samples.back());
  // The floor of 600 spares smooth sounds: with rough 150 a seam of 500 passes, while with rough
  // 900 a seam of 1000 fails.
  EXPECT_LE(seam, std::max(rough, 600)) << name << " clicks where it loops";
}

TEST(ShippedSounds, TheFolderLoadsWithoutProblems) {
  for (const auto& problem : shipped().problems) ADD_FAILURE() << problem;
}

TEST(ShippedSounds, EverySoundTheGameNamesIsThereAsItsKind) {
  SoundBank& bank = shipped().bank;
  std::set<std::string> expected;
  for (auto name : kEffects) {
    EXPECT_TRUE(bank.has(name) && !bank.is_song(name)) << name << " should be a sound effect";
    expected.emplace(name);
  }
  for (const auto& pair : kSongs)
    for (auto name : pair) {
      EXPECT_TRUE(bank.is_song(name)) << name << " should be a song";
      expected.emplace(name);
    }
  // Needs both loops above to have filled the set first.
  for (const auto& name : bank.names()) EXPECT_TRUE(expected.count(name)) << name << " is shipped but never used";
}

// One test renders the whole folder once and checks everything that needs PCM.
TEST(ShippedSounds, EveryNameRendersItsOwnAudibleSoundAndEveryLoopIsSeamless) {
  SoundBank& bank = shipped().bank;
  const std::set<std::string_view> looped(std::begin(kLoopedEffects), std::end(kLoopedEffects));
  for (const auto& name : bank.names()) {
    const Pcm& pcm = bank.pcm(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(pcm.sample_rate, kTestRate);
    EXPECT_GT(pcm.seconds(), 0.04);
    EXPECT_GT(rms(pcm.samples), 500.0) << "too quiet";
    const bool loops = bank.is_song(name) || looped.count(name);
    // Compared for equality, so an effect outside the looped list fails if it is marked as
    // looping.
    EXPECT_EQ(pcm.loops_seamlessly, loops);
    if (loops) expect_clean_seam(name, pcm.samples);
  }
  for (const auto& pair : kSongs)
    EXPECT_NE(bank.pcm(pair[0]).samples, bank.pcm(pair[1]).samples) << pair[1] << " should be arranged anew";
}

TEST(ShippedSounds, SoundsKnownByNumberNameShippedSounds) {
  SoundBank& bank = shipped().bank;
  for (int number : {34, 36, 42, 61, 93}) {
    auto name = bank.name_of_number(number);
    // Stops before the empty optional would be dereferenced.
    ASSERT_TRUE(name) << number;
    EXPECT_TRUE(bank.has(*name)) << number;
  }
  EXPECT_FALSE(bank.name_of_number(0));
}

}  // namespace
}  // namespace veldra
