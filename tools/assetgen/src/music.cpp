// The music: a calm menu track (80 bpm, 24 bars, 72 s at 11025 Hz) and a livelier level
// track (112 bpm, 32 bars, 68.6 s at 16000 Hz), both mono. Everything is written into a
// circular buffer, so note tails and echoes that run past the end come back in at the
// start and the loop has no seam; each ends on the chord that leads back to its first.
#include <algorithm>
#include <cmath>
#include <vector>

#include "rng.h"

#include "output.h"
#include "synth.h"

namespace ag {

using namespace synth;

namespace {

float beatLength = 0.6f;  // seconds per beat of the track being made

Curve constant(float v) {
    return [v](float) { return v; };
}

void bass(Buffer& b, float beat, float midi, float beats) {
    float dur = beats * beatLength;
    Voice v;
    v.wave = Wave::Triangle;
    v.freq = constant(midiHz(midi));
    v.filter = Filter::Lowpass;
    v.cutoff = [](float t) { return 300 + 1500 * std::exp(-t / 0.08f); };
    v.amp = [dur](float t) { return adsr(t, dur, 0.005f, 0.15f, 0.6f, 0.06f); };
    render(b, beat * beatLength, dur, v, 0.5f);
    v.wave = Wave::Sine;  // body under the triangle's edge
    v.filter = Filter::None;
    render(b, beat * beatLength, dur, v, 0.35f);
}

void keys(Buffer& b, float beat, float midi, float beats) {
    float dur = beats * beatLength;
    Voice v;
    v.freq = constant(midiHz(midi));
    v.fmRatio = 1;
    v.fmIndex = [](float t) { return 1.3f * std::exp(-t / 0.15f); };
    v.amp = [dur](float t) {
        return attackDecay(t, 0.004f, 0.22f) * std::min(1.0f, (dur - t) / 0.05f);
    };
    render(b, beat * beatLength, dur, v, 0.09f);
}

void lead(Buffer& b, float beat, float midi, float beats) {
    float dur = beats * beatLength + 0.15f;
    float hz = midiHz(midi);
    Voice v;
    v.freq = constant(hz);
    v.amp = [](float t) { return attackDecay(t, 0.002f, 0.28f); };
    render(b, beat * beatLength, dur, v, 0.3f);
    v.freq = constant(hz * 4);
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.03f); };
    render(b, beat * beatLength, 0.1, v, 0.08f);
    Voice pad;  // a soft sustain so longer notes sing a little
    pad.wave = Wave::Triangle;
    pad.freq = constant(hz);
    pad.vibratoHz = 5, pad.vibratoSemis = 0.08f;
    pad.amp = [dur](float t) { return adsr(t, dur, 0.04f, 0.1f, 0.5f, 0.1f); };
    render(b, beat * beatLength, dur, pad, 0.07f);
}

void kick(Buffer& b, float beat) {
    Voice v;
    v.freq = [](float t) { return 48 + 110 * std::exp(-t / 0.03f); };
    v.amp = [](float t) { return attackDecay(t, 0.002f, 0.11f); };
    render(b, beat * beatLength, 0.35, v, 0.55f);
}

void clap(Buffer& b, float beat, uint64_t seed) {
    Voice v;
    v.noise = 1;
    v.filter = Filter::Bandpass;
    v.cutoff = constant(1900);
    v.q = 1.1f;
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.07f); };
    v.seed = seed;
    render(b, beat * beatLength, 0.25, v, 0.45f);
}

void hat(Buffer& b, float beat, float gain, uint64_t seed) {
    Voice v;
    v.noise = 1;
    v.filter = Filter::Highpass;
    v.cutoff = constant(5200);
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.018f); };
    v.seed = seed;
    render(b, beat * beatLength, 0.08, v, gain);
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

