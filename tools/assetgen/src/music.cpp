// The menu and game music: 8 bars of a light pop tune at 100 bpm (19.2 s), 22050 Hz mono.
// Everything is written into a circular buffer, so note tails and echoes that run past
// the end come back in at the start and the loop has no seam.
#include <algorithm>
#include <cmath>

#include "output.h"
#include "synth.h"

namespace ag {

using namespace synth;

namespace {

constexpr int kMusicRate = 22050;
constexpr float kBeat = 0.6f;  // 100 bpm
constexpr int kBars = 8;

Curve constant(float v) {
    return [v](float) { return v; };
}

void bass(Buffer& b, float beat, float midi, float beats) {
    float dur = beats * kBeat;
    Voice v;
    v.wave = Wave::Triangle;
    v.freq = constant(midiHz(midi));
    v.filter = Filter::Lowpass;
    v.cutoff = [](float t) { return 300 + 1500 * std::exp(-t / 0.08f); };
    v.amp = [dur](float t) { return adsr(t, dur, 0.005f, 0.15f, 0.6f, 0.06f); };
    render(b, beat * kBeat, dur, v, 0.5f);
    v.wave = Wave::Sine;  // body under the triangle's edge
    v.filter = Filter::None;
    render(b, beat * kBeat, dur, v, 0.35f);
}

void keys(Buffer& b, float beat, float midi, float beats) {
    float dur = beats * kBeat;
    Voice v;
    v.freq = constant(midiHz(midi));
    v.fmRatio = 1;
    v.fmIndex = [](float t) { return 1.3f * std::exp(-t / 0.15f); };
    v.amp = [dur](float t) {
        return attackDecay(t, 0.004f, 0.22f) * std::min(1.0f, (dur - t) / 0.05f);
    };
    render(b, beat * kBeat, dur, v, 0.09f);
}

void lead(Buffer& b, float beat, float midi, float beats) {
    float dur = beats * kBeat + 0.15f;
    float hz = midiHz(midi);
    Voice v;
    v.freq = constant(hz);
    v.amp = [](float t) { return attackDecay(t, 0.002f, 0.28f); };
    render(b, beat * kBeat, dur, v, 0.3f);
    v.freq = constant(hz * 4);
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.03f); };
    render(b, beat * kBeat, 0.1, v, 0.08f);
    Voice pad;  // a soft sustain so longer notes sing a little
    pad.wave = Wave::Triangle;
    pad.freq = constant(hz);
    pad.vibratoHz = 5, pad.vibratoSemis = 0.08f;
    pad.amp = [dur](float t) { return adsr(t, dur, 0.04f, 0.1f, 0.5f, 0.1f); };
    render(b, beat * kBeat, dur, pad, 0.07f);
}

void kick(Buffer& b, float beat) {
    Voice v;
    v.freq = [](float t) { return 48 + 110 * std::exp(-t / 0.03f); };
    v.amp = [](float t) { return attackDecay(t, 0.002f, 0.11f); };
    render(b, beat * kBeat, 0.35, v, 0.55f);
}

void clap(Buffer& b, float beat, uint64_t seed) {
    Voice v;
    v.noise = 1;
    v.filter = Filter::Bandpass;
    v.cutoff = constant(1900);
    v.q = 1.1f;
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.07f); };
    v.seed = seed;
    render(b, beat * kBeat, 0.25, v, 0.45f);
}

void hat(Buffer& b, float beat, float gain, uint64_t seed) {
    Voice v;
    v.noise = 1;
    v.filter = Filter::Highpass;
    v.cutoff = constant(7500);
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.018f); };
    v.seed = seed;
    render(b, beat * kBeat, 0.08, v, gain);
}

struct Note {
    float beat, beats, midi;
};

// Circular feedback echo: a few passes settle it to its looping state.
void echo(Buffer& b, float delaySeconds, float feedback) {
    const std::vector<float> dry = b.s;
    long n = long(b.s.size()), d = long(delaySeconds * b.rate);
    for (int pass = 0; pass < 6; ++pass)
        for (long i = 0; i < n; ++i)
            b.s[size_t(i)] = dry[size_t(i)] + feedback * b.s[size_t((i - d + n) % n)];
}

}  // namespace

void makeMusic(Output& out) {
    const double length = kBars * 4 * kBeat;
    Buffer mix(kMusicRate, length), melody(kMusicRate, length);
    mix.loop = melody.loop = true;

    // C G Am F | C G F G
    const float roots[kBars] = {48, 43, 45, 41, 48, 43, 41, 43};
    const std::vector<float> chords[kBars] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64},
                                              {57, 60, 65}, {60, 64, 67}, {59, 62, 67},
                                              {57, 60, 65}, {59, 62, 67}};
    const std::vector<Note> tune[kBars] = {
        {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1, 79}, {3, 1, 76}},
        {{0, 1, 74}, {1, 0.5f, 71}, {1.5f, 0.5f, 74}, {2, 1.5f, 79}},
        {{0, 0.5f, 72}, {0.5f, 0.5f, 76}, {1, 1, 81}, {2, 0.5f, 79}, {2.5f, 0.5f, 76}, {3, 1, 72}},
        {{0, 1, 69}, {1, 0.5f, 72}, {1.5f, 0.5f, 77}, {2, 1, 76}, {3, 1, 74}},
        {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 84}, {2, 0.5f, 83}, {2.5f, 0.5f, 79}, {3, 1, 76}},
        {{0, 0.5f, 74}, {0.5f, 0.5f, 76}, {1, 0.5f, 74}, {1.5f, 0.5f, 71}, {2, 1, 67}, {3, 1, 71}},
        {{0, 0.5f, 69}, {0.5f, 0.5f, 72}, {1, 1, 77}, {2, 1, 81}, {3, 0.5f, 79}, {3.5f, 0.5f, 77}},
        {{0, 1, 76}, {1, 0.5f, 74}, {1.5f, 0.5f, 72}, {2, 2, 74}},
    };
    uint64_t seed = 1000;
    for (int bar = 0; bar < kBars; ++bar) {
        float b0 = bar * 4.0f;
        float r = roots[bar];
        bass(mix, b0, r, 1);
        bass(mix, b0 + 1.5f, r, 0.5f);
        bass(mix, b0 + 2, r + 7, 1);
        bass(mix, b0 + 3, r + 12, 0.5f);
        bass(mix, b0 + 3.5f, r + 7, 0.5f);
        for (float off : {0.5f, 1.5f, 2.5f, 3.5f})
            for (float n : chords[bar])
                keys(mix, b0 + off, n, 0.4f);
        for (const Note& n : tune[bar])
            lead(melody, b0 + n.beat, n.midi, n.beats);
        kick(mix, b0);
        kick(mix, b0 + 2);
        if (bar % 2 == 1) kick(mix, b0 + 3.5f);
        clap(mix, b0 + 1, seed++);
        clap(mix, b0 + 3, seed++);
        for (int e = 0; e < 8; ++e)
            hat(mix, b0 + e * 0.5f, e % 2 ? 0.12f : 0.06f, seed++);
    }
    echo(melody, kBeat * 0.75f, 0.28f);
    for (size_t i = 0; i < mix.s.size(); ++i)
        mix.s[i] += melody.s[i];
    normalize(mix, 0.7f);
    save(out, "sounds/music.wav", mix, true);
}

}  // namespace ag
