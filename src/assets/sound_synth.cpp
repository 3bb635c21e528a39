#include "assets/sound_synth.hpp"

#include <algorithm>
#include <cmath>

namespace veldra {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinAttack = 0.0005;  // a zero attack would start with a click

// Small, fixed noise generator: the same seed gives the same noise everywhere.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {
    if (state == 0) state = 1;
  }
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
  }
};

// Band-limits the jumps of square and saw waves, which keeps them from
// sounding harsh and aliased.
double poly_blep(double phase, double step) {
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Two-pole state-variable filter (trapezoidal form: stable at any cutoff).
struct Filter {
  FilterKind kind = FilterKind::None;
  double k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
  void tune(double cutoff, double resonance, int sample_rate) {
    double g = std::tan(kPi * std::min(cutoff, 0.45 * sample_rate) / sample_rate);
    k = 1.0 / resonance;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double run(double in) {
    double v3 = in - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case FilterKind::Lowpass: return v2;
      case FilterKind::Highpass: return in - k * v1 - v2;
      case FilterKind::Bandpass: return k * v1;
      case FilterKind::None: break;
    }
    return in;
  }
};

// Envelope level while the gate is open, `t` seconds after the start.
double open_level(const VoiceRecipe& v, double t) {
  double attack = std::max(v.attack, kMinAttack);
  if (t < attack) return t / attack;
  if (t < attack + v.decay) {
    double left = 1.0 - (t - attack) / v.decay;
    return v.sustain + (1.0 - v.sustain) * left * left;
  }
  return v.sustain;
}

// Exponential sweep from `from` to `to` as `x` goes 0..1.
double sweep(double from, double to, double x) { return to > 0 ? from * std::pow(to / from, x) : from; }

void add_sounding(std::vector<float>& mix, const VoiceRecipe& v, int sample_rate, size_t start, bool wrap,
                  uint32_t seed) {
  const size_t gate = size_t(std::llround(v.duration * sample_rate));
  const size_t total = voice_samples(v, sample_rate);
  const size_t release = total - gate;
  const double gate_level = open_level(v, double(gate) / sample_rate);
  const double inv_rate = 1.0 / sample_rate;
  const bool sweeps_filter = v.filter != FilterKind::None && v.cutoff_end > 0;

  Noise noise(seed);
  Filter filter;
  filter.kind = v.filter;
  if (v.filter != FilterKind::None) filter.tune(v.cutoff, v.resonance, sample_rate);
  double phase = 0;
  float held = noise.next();

  // Pitch, vibrato, tremolo and the filter sweep move slowly, so they are
  // worked out once per block of samples rather than for every sample.
  constexpr size_t kControlBlock = 16;
  double step = 0, tremolo = 1;
  for (size_t i = 0; i < total; ++i) {
    size_t at = start + i;
    if (at >= mix.size()) {
      if (!wrap || mix.empty()) break;
      at %= mix.size();
    }
    const double t = i * inv_rate;
    if (i % kControlBlock == 0) {
      const double through = gate > 0 ? std::min(1.0, double(i) / gate) : 1.0;
      double hz = v.pitch > 0 ? sweep(v.pitch, v.pitch_end, through) : 0;
      if (v.vibrato_depth > 0) hz *= std::pow(2.0, v.vibrato_depth * std::sin(2 * kPi * v.vibrato_rate * t) / 12.0);
      step = std::min(hz * inv_rate, 0.5);
      if (v.wave == Wave::Noise && (hz <= 0 || hz >= sample_rate)) step = 0;  // white: a new value every sample
      if (v.tremolo_depth > 0) tremolo = 1.0 - v.tremolo_depth * (0.5 - 0.5 * std::cos(2 * kPi * v.tremolo_rate * t));
      if (sweeps_filter) filter.tune(sweep(v.cutoff, v.cutoff_end, through), v.resonance, sample_rate);
    }

    double level;
    if (i < gate) {
      level = open_level(v, t);
    } else {
      double left = 1.0 - double(i - gate) / release;
      level = gate_level * left * left;
    }
    level *= tremolo;

    double sample = 0;
    switch (v.wave) {
      case Wave::Sine: sample = std::sin(2 * kPi * phase); break;
      case Wave::Triangle: sample = 4.0 * std::abs(phase - 0.5) - 1.0; break;
      case Wave::Saw: sample = 2.0 * phase - 1.0 - poly_blep(phase, step); break;
      case Wave::Square: {
        sample = phase < v.duty ? 1.0 : -1.0;
        sample += poly_blep(phase, step);
        double falling = phase + 1.0 - v.duty;  // the phase measured from the falling edge
        sample -= poly_blep(falling >= 1.0 ? falling - 1.0 : falling, step);
        sample -= 2.0 * v.duty - 1.0;  // a narrow pulse would otherwise sit off centre
        break;
      }
      case Wave::Noise: sample = held; break;
    }
    if (step == 0) {
      held = noise.next();
    } else {
      phase += step;
      if (phase >= 1.0) {
        phase -= 1.0;
        held = noise.next();
      }
    }

    if (filter.kind != FilterKind::None) sample = filter.run(sample);
    mix[at] += float(sample * level * v.volume);
  }
}

}  // namespace

size_t voice_samples(const VoiceRecipe& voice, int sample_rate) {
  return size_t(std::llround(voice.duration * sample_rate)) + size_t(std::llround(voice.release * sample_rate));
}

void add_voice(std::vector<float>& mix, const VoiceRecipe& voice, int sample_rate, size_t start, bool wrap) {
  for (int r = 0; r < voice.repeat; ++r) {
    size_t offset = size_t(std::llround((voice.delay + r * voice.every) * sample_rate));
    add_sounding(mix, voice, sample_rate, start + offset, wrap, voice.seed * 977u + unsigned(r));
  }
}

std::vector<int16_t> to_pcm16(const std::vector<float>& mix, double level) {
  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::abs(s));
  constexpr double kCeiling = 0.98;
  const double gain = peak > 0 ? std::min(level, 1.0) * kCeiling / peak : 0.0;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::lround(mix[i] * gain * 32767.0));
  return out;
}

std::vector<int16_t> render_sound(const SoundRecipe& recipe, int sample_rate) {
  size_t end = 0;
  for (const auto& voice : recipe.voices) {
    size_t last_start = size_t(std::llround((voice.delay + (voice.repeat - 1) * voice.every) * sample_rate));
    end = std::max(end, last_start + voice_samples(voice, sample_rate));
  }
  if (!recipe.loop) {
    std::vector<float> mix(std::max<size_t>(end, 1), 0.0f);
    for (const auto& voice : recipe.voices) add_voice(mix, voice, sample_rate, 0, false);
    return to_pcm16(mix, recipe.volume);
  }

  // A loop: render a little past its length, then fade that overhang into
  // the start with equal-power weights, so the last sample leads into the first.
  const size_t length = std::max<size_t>(1, size_t(std::llround(recipe.length * sample_rate)));
  const size_t fade = std::min(length / 4, size_t(0.2 * sample_rate));
  std::vector<float> mix(length + fade, 0.0f);
  for (const auto& voice : recipe.voices) add_voice(mix, voice, sample_rate, 0, false);
  for (size_t i = 0; i < fade; ++i) {
    double x = 0.5 * kPi * double(i) / fade;
    mix[i] = float(mix[i] * std::sin(x) + mix[length + i] * std::cos(x));
  }
  mix.resize(length);
  return to_pcm16(mix, recipe.volume);
}

}  // namespace veldra
