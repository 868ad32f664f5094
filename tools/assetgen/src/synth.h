// A tiny synthesizer: oscillators, noise, envelopes, filters and 16-bit WAV output.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "rng.h"

namespace ag {
class Output;
}

namespace ag::synth {

constexpr int kRate = 44100;

using Curve = std::function<float(float)>;  // a value over a voice's local time (s)

struct Buffer {
    int rate;
    std::vector<float> s;
    bool loop = false;  // writes past the end wrap around (for seamless music)
    Buffer(int sampleRate, double seconds)
        : rate(sampleRate), s(size_t(seconds * sampleRate + 0.5)) {}
    double seconds() const { return double(s.size()) / rate; }
    void add(long i, float v);
};

enum class Wave { Sine, Triangle, Saw, Square };
enum class Filter { None, Lowpass, Bandpass, Highpass };

// One sounding line: pitch, loudness and filter follow curves over its local time.
struct Voice {
    Wave wave = Wave::Sine;
    Curve freq = [](float) { return 440.0f; };
    Curve amp = [](float) { return 1.0f; };
    float vibratoHz = 0, vibratoSemis = 0;  // pitch wobble
    float tremoloHz = 0, tremoloDepth = 0;  // loudness wobble (growls, wings)
    float fmRatio = 0;                      // phase modulation partner, 0 = off
    Curve fmIndex = [](float) { return 0.0f; };
    float noise = 0;  // share of white noise mixed in before the filter
    Filter filter = Filter::None;
    Curve cutoff = [](float) { return 2000.0f; };
    float q = 0.707f;
    uint64_t seed = 1;
};

void render(Buffer& b, double start, double dur, const Voice& v, float gain);

// Envelopes.
float attackDecay(float t, float attack, float tau);  // linear rise, exponential fall
float adsr(float t, float dur, float a, float d, float s, float r);
Curve glide(std::vector<std::pair<float, float>> points);  // piecewise (time, value), eased
float midiHz(float note);

// Topology-preserving state variable filter, usable with a cutoff that moves.
struct Svf {
    float ic1 = 0, ic2 = 0;
    float process(float x, float cutoff, float q, int rate, Filter mode);
};

void normalize(Buffer& b, float peak);
// Brings the sound to a loudness (RMS) unless that would push its peak past maxPeak.
void level(Buffer& b, float rms, float maxPeak);
void fadeEdges(Buffer& b, float inSeconds, float outSeconds);
// Checks length and peak (fails loudly above 0.9 full scale) and writes the WAV.
void save(Output& out, const std::string& path, const Buffer& b, bool music = false);

}  // namespace ag::synth