// A held chord that swells and fades within its bar (the menu's bed).
void pad(Buffer& b, float beat, const std::vector<float>& chord, float beats) {
    float dur = beats * beatLength;
    for (float n : chord) {
        Voice v;
        v.wave = Wave::Triangle;
        v.freq = constant(midiHz(n));
        v.vibratoHz = 4.5f, v.vibratoSemis = 0.05f;
        v.filter = Filter::Lowpass;
        v.cutoff = constant(1400);
        v.amp = [dur](float t) { return adsr(t, dur, 0.6f, 0.4f, 0.7f, 0.8f); };
        render(b, beat * beatLength, dur + 0.8f, v, 0.06f);
    }
}

// A soft bell for arpeggios.
void bell(Buffer& b, float beat, float midi, float gain) {
    Voice v;
    v.freq = constant(midiHz(midi));
    v.fmRatio = 3.5f;
    v.fmIndex = [](float t) { return 0.9f * std::exp(-t / 0.3f); };
    v.amp = [](float t) { return attackDecay(t, 0.003f, 0.45f); };
    render(b, beat * beatLength, 1.6f, v, gain);
}

// A phrase over one bar: chord tones (an octave up) in one of a few rhythms, chosen by
// the section's seed so that a section played again sings the same tune.
std::vector<Note> phrase(Rng& rng, const std::vector<float>& chord, bool ending) {
    static const std::vector<std::vector<std::pair<float, float>>> rhythms = {
        {{0, 1}, {1, 0.5f}, {1.5f, 0.5f}, {2, 1}, {3, 1}},
        {{0, 1.5f}, {1.5f, 0.5f}, {2, 2}},
        {{0, 0.5f}, {0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 0.5f}, {3, 1}},
        {{0, 1}, {1, 1}, {2, 1.5f}, {3.5f, 0.5f}},
    };
    std::vector<float> tones;
    for (float n : chord)
        tones.push_back(n + 12);
    tones.push_back(chord[0] + 24);
    const auto& r = ending ? rhythms[1] : rhythms[rng.next() % rhythms.size()];
    std::vector<Note> out;
    int at = int(rng.next() % tones.size());
    for (auto [beat, beats] : r) {
        // Mostly steps to a neighbouring chord tone, now and then a passing note.
        at = std::clamp(at + int(rng.next() % 3) - 1, 0, int(tones.size()) - 1);
        float m = tones[size_t(at)];
        if (beats <= 0.5f && rng.uniform() < 0.3f) m += 2;
        out.push_back({beat, beats, m});
    }
    if (ending) out.back().midi = chord[0] + 12;
    return out;
}

struct Section {
    uint64_t seed;
    std::vector<int> chords;  // indices into the track's chord list, one per bar
};

int barsOf(const std::vector<Section>& form) {
    int bars = 0;
    for (const Section& s : form)
        bars += int(s.chords.size());
    return bars;
}

void makeMenu(Output& out) {
    beatLength = 0.75f;  // 80 bpm
    const std::vector<std::vector<float>> chords = {
        {53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55},  // F Dm Bb C
        {45, 48, 52}, {46, 50, 53}, {41, 45, 48}, {48, 52, 55},  // Am Bb F C
    };
    const std::vector<Section> form = {
        {11, {0, 1, 2, 3, 0, 1, 2, 3}},
        {23, {4, 5, 6, 3, 4, 5, 2, 3}},
        {11, {0, 1, 2, 3, 0, 5, 6, 3}},
    };
    const double length = barsOf(form) * 4 * beatLength;
    Buffer mix(11025, length), melody(11025, length);
    mix.loop = melody.loop = true;
    int bar = 0;
    for (const Section& s : form) {
        Rng rng(s.seed);
        for (size_t k = 0; k < s.chords.size(); ++k, ++bar) {
            const std::vector<float>& c = chords[size_t(s.chords[k])];
            float b0 = float(bar) * 4.0f;
            pad(mix, b0, c, 4);
            Voice low;
            low.freq = constant(midiHz(c[0] - 12));
            float dur = 2 * beatLength;
            low.amp = [dur](float t) { return adsr(t, dur, 0.02f, 0.3f, 0.6f, 0.3f); };
            render(mix, b0 * beatLength, dur + 0.3f, low, 0.32f);
            low.freq = constant(midiHz(c[2] - 12));
            render(mix, (b0 + 2) * beatLength, dur + 0.3f, low, 0.26f);
            const float arp[] = {c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12};
            for (int e = 0; e < 8; ++e)
                bell(mix, b0 + float(e) * 0.5f, arp[e % 4], e % 2 ? 0.05f : 0.07f);
            // The tune rests every fourth bar and through the first four: the track
            // opens (and comes round again) on its bed alone.
            if (k % 4 != 3 && bar >= 4)
                for (const Note& n : phrase(rng, c, k % 4 == 2))
                    lead(melody, b0 + n.beat, n.midi, n.beats);
        }
    }
    echo(melody, beatLength * 0.75f, 0.35f);
    for (size_t i = 0; i < mix.s.size(); ++i)
        mix.s[i] += 0.8f * melody.s[i];
    normalize(mix, 0.7f);
    save(out, "sounds/music.wav", mix, true);
}

