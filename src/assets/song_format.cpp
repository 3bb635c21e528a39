/*
 * Turns the text of a song file into a list of songs, the base song first and then its variants.
 * Settings, instruments and voice lines go to the song started last; a voice line is split into
 * tokens, expanded into a flat list of items and laid out as notes with a start and a length in
 * beats. A variant begins as a copy of the completed base song, so it inherits whatever it does
 * not change. Syntax is checked line by line, but instrument names and voice lengths only once a
 * song is complete. The first failure ends parsing, and its message is the one returned.
 */
#include "assets/song_format.hpp"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/quote_text.hpp"

namespace veldra {

// Returns null when no instrument has the name. The pointer leads into the instruments vector, so
// it must not be kept across a change to that list.
const SongInstrument* Song::instrument(std::string_view instrument_name) const {
  for (const auto& inst : instruments)
    if (inst.name == instrument_name) return &inst;
  return nullptr;
}

namespace {

// Tolerance for comparing sums of beats and counts of bars: lengths such as /12 (a third of a
// beat) have no exact binary value, so == would reject bars that are full.
constexpr double kEpsilon = 1e-6;
constexpr size_t kMaxNotesPerVoice = 20000;  // keeps nested repeats from exploding
constexpr double kMaxSongSeconds = 300;
constexpr int kMaxGroupDepth = 4;

// One step of a voice line after groups are expanded. A Note with an empty midi list is a hit on
// the named instrument; a Bar takes no time and only asks for a check in place().
struct Item {
  enum Kind { Note, Rest, Hold, Bar } kind = Note;
  double beats = 0;
  std::vector<int> midi;   // pitched note or chord
  std::string instrument;  // a hit on a named instrument
};

// Also decides how a note token is read: "c4" passes and is taken as an instrument, while "C4"
// fails and goes on to be read as a pitch. "r" is kept out because it means a rest.
bool is_instrument_name(std::string_view word) {
  if (word.empty() || word[0] < 'a' || word[0] > 'z' || word == "r") return false;
  for (char c : word)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  // "x3" is a repeat count
  return !(word[0] == 'x' && word.size() > 1 && word.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

bool is_song_name(std::string_view word) {
  if (word.empty() || word.size() > 64) return false;
  for (char c : word)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The whole word must be consumed, so "4x" is no number. The finite check is needed because strtod
// also accepts "inf" and "nan".
std::optional<double> to_number(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(word.c_str(), &end);
  if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Splits on any whitespace, so a carriage return left at the end of a line disappears here.
std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class SongParser {
 public:
  explicit SongParser(std::string name) { songs_.push_back(Song{}); songs_.back().name = std::move(name); }

  // Returns false on failure, after which the caller stops feeding lines and collects the message
  // from finish().
  bool line(std::string_view text, int number) {
    line_ = number;
    // A comment's # stands at the start or after a space; in F#4 it is a sharp.
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
        text = text.substr(0, i);
        break;
      }
    // Searched only after the comment is cut off, so a colon inside a comment does not make a
    // voice line.
    auto colon = text.find(':');
    std::vector<std::string> words = split_words(colon == std::string_view::npos ? text : text.substr(0, colon));
    if (colon != std::string_view::npos) {
      if (words.size() != 1) return fail("a voice line starts with one voice name and a colon");
      return voice_line(words[0], text.substr(colon + 1));
    }
    if (words.empty()) return true;
    const std::string& key = words[0];
    if (key == "inst") return instrument_line(words);
    if (key == "variant") return variant_line(words);
    if (key == "mute") return mute_line(words);
    if (key != "tempo" && key != "volume" && key != "transpose" && key != "bars" && key != "beats")
      return fail("unknown line " + quote_text(key, '\''));
    if (words.size() != 2) return fail(quote_text(key, '\'') + " takes one value");
    auto value = to_number(words[1]);
    // Writes the target only when the value passes, and otherwise reports through fail(), so its
    // result can be returned directly.
    auto whole = [&](int min, int max, int& target) {
      if (!value || *value != std::floor(*value) || *value < min || *value > max)
        return fail(key + ": expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
      target = int(*value);
      return true;
    };
    Song& song = songs_.back();
    if (key == "tempo") {
      if (!value || *value < 20 || *value > 400) return fail("tempo: expected 20 to 400 beats a minute");
      song.tempo = *value;
      return true;
    }
    if (key == "volume") {
      if (!value || *value < 0 || *value > 1) return fail("volume: expected a number from 0 to 1");
      song.volume = *value;
      return true;
    }
    if (key == "transpose") return whole(-24, 24, song.transpose);
    if (key == "beats") {
      // Bar lines are checked against beats_per_bar as each voice line is read, so a later change
      // would leave those checks made with the old value. A variant's copied voices count as well.
      bool has_notes = false;
      for (const auto& voice : song.voices) has_notes |= voice.beats > 0;
      if (has_notes) return fail("beats: set it before the voice lines");
      return whole(1, 16, song.beats_per_bar);
    }
    return whole(1, 128, song.bars);
  }

  // Completes the last song, the one no variant line has closed. The songs are moved out, so the
  // parser is spent after this call.
  std::optional<std::vector<Song>> finish(std::string& error) {
    if (failed_ || !finish_song(songs_.back())) {
      error = error_;
      return std::nullopt;
    }
    return std::move(songs_);
  }

 private:
  // Keeps the first message only and always returns false, so callers can write return fail(...).
  bool fail(const std::string& message) {
    if (!failed_) error_ = "line " + std::to_string(line_) + ": " + message;
    failed_ = true;
    return false;
  }

  // Names the song instead of a line, since these checks concern the song as a whole.
  bool fail_song(const Song& song, const std::string& message) {
    if (!failed_) error_ = "song " + song.name + ": " + message;
    failed_ = true;
    return false;
  }

  // Notes refer to instruments by name until finish_song() looks them up, so an instrument may be
  // defined after the voices that use it, and one redefined in a variant also changes the voices
  // copied from the base.
  bool instrument_line(const std::vector<std::string>& words) {
    if (words.size() < 3) return fail("inst: expected a name, a wave and fields");
    SongInstrument inst;
    inst.name = words[1];
    if (!is_instrument_name(inst.name)) return fail("inst: the name " + quote_text(inst.name, '\'') + " must be a lower-case word");
    if (auto problem = set_voice_field(inst.voice, "wave", FieldValue{std::nullopt, words[2]}))
      return fail("inst " + inst.name + ": " + *problem);
    for (size_t i = 3; i < words.size(); ++i) {
      auto equals = words[i].find('=');
      if (equals == std::string::npos || equals == 0) return fail("inst " + inst.name + ": expected key=value, got " + quote_text(words[i], '\''));
      std::string key = words[i].substr(0, equals), text = words[i].substr(equals + 1);
      FieldValue value;
      if (auto number = to_number(text)) value.number = number;
      else value.text = text;
      // These two are stored on the instrument itself, not in its voice, so they are handled
      // before set_voice_field() is given the key.
      if (key == "gate" || key == "bend") {
        bool is_gate = key == "gate";
        double min = is_gate ? 0.05 : -48, max = is_gate ? 1 : 48;
        if (!value.number || *value.number < min || *value.number > max) {
          std::ostringstream what;
          what << "inst " << inst.name << ": field " << quote_text(key, '\'') << ": expected a number from " << min << " to " << max;
          return fail(what.str());
        }
        (is_gate ? inst.gate : inst.bend) = *value.number;
        continue;
      }
      if (auto problem = set_voice_field(inst.voice, key, value)) return fail("inst " + inst.name + ": " + *problem);
      if (key == "duration") inst.fixed_length = inst.voice.duration > 0;
    }
    // Tested after all fields are read, so that repeat and every may come in either order.
    if (inst.voice.repeat > 1 && inst.voice.every <= 0) return fail("inst " + inst.name + ": field 'every': a repeated note needs a gap above 0");
    auto& list = songs_.back().instruments;
    for (auto& existing : list)
      if (existing.name == inst.name) {
        // A second definition replaces the whole instrument; no field of the first carries over.
        existing = inst;
        return true;
      }
    list.push_back(inst);
    return true;
  }

  // Each variant copies the first song, not the variant before it. The current song is finished
  // first, which also fills in the base song's bars. The copy inherits that count, so a variant of
  // another length must give its own bars line.
  bool variant_line(const std::vector<std::string>& words) {
    if (words.size() != 2 || !is_song_name(words[1])) return fail("variant: expected one song name (letters, digits, _)");
    for (const auto& song : songs_)
      if (song.name == words[1]) return fail("variant: the name " + quote_text(words[1], '\'') + " is taken");
    if (!finish_song(songs_.back())) return false;
    Song copy = songs_.front();
    copy.name = words[1];
    songs_.push_back(std::move(copy));
    replaced_.clear();
    return true;
  }

  // Voice names are unique within a song, so erasing the first match is enough.
  bool mute_line(const std::vector<std::string>& words) {
    if (songs_.size() < 2) return fail("mute: only a variant mutes a voice");
    if (words.size() != 2) return fail("mute: expected one voice name");
    auto& voices = songs_.back().voices;
    for (auto it = voices.begin(); it != voices.end(); ++it)
      if (it->name == words[1]) {
        voices.erase(it);
        return true;
      }
    return fail("mute: no voice " + quote_text(words[1], '\''));
  }

  // A further line for the same voice continues where the last one ended. In a variant, the first
  // line for a copied voice discards the copied notes, and later lines continue the new ones. For
  // the label lead(saw) the name is "lead" and the instrument "saw"; a plain label serves as both.
  bool voice_line(const std::string& label, std::string_view notes) {
    std::string name = label, instrument = label;
    if (auto open = label.find('('); open != std::string::npos) {
      if (label.back() != ')' || open == 0) return fail("voice " + quote_text(label, '\'') + ": write name or name(instrument)");
      name = label.substr(0, open);
      instrument = label.substr(open + 1, label.size() - open - 2);
    }
    if (!is_instrument_name(name)) return fail("voice " + quote_text(name, '\'') + ": the name must be a lower-case word");
    Song& song = songs_.back();
    SongVoice* voice = nullptr;
    for (auto& existing : song.voices)
      if (existing.name == name) voice = &existing;
    if (!voice) {
      song.voices.push_back(SongVoice{name, instrument, {}, 0});
      voice = &song.voices.back();
    } else if (songs_.size() > 1 && !replaced_.count(name)) {
      *voice = SongVoice{name, instrument, {}, 0};
    }
    if (songs_.size() > 1) replaced_.insert(name);
    // Notes store their own instrument, so this affects the notes of this line and leaves earlier
    // ones alone.
    voice->instrument = instrument;

    // Spaces are put around brackets and bar lines so that "(C4 D4)x2" splits into "(", "C4",
    // "D4", ")" and "x2".
    std::string spaced;
    for (char c : notes) {
      if (c == '(' || c == ')' || c == '|') spaced += std::string(" ") + c + " ";
      else spaced += c;
    }
    std::vector<std::string> tokens = split_words(spaced);
    size_t at = 0;
    default_beats_ = 1;
    std::vector<Item> items;
    if (!sequence(tokens, at, 0, items, voice->name)) return false;
    return place(song, *voice, items);
  }

  // Reads tokens up to the closing ")" of this depth (or the end at depth 0).
  bool sequence(const std::vector<std::string>& tokens, size_t& at, int depth, std::vector<Item>& out,
                const std::string& voice) {
    while (at < tokens.size()) {
      const std::string& token = tokens[at++];
      if (token == ")") {
        if (depth == 0) return fail("voice " + voice + ": ')' without '('");
        return true;
      }
      if (token == "(") {
        // Four nested groups are accepted and a fifth is refused, which also bounds the recursion.
        if (depth + 1 > kMaxGroupDepth) return fail("voice " + voice + ": groups nest too deep");
        std::vector<Item> group;
        size_t open_at = at;
        if (!sequence(tokens, at, depth + 1, group, voice)) return false;
        if (at == open_at || tokens[at - 1] != ")") return fail("voice " + voice + ": '(' without ')'");
        int times = 1;
        if (at < tokens.size() && tokens[at].size() > 1 && tokens[at][0] == 'x') {
          auto count = to_number(tokens[at].substr(1));
          if (!count || *count != std::floor(*count) || *count < 1 || *count > 64)
            return fail("voice " + voice + ": repeat " + quote_text(tokens[at], '\'') + ": expected x1 to x64");
          times = int(*count);
          ++at;
        }
        for (int i = 0; i < times; ++i) {
          // Checked before each copy, so the list stops growing early. With one note in three
          // nested x64 groups, the inner two give 4096 items, and the fifth copy in the outer one
          // is refused (16384 + 4096 is over 20000).
          if (out.size() + group.size() > kMaxNotesPerVoice) return fail("voice " + voice + ": too many notes");
          out.insert(out.end(), group.begin(), group.end());
        }
        continue;
      }
      if (token == "|") {
        Item bar;
        bar.kind = Item::Bar;
        out.push_back(bar);
        continue;
      }
      Item item;
      if (!note(token, item, voice)) return false;
      if (out.size() + 1 > kMaxNotesPerVoice) return fail("voice " + voice + ": too many notes");
      out.push_back(std::move(item));
    }
    if (depth > 0) return fail("voice " + voice + ": '(' without ')'");
    return true;
  }

  // Reads a body and an optional length: /N, then a dot, then *K. C4/8.*3 lasts 4/8 * 1.5 * 3 =
  // 2.25 beats. Without /N the dot and *K scale the length in force.
  bool note(const std::string& token, Item& item, const std::string& voice) {
    size_t cut = token.find_first_of("/.*");
    std::string body = token.substr(0, cut);
    auto bad = [&](const std::string& why) { return fail("voice " + voice + ": note " + quote_text(token, '\'') + ": " + why); };
    if (cut != std::string::npos) {
      std::string length = token.substr(cut);
      double beats = default_beats_;
      size_t i = 0;
      if (length[i] == '/') {
        size_t digits = length.find_first_not_of("0123456789", 1);
        auto den = to_number(length.substr(1, digits == std::string::npos ? std::string::npos : digits - 1));
        static constexpr int kDenominators[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
        bool known = false;
        for (int d : kDenominators) known |= den && *den == d;
        if (!known) return bad("length /N takes N = 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32");
        beats = 4.0 / *den;
        i = digits == std::string::npos ? length.size() : digits;
      }
      if (i < length.size() && length[i] == '.') beats *= 1.5, ++i;
      if (i < length.size() && length[i] == '*') {
        auto times = to_number(length.substr(i + 1));
        if (!times || *times != std::floor(*times) || *times < 1 || *times > 64) return bad("*K takes K = 1 to 64");
        beats *= *times;
        i = length.size();
      }
      if (i != length.size()) return bad("cannot read its length");
      // A written length stays in force for the tokens after it on the same voice line, rests and
      // holds included; voice_line() resets it to 1 beat.
      default_beats_ = beats;
    }
    item.beats = default_beats_;
    if (body == "r") {
      item.kind = Item::Rest;
    } else if (body == "_") {
      item.kind = Item::Hold;
    } else if (is_instrument_name(body)) {
      item.instrument = body;
    } else {
      // Splits a chord at each plus sign: C4+E4+G4 gives three pitches in one item.
      size_t from = 0;
      while (from <= body.size()) {
        size_t plus = body.find('+', from);
        std::string pitch = body.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        auto midi = note_midi(pitch);
        if (!midi) return bad(quote_text(pitch, '\'') + " is not a pitch (like C4, F#3, Bb2), r, _ or an instrument");
        item.midi.push_back(*midi);
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      if (item.midi.size() > 6) return bad("a chord has at most 6 notes");
    }
    return true;
  }

  // Appends the items at the voice's current end; voice.beats is the running position, and it
  // carries over from one line to the next.
  bool place(const Song& song, SongVoice& voice, const std::vector<Item>& items) {
    const double bar = song.beats_per_bar;
    for (const auto& item : items) {
      switch (item.kind) {
        case Item::Bar: {
          double over = std::fmod(voice.beats, bar);
          // Rounding can leave the position just below a bar line as well as just above it, so
          // both distances are tested. In a bar of 4, a remainder of 3.9999999 counts as on the
          // line.
          if (over > kEpsilon && bar - over > kEpsilon) {
            std::ostringstream what;
            what << "voice " << voice.name << ": a bar line falls at beat " << voice.beats << ", inside bar "
                 << int(voice.beats / bar) + 1 << " (a bar has " << song.beats_per_bar << " beats)";
            return fail(what.str());
          }
          break;
        }
        case Item::Hold:
          // A rest moves the position but not the last note's end, so a hold after a rest fails
          // here. A bar line moves neither, so a note can be held across it, or on into the
          // voice's next line.
          if (voice.notes.empty() || std::abs(voice.notes.back().start + voice.notes.back().length - voice.beats) > kEpsilon)
            return fail("voice " + voice.name + ": '_' holds nothing (it must follow a note)");
          voice.notes.back().length += item.beats;
          voice.beats += item.beats;
          break;
        case Item::Rest:
          voice.beats += item.beats;
          break;
        case Item::Note: {
          SongNote note;
          note.start = voice.beats;
          note.length = item.beats;
          note.midi = item.midi;
          note.instrument = item.midi.empty() ? item.instrument : voice.instrument;
          voice.notes.push_back(std::move(note));
          voice.beats += item.beats;
          break;
        }
      }
    }
    return true;
  }

  // Runs when a variant line closes a song and again from finish() for the last one.
  bool finish_song(Song& song) {
    if (failed_) return false;
    if (song.voices.empty()) return fail_song(song, "it has no voice lines");
    double longest = 0;
    for (const auto& voice : song.voices) longest = std::max(longest, voice.beats);
    // Zero means no bars were given, so the longest voice decides: 16 beats at 4 to a bar make 4
    // bars. Shorter voices still fail the length check below.
    if (song.bars == 0) {
      double bars = longest / song.beats_per_bar;
      if (std::abs(bars - std::round(bars)) > kEpsilon || bars < 0.5)
        return fail_song(song, "its voices do not end on a bar (give 'bars' or fill the last bar)");
      song.bars = int(std::round(bars));
    }
    const double want = double(song.bars) * song.beats_per_bar;
    for (const auto& voice : song.voices) {
      if (std::abs(voice.beats - want) > kEpsilon) {
        std::ostringstream what;
        what << "voice " << voice.name << " is " << voice.beats << " beats long, but " << song.bars << " bars of "
             << song.beats_per_bar << " make " << want;
        return fail_song(song, what.str());
      }
      for (const auto& note : voice.notes) {
        const SongInstrument* inst = song.instrument(note.instrument);
        if (!inst) {
          if (note.midi.empty()) return fail_song(song, "voice " + voice.name + ": no instrument " + quote_text(note.instrument, '\''));
          return fail_song(song, "voice " + voice.name + ": its notes need an instrument " + quote_text(note.instrument, '\'') +
                                     " (or write " + voice.name + "(instrument):)");
        }
        // A hit carries no pitch of its own, so a wave other than noise must get one from the
        // instrument.
        if (note.midi.empty() && inst->voice.wave != Wave::Noise && inst->voice.pitch <= 0)
          return fail_song(song, "inst " + inst->name + ": field 'pitch': a hit on a tonal wave needs a pitch");
      }
    }
    if (song.seconds() > kMaxSongSeconds) return fail_song(song, "it is longer than 300 seconds");
    return true;
  }

  // The base song comes first, and the last entry is the one being filled. The list has at least
  // one entry until finish() moves it out, which back() and front() rely on.
  std::vector<Song> songs_;
  // Voices already rewritten in the current variant; cleared when the next variant starts.
  std::set<std::string> replaced_;
  double default_beats_ = 1;
  int line_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace

std::optional<std::vector<Song>> parse_song_file(std::string_view text, const std::string& name, std::string& error) {
  SongParser parser(name);
  int number = 0;
  size_t from = 0;
  // The bound includes the end of the text, so empty text still gives one empty line. It then
  // fails in finish() for having no voices.
  while (from <= text.size()) {
    size_t end = text.find('\n', from);
    std::string_view line = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    if (!parser.line(line, ++number)) break;
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return parser.finish(error);
}

}  // namespace veldra
