// Sound effects: interface clicks, results, bonuses, the combo series and the animals.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "output.h"
#include "synth.h"

namespace ag {

using namespace synth;

namespace {

// Adapts a fixed number to the Curve interface. The value is captured by copy, so the curve
// outlives the expression it was built from.
Curve k(float v) {
    return [v](float) { return v; };
}

// Last step for the sounds that are levelled by peak. Since normalize() rescales the whole mix,
// the gains given to render() only set the balance between layers. The fades must come second:
// normalize() subtracts the mean, which would lift edges already faded to zero and bring back a
// click.
void finish(Output& out, const std::string& path, Buffer& b, float peak = 0.8f) {
    normalize(b, peak);
    fadeEdges(b, 0.002f, 0.012f);
    save(out, "sounds/" + path, b);
}

// Struck bar: a fundamental and a quickly fading fourth partial, like a marimba.
void marimba(Buffer& b, double t0, float hz, float dur, float gain) {
    // One Voice serves both layers because render() has finished reading it when it returns. The
    // overtone's decay is fixed at 0.025 s while the body's scales with dur (0.108 s for 0.36), so
    // the overtone is heard only as the knock of the mallet.
    Voice v;
    v.freq = k(hz);
    v.amp = [dur](float t) { return attackDecay(t, 0.002f, dur * 0.3f); };
    render(b, t0, dur, v, gain);
    v.freq = k(hz * 4);
    v.amp = [](float t) { return attackDecay(t, 0.001f, 0.025f); };
    render(b, t0, dur, v, gain * 0.35f);
}

// FM bell: bright at the strike, mellowing as it rings.
void bell(Buffer& b, double t0, float hz, float dur, float gain, float bright = 1.6f) {
    // The modulator runs at twice the pitch, which adds odd harmonics. Its depth shrinks by a
    // factor of e every 0.12 s, from 1.6 to about 0.59 after the first 0.12 s, so the harmonics
    // die before the note does.
    Voice v;
    v.freq = k(hz);
    v.fmRatio = 2;
    v.fmIndex = [bright](float t) { return bright * std::exp(-t / 0.12f); };
    v.amp = [dur](float t) { return attackDecay(t, 0.003f, dur * 0.32f); };
    render(b, t0, dur, v, gain);
}

// A short burst of filtered noise.
void hiss(Buffer& b, double t0, float dur, Filter f, Curve cutoff, float q, Curve amp, float gain,
          uint64_t seed) {
    // A noise share of 1 removes the oscillator entirely, so the default pitch has no effect. The
    // seed alone fixes the noise pattern, so layers that should not sound identical need different
    // seeds.
    Voice v;
    v.noise = 1;
    v.filter = f;
    v.cutoff = std::move(cutoff);
    v.q = q;
    v.amp = std::move(amp);
    v.seed = seed;
    render(b, t0, dur, v, gain);
}

// Each block mixes one file in its own buffer, whose length caps the sound: anything rendered past
// the end is dropped.
void interfaceSounds(Output& out) {
    {
        Buffer b(kRate, 0.07);
        Voice v;
        // The pitch falls within 20 ms and then holds at 1000 Hz, so the ear takes it as a tap and
        // not as a note.
        v.freq = glide({{0, 1700}, {0.02f, 1000}});
        v.amp = [](float t) { return attackDecay(t, 0.001f, 0.012f); };
        render(b, 0, 0.07, v, 0.8f);
        hiss(
            b, 0, 0.01, Filter::Highpass, k(3000), 0.7f,
            [](float t) { return attackDecay(t, 0.0005f, 0.002f); }, 0.3f, 11);
        finish(out, "Click.wav", b, 0.5f);
    }
    {
        Buffer b(kRate, 0.17);
        Voice v;
        v.wave = Wave::Triangle;
        // Falls one octave every 0.14 s, from 880 to 440 Hz, and reaches about 398 Hz when the
        // envelope closes at 0.16 s.
        v.freq = [](float t) { return 880.0f * std::pow(0.5f, t / 0.14f); };
        v.amp = [](float t) { return adsr(t, 0.16f, 0.004f, 0.05f, 0.7f, 0.08f); };
        render(b, 0, 0.17, v, 0.8f);
        finish(out, "snd_off.wav", b, 0.55f);
    }
    {
        Buffer b(kRate, 0.3);
        // Tick, then a lower tock: a wood block struck twice.
        const float pitch[2] = {2300, 1650};
        for (int i = 0; i < 2; ++i) {
            // The second strike starts at 0.15 s and its longest layer lasts 0.12 s, so it ends at
            // 0.27 s, inside the 0.3 s buffer.
            double t0 = i * 0.15;
            Voice v;
            v.freq = k(pitch[i]);
            v.amp = [](float t) { return attackDecay(t, 0.0008f, 0.012f); };
            render(b, t0, 0.12, v, 0.8f);
            // A ratio of 2.7 is not a whole number, so the overtone does not fuse with the
            // fundamental, and the strike sounds like wood and not like a string.
            v.freq = k(pitch[i] * 2.7f);
            v.amp = [](float t) { return attackDecay(t, 0.0005f, 0.005f); };
            render(b, t0, 0.05, v, 0.3f);
            hiss(
                b, t0, 0.02, Filter::Bandpass, k(pitch[i] * 1.5f), 2,
                [](float t) { return attackDecay(t, 0.0005f, 0.003f); }, 0.5f, 20 + i);
        }
        finish(out, "snd_tik.wav", b, 0.6f);
    }
}

// Both buffers last 0.98 s because save() rejects an effect of one second or more. Longer notes or
// later starts would be cut at the buffer's end.
void resultSounds(Output& out) {
    {
        Buffer b(kRate, 0.98);
        const float notes[] = {72, 76, 79, 84};  // C E G C
        // The arpeggio steps every 85 ms, so its last note enters at 0.255 s, ahead of the chord
        // at 0.36 s. Its notes last 0.4 s and ring on under that chord.
        for (int i = 0; i < 4; ++i)
            bell(b, i * 0.085, midiHz(notes[i]), 0.4f, 0.5f);
        // The same C E G an octave up. Starting at 0.36 s and lasting 0.62 s, it fills the buffer
        // exactly to 0.98 s.
        for (float n : {84.0f, 88.0f, 91.0f})
            bell(b, 0.36, midiHz(n), 0.62f, 0.32f, 1.2f);
        // A faint sparkle climbing in whole tones (96, 98, 100, 102) over the chord's strike.
        for (int i = 0; i < 4; ++i)
            marimba(b, 0.36 + i * 0.05, midiHz(96 + i * 2), 0.2f, 0.08f);
        finish(out, "win.wav", b);
    }
    {
        Buffer b(kRate, 0.98);
        // Four falling semitones, the last one held and wobbling: a cartoon "oh no".
        const float notes[] = {67, 66, 65, 64};
        // Notes start 0.19 s apart and last 0.18 s, leaving a 10 ms gap between them. The last
        // starts at 0.57 s and ends at 0.97 s, just inside the buffer.
        for (int i = 0; i < 4; ++i) {
            bool last = i == 3;
            float dur = last ? 0.4f : 0.18f;
            Voice v;
            v.wave = Wave::Saw;
            // Played an octave below the listed notes: 67 becomes 55, about 196 Hz.
            v.freq = k(midiHz(notes[i] - 12));
            if (last) v.vibratoHz = 5.5f, v.vibratoSemis = 0.35f;
            v.filter = Filter::Lowpass;
            v.q = 2.2f;
            // Half a sine arc opens the filter from 400 to 1700 Hz and closes it again over each
            // note, giving a muted-trumpet "wah".
            v.cutoff = [dur](float t) {
                return 400 + 1300 * std::sin(3.14159f * std::min(1.0f, t / dur));
            };
            v.amp = [dur](float t) { return adsr(t, dur, 0.02f, 0.05f, 0.8f, 0.07f); };
            render(b, i * 0.19, dur, v, 0.6f);
        }
        finish(out, "lose.wav", b);
    }
}

void bonusSounds(Output& out) {
    {
        Buffer b(kRate, 0.8);
        // The fixed seed makes the random tune the same on every run. Adding, removing or
        // reordering draws from this generator changes all the notes after that point.
        Rng rng(42);
        // Two octaves of C pentatonic without semitone steps, so randomly chosen notes can overlap
        // without a harsh clash.
        const float scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
        // The latest bell can start just before 0.54 s, and its 0.3 s would then pass the 0.8 s
        // buffer. Buffer::add() drops the excess and finish() fades the cut edge.
        for (int i = 0; i < 11; ++i) {
            float n = scale[rng.next() % 8];
            bell(b, 0.02 + i * 0.05 + rng.range(0, 0.02f), midiHz(n), 0.3f, 0.25f, 0.9f);
        }
        // The 0.5 inside the envelope multiplies the gain, so this shimmer enters the mix at 0.06.
        hiss(
            b, 0, 0.7, Filter::Highpass, k(7000), 0.7f,
            [](float t) { return 0.5f * attackDecay(t, 0.05f, 0.2f); }, 0.12f, 43);
        finish(out, "bs_find.wav", b);
    }
    {
        Buffer b(kRate, 0.9);
        Voice thump;
        // The pitch drops from 205 Hz towards 45 Hz and is near 104 Hz after 0.05 s. The fast fall
        // gives the punch and the low end the weight.
        thump.freq = [](float t) { return 45 + 160 * std::exp(-t / 0.05f); };
        thump.amp = [](float t) { return attackDecay(t, 0.002f, 0.16f); };
        render(b, 0, 0.9, thump, 0.9f);
        // The cutoff closes from 5250 Hz towards 250 Hz faster than the loudness fades, so the
        // blast starts as a crack and ends as a rumble.
        hiss(
            b, 0, 0.9, Filter::Lowpass, [](float t) { return 250 + 5000 * std::exp(-t / 0.08f); },
            0.8f, [](float t) { return attackDecay(t, 0.003f, 0.22f); }, 0.8f, 7);
        // A little pop on top keeps it cartoonish rather than violent.
        Voice pop;
        pop.freq = glide({{0, 600}, {0.05f, 1200}});
        pop.amp = [](float t) { return attackDecay(t, 0.001f, 0.03f); };
        render(b, 0, 0.1, pop, 0.35f);
        finish(out, "bs_bomb.wav", b, 0.85f);
    }
    {
        Buffer b(kRate, 0.95);
        // The cutoff grows exponentially, 14-fold in 0.5 s (300 to 4200 Hz), so the sweep seems to
        // rise evenly. The sine arc brings the loudness back to nothing as the burst ends.
        hiss(
            b, 0, 0.55, Filter::Bandpass, [](float t) { return 300 * std::pow(14.0f, t / 0.5f); },
            3, [](float t) { return std::sin(3.14159f * std::min(1.0f, t / 0.55f)); }, 0.8f, 9);
        Voice rise;
        rise.wave = Wave::Triangle;
        // Two octaves in 0.45 s, from 300 to 1200 Hz. The first bell strikes at the moment this
        // tone ends, so moving one means moving the other.
        rise.freq = [](float t) { return 300 * std::pow(4.0f, t / 0.45f); };
        rise.amp = [](float t) { return 0.5f * std::sin(3.14159f * std::min(1.0f, t / 0.45f)); };
        render(b, 0, 0.45, rise, 0.3f);
        // Both bells end at 0.95 s, the buffer's length: 0.45 + 0.5 and 0.53 + 0.42. The second is
        // a fifth higher.
        bell(b, 0.45, midiHz(88), 0.5f, 0.45f);
        bell(b, 0.53, midiHz(95), 0.42f, 0.4f);
        finish(out, "bs_time.wav", b);
    }
    {
        Buffer b(kRate, 0.62);
        Voice v;
        v.noise = 1;
        v.filter = Filter::Bandpass;
        v.q = 2.5f;
        v.cutoff = [](float t) {
            return 700 + 2600 * std::sin(3.14159f * std::min(1.0f, t / 0.55f));
        };
        // The voice is rendered for 0.6 s but this arc ends at 0.58 s. Without the clamp the sine
        // would turn negative there and the noise would swell again.
        v.amp = [](float t) { return std::sin(3.14159f * std::min(1.0f, t / 0.58f)); };
        v.tremoloHz = 22, v.tremoloDepth = 0.6f;  // cards riffling
        v.seed = 5;
        render(b, 0, 0.6, v, 0.9f);
        finish(out, "bs_refresh.wav", b, 0.75f);
    }
}

// Writes one file per combo step, numbered from 1. Each is normalized to the same peak, so the
// series grows in pitch and not in level.
void comboSounds(Output& out) {
    const float major[] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88};  // C5 up the major scale
    for (int i = 0; i < 10; ++i) {
        Buffer b(kRate, 0.36);
        float hz = midiHz(major[i]);
        marimba(b, 0, hz, 0.36f, 0.7f);
        // The quiet bell an octave above adds a ring to the dry strike and is shorter than it, so
        // the marimba still carries the note.
        bell(b, 0, hz * 2, 0.25f, 0.12f, 0.6f);
        char name[32];
        std::snprintf(name, sizeof name, "ochko_%d.wav", i + 1);
        finish(out, name, b, 0.7f);
    }
}

// --- animal calls -------------------------------------------------------------

// A voiced syllable: a buzzy source through a resonant filter whose cutoff moves, which
// is what makes it sound like a mouth.
Voice vocal(Wave w, Curve freq, Curve cutoff, float q, Curve amp, float noise = 0) {
    // Returned by value so that callers can add vibrato or tremolo before rendering. The seed
    // stays at its default, so repeated syllables share the same noise pattern.
    Voice v;
    v.wave = w;
    v.freq = std::move(freq);
    v.filter = Filter::Lowpass;
    v.cutoff = std::move(cutoff);
    v.q = q;
    v.amp = std::move(amp);
    v.noise = noise;
    return v;
}

// Attack, hold and release only: with the sustain at 1, the 0.01 s decay has nowhere to fall. Pass
// the same dur to render(), since the release is counted back from it and a shorter render would
// cut it off.
Curve env(float dur, float a, float r) {
    return [=](float t) { return adsr(t, dur, a, 0.01f, 1, r); };
}

// Two barks with 90 ms of silence between them. The filter peaks at 40 ms, just after the pitch
// does at 30 ms, like a jaw snapping open and shut.
void dog(Buffer& b) {
    for (int i = 0; i < 2; ++i) {
        float d = 0.17f;
        render(
            b, i * 0.26, d,
            vocal(Wave::Saw, glide({{0, 380}, {0.03f, 560}, {d, 300}}),
                  glide({{0, 900}, {0.04f, 2200}, {d, 700}}), 2.5f, env(d, 0.008f, 0.08f), 0.25f),
            0.8f);
    }
}

// The filter opens by 0.18 s, before the pitch tops out at 0.25 s, and then closes slowly, which
// shapes the "mee-ow".
void cat(Buffer& b) {
    float d = 0.7f;
    Voice v =
        vocal(Wave::Saw, glide({{0, 560}, {0.25f, 820}, {d, 500}}),
              glide({{0, 700}, {0.18f, 2600}, {0.45f, 1800}, {d, 900}}), 3.5f, env(d, 0.06f, 0.2f));
    v.vibratoHz = 6, v.vibratoSemis = 0.25f;
    render(b, 0, d, v, 0.8f);
}

// The first two squeaks are short and the third longer. Each starts 200 Hz above the one before,
// yet all of them fall to 3000 Hz.
void mouse(Buffer& b) {
    for (int i = 0; i < 3; ++i) {
        Voice v;
        float d = i == 2 ? 0.14f : 0.08f;
        v.freq = glide({{0, 2600.0f + i * 200}, {d * 0.4f, 3500.0f + i * 200}, {d, 3000}});
        v.amp = env(d, 0.006f, 0.03f);
        render(b, i * 0.13, d, v, 0.6f);
    }
}

void rabbit(Buffer& b) {
    Voice v;
    v.wave = Wave::Triangle;
    // Rises from 220 Hz towards 920 Hz, quickly at first. The wide 16 Hz vibrato, about 7% either
    // way, makes it quiver.
    v.freq = [](float t) { return 220 + 700 * (1 - std::exp(-t / 0.09f)); };
    v.vibratoHz = 16, v.vibratoSemis = 1.2f;
    v.amp = [](float t) { return attackDecay(t, 0.005f, 0.14f); };
    render(b, 0, 0.5, v, 0.8f);
}

void fox(Buffer& b) {
    for (int i = 0; i < 3; ++i) {
        // Each yap is 120 Hz higher than the last: 900, 1020, 1140. The other pitch points are
        // multiples of base, so the contour keeps its shape.
        float d = 0.09f, base = 900.0f + i * 120;
        render(b, i * 0.14, d,
               vocal(Wave::Saw, glide({{0, base}, {0.03f, base * 1.5f}, {d, base * 1.1f}}), k(3200),
                     1.5f, env(d, 0.005f, 0.04f)),
               0.7f);
    }
}

// A short growl, then a longer and lower one. The 24 Hz tremolo dips the level to 0.65 of full,
// which is heard as roughness and not as separate pulses.
void bear(Buffer& b) {
    const float f[2] = {150, 125};
    for (int i = 0; i < 2; ++i) {
        float d = i ? 0.38f : 0.24f;
        Voice v = vocal(Wave::Saw, glide({{0, f[i] * 0.95f}, {0.06f, f[i]}, {d, f[i] * 0.92f}}),
                        glide({{0, 300}, {0.08f, 900}, {d, 400}}), 1.2f, env(d, 0.03f, 0.1f));
        v.tremoloHz = 24, v.tremoloDepth = 0.35f;
        render(b, i * 0.3, d, v, 0.9f);
    }
}

// Two soft calls, the second a fourth higher. The modulation fades within each call, so it begins
// slightly nasal and ends almost as a pure tone.
void panda(Buffer& b) {
    const float f[2] = {196, 262};
    for (int i = 0; i < 2; ++i) {
        float d = 0.2f;
        Voice v;
        v.freq = glide({{0, f[i] * 0.85f}, {0.06f, f[i]}, {d, f[i] * 1.04f}});
        v.fmRatio = 1;
        v.fmIndex = [](float t) { return 0.9f * std::exp(-t / 0.08f); };
        v.amp = env(d, 0.015f, 0.08f);
        render(b, i * 0.22, d, v, 0.8f);
    }
}

void whale(Buffer& b) {
    float d = 0.92f;
    Voice v;
    v.freq = glide({{0, 300}, {0.45f, 520}, {d, 360}});
    // Modulating at half the pitch adds partials between and below the harmonics, which gives the
    // call its hollow depth.
    v.fmRatio = 0.5f;
    v.fmIndex = k(0.6f);
    v.vibratoHz = 4, v.vibratoSemis = 0.2f;
    v.amp = env(d, 0.18f, 0.3f);
    render(b, 0, d, v, 0.8f);
}

// Pitch and filter rise and fall together, while noise and a 34 Hz tremolo add the rasp.
void tiger(Buffer& b) {
    float d = 0.55f;
    Voice v = vocal(Wave::Saw, glide({{0, 160}, {0.2f, 270}, {d, 140}}),
                    glide({{0, 700}, {0.18f, 2400}, {d, 600}}), 1.6f, env(d, 0.03f, 0.18f), 0.3f);
    v.tremoloHz = 34, v.tremoloDepth = 0.45f;
    render(b, 0, d, v, 0.9f);
}

// Built like the tiger's roar but lower, longer and with a slower, deeper tremolo, so it seems to
// come from a larger animal.
void lion(Buffer& b) {
    float d = 0.85f;
    Voice v = vocal(Wave::Saw, glide({{0, 105}, {0.3f, 175}, {d, 85}}),
                    glide({{0, 500}, {0.28f, 1900}, {d, 400}}), 1.8f, env(d, 0.06f, 0.3f), 0.35f);
    v.tremoloHz = 27, v.tremoloDepth = 0.5f;
    render(b, 0, d, v, 0.9f);
}

// A bee flying past: a buzz that swoops up and back down.
void bee(Buffer& b) {
    float d = 0.65f;
    Voice v;
    v.wave = Wave::Saw;
    v.freq = glide({{0, 190}, {0.3f, 270}, {d, 205}});
    v.vibratoHz = 7, v.vibratoSemis = 0.6f;
    v.tremoloHz = 31, v.tremoloDepth = 0.3f;
    v.filter = Filter::Bandpass;
    v.cutoff = glide({{0, 900}, {0.3f, 1700}, {d, 1000}});
    v.q = 1.8f;
    v.amp = env(d, 0.08f, 0.2f);
    render(b, 0, d, v, 1.0f);
}

void pig(Buffer& b) {
    for (int i = 0; i < 2; ++i) {
        float d = 0.17f;
        Voice v;
        v.wave = Wave::Square;
        v.freq = glide({{0, 230}, {0.05f, 310}, {d, 210}});
        v.filter = Filter::Bandpass;
        v.cutoff = glide({{0, 800}, {0.06f, 1300}, {d, 900}});
        v.q = 4;
        v.noise = 0.15f;
        v.amp = env(d, 0.01f, 0.06f);
        // Each grunt has its own seed, so the breath noise differs between the two.
        v.seed = 30 + i;
        render(b, i * 0.24, d, v, 1.0f);
    }
}

void frog(Buffer& b) {
    const float f[2] = {150, 200};
    for (int i = 0; i < 2; ++i) {
        float d = i ? 0.2f : 0.14f;
        Voice v;
        v.wave = Wave::Square;
        v.freq = glide({{0, f[i]}, {d, f[i] * 1.15f}});
        v.filter = Filter::Bandpass;
        v.cutoff = k(i ? 900.0f : 700.0f);
        v.q = 3;
        // At depth 0.9 the level drops to a tenth 38 times a second, so the 0.14 s croak holds
        // about five pulses and the 0.2 s one seven or eight.
        v.tremoloHz = 38, v.tremoloDepth = 0.9f;  // the croak's rattle
        v.amp = env(d, 0.01f, 0.05f);
        render(b, i * 0.2, d, v, 1.0f);
    }
}

void ladybug(Buffer& b) {
    float d = 0.5f;
    Voice v;
    v.wave = Wave::Triangle;
    v.freq = glide({{0, 420}, {d, 760}});
    v.tremoloHz = 48, v.tremoloDepth = 0.7f;  // wings
    v.vibratoHz = 9, v.vibratoSemis = 0.5f;
    v.amp = env(d, 0.05f, 0.15f);
    render(b, 0, d, v, 0.8f);
}

// Two quick clucks and a drawn-out one with a brighter filter. The starts are uneven, and each
// leaves room for the call before it to finish.
void chicken(Buffer& b) {
    const double at[3] = {0, 0.12, 0.26};
    for (int i = 0; i < 3; ++i) {
        bool last = i == 2;
        float d = last ? 0.3f : 0.07f;
        Curve f = last ? glide({{0, 480}, {0.08f, 820}, {d, 600}}) : glide({{0, 420}, {d, 500}});
        render(b, at[i], d,
               vocal(Wave::Saw, f, k(last ? 2200.0f : 1400.0f), 3,
                     env(d, 0.006f, last ? 0.1f : 0.03f), 0.1f),
               0.8f);
    }
}

void penguin(Buffer& b) {
    for (int i = 0; i < 2; ++i) {
        float d = i ? 0.3f : 0.18f;
        // The pitch peak sits at 30% of the length, 54 ms in the short call and 90 ms in the long
        // one, so both keep the same contour.
        Voice v = vocal(Wave::Saw, glide({{0, 560}, {d * 0.3f, 700}, {d, 520}}), k(1700), 2.5f,
                        env(d, 0.01f, 0.08f), 0.15f);
        v.vibratoHz = 13, v.vibratoSemis = 0.8f;
        render(b, i * 0.23, d, v, 0.8f);
    }
}

void owl(Buffer& b) {
    const float f[2] = {392, 349};
    const double at[2] = {0, 0.36};
    for (int i = 0; i < 2; ++i) {
        float d = i ? 0.5f : 0.26f;
        Voice v;
        v.freq = glide({{0, f[i] * 0.97f}, {0.05f, f[i]}, {d, f[i] * 0.96f}});
        v.amp = env(d, 0.05f, 0.12f);
        v.vibratoHz = 5, v.vibratoSemis = 0.1f;
        render(b, at[i], d, v, 0.8f);
        // Breath around twice the hoot's pitch. It uses the same start, length and envelope as the
        // tone, so the two are heard as one sound.
        hiss(b, at[i], d, Filter::Bandpass, k(f[i] * 2), 2, env(d, 0.05f, 0.12f), 0.15f, 50 + i);
    }
}

void turtle(Buffer& b) {
    const float lo[2] = {140, 190};
    for (int i = 0; i < 2; ++i) {
        float d = i ? 0.3f : 0.42f;
        Voice v;
        // Each groan rises 3.2-fold over its own length: 140 to 448 Hz, then 190 to 608 Hz. The
        // capture copies the whole lo array along with i and d.
        v.freq = [=](float t) { return lo[i] * std::pow(3.2f, t / d); };
        v.amp = [=](float t) { return attackDecay(t, 0.02f, d * 0.5f); };
        render(b, i * 0.45, d, v, i ? 0.55f : 0.8f);
    }
}

// Four bubbles, each tripling its pitch in 0.09 s (260 to 780 Hz for the first) and starting 90 Hz
// above the one before.
void octopus(Buffer& b) {
    const double at[4] = {0, 0.13, 0.24, 0.4};
    for (int i = 0; i < 4; ++i) {
        float d = 0.09f, lo = 260.0f + i * 90;
        Voice v;
        v.freq = [=](float t) { return lo * std::pow(3.0f, t / d); };
        v.amp = env(d, 0.004f, 0.04f);
        render(b, at[i], d, v, 0.8f);
    }
}

void unicorn(Buffer& b) {
    const float notes[] = {79, 81, 84, 86, 88, 91, 93, 96};  // pentatonic run upwards
    for (int i = 0; i < 8; ++i)
        bell(b, i * 0.045, midiHz(notes[i]), 0.35f, 0.22f, 1.0f);
    float d = 0.5f;
    Voice v;
    v.wave = Wave::Triangle;
    v.freq = glide({{0, 1100}, {0.1f, 1250}, {d, 800}});
    v.vibratoHz = 11, v.vibratoSemis = 1.0f;
    v.amp = env(d, 0.04f, 0.2f);
    // The whinny enters at 0.4 s, while the last bells still ring, and ends at 0.9 s, within the
    // caller's 0.95 s buffer.
    render(b, 0.4, d, v, 0.4f);
}

// The position in the table sets the file number, so dog becomes animal_01.wav and unicorn
// animal_20.wav. Reordering entries would give animals each other's calls.
void animalSounds(Output& out) {
    using Fn = void (*)(Buffer&);
    // Same order as the icons.
    const Fn calls[20] = {dog,     cat,     mouse, rabbit, fox,     bear,   panda,
                          whale,   tiger,   lion,  bee,    pig,     frog,   ladybug,
                          chicken, penguin, owl,   turtle, octopus, unicorn};
    for (int i = 0; i < 20; ++i) {
        Buffer b(kRate, 0.95);
        calls[i](b);
        // Trim trailing silence so short calls stay short.
        size_t end = b.s.size();
        // Scans back to the last sample of at least 0.0001. The trim must come before level(),
        // whose RMS averages over every sample: trailing silence would lower the figure and leave
        // short calls too loud.
        while (end > 0 && std::fabs(b.s[end - 1]) < 1e-4f)
            --end;
        // Keeps about 20 ms after the last audible sample so that the 12 ms fade-out falls on
        // silence. The min() stops resize() from lengthening a call that fills the buffer.
        b.s.resize(std::min(b.s.size(), end + size_t(0.02 * kRate)));
        char name[32];
        std::snprintf(name, sizeof name, "animal_%02d.wav", i + 1);
        // Pure tones sound louder than buzzy ones at the same peak: match loudness instead.
        level(b, 0.17f, 0.8f);
        // Comes after level() for the same reason as in finish(): levelling removes the mean and
        // would shift the faded edges.
        fadeEdges(b, 0.002f, 0.012f);
        save(out, std::string("sounds/") + name, b);
    }
}

}  // namespace

// An exception from any sound stops the run here, leaving the files saved before it on disk.
void makeSounds(Output& out) {
    interfaceSounds(out);
    resultSounds(out);
    bonusSounds(out);
    comboSounds(out);
    animalSounds(out);
}

}  // namespace ag