void makeLevel(Output& out) {
    beatLength = 60.0f / 112;
    const std::vector<std::vector<float>> chords = {
        {60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65},  // C G/B Am F
        {62, 65, 69}, {59, 62, 67}, {64, 67, 71}, {57, 60, 64},  // Dm G Em Am
    };
    const float roots[] = {48, 43, 45, 41, 50, 43, 40, 45};
    const std::vector<Section> form = {
        {101, {0, 1, 2, 3, 0, 1, 3, 1}},
        {202, {4, 1, 0, 2, 4, 6, 3, 1}},
        {101, {0, 1, 2, 3, 0, 1, 3, 1}},
        {303, {3, 1, 6, 7, 4, 5, 3, 1}},
    };
    const double length = barsOf(form) * 4 * beatLength;
    Buffer mix(16000, length), melody(16000, length);
    mix.loop = melody.loop = true;
    uint64_t seed = 1000;
    int bar = 0;
    for (size_t part = 0; part < form.size(); ++part) {
        const Section& s = form[part];
        Rng rng(s.seed);
        for (size_t k = 0; k < s.chords.size(); ++k, ++bar) {
            size_t ci = size_t(s.chords[k]);
            const std::vector<float>& c = chords[ci];
            float b0 = float(bar) * 4.0f;
            float r = roots[ci];
            bass(mix, b0, r, 1);
            bass(mix, b0 + 1.5f, r, 0.5f);
            bass(mix, b0 + 2, r + 7, 1);
            bass(mix, b0 + 3, r + 12, 0.5f);
            bass(mix, b0 + 3.5f, r + 7, 0.5f);
            for (float off : {0.5f, 1.5f, 2.5f, 3.5f})
                for (float n : c)
                    keys(mix, b0 + off, n, 0.4f);
            for (const Note& n : phrase(rng, c, k % 4 == 3))
                lead(melody, b0 + n.beat, n.midi, n.beats);
            // The second section drops the kick for a lighter middle.
            if (part != 1) {
                kick(mix, b0);
                kick(mix, b0 + 2);
                if (bar % 2 == 1) kick(mix, b0 + 3.5f);
            }
            clap(mix, b0 + 1, seed++);
            clap(mix, b0 + 3, seed++);
            for (int e = 0; e < 8; ++e)
                hat(mix, b0 + float(e) * 0.5f, e % 2 ? 0.12f : 0.06f, seed++);
        }
    }
    echo(melody, beatLength * 0.75f, 0.28f);
    for (size_t i = 0; i < mix.s.size(); ++i)
        mix.s[i] += melody.s[i];
    normalize(mix, 0.7f);
    save(out, "sounds/music_level.wav", mix, true);
}

}  // namespace

void makeMusic(Output& out) {
    makeMenu(out);
    makeLevel(out);
}

}  // namespace ag
