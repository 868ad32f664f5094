/*
 * Turns voices into samples, levels them and writes mono 16-bit WAV files. render() reads a
 * voice's curves at each sample, passes the signal through oscillator, noise mix, filter and
 * amplitude, and adds it to the buffer, so overlapping voices sum. Nothing limits that sum, so
 * normalize() or level() must scale it before save(), which throws on peaks above 0.9. Run
 * fadeEdges() after levelling, because levelling removes the mean and would move edges already at
 * zero.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "output.h"

namespace ag::synth {

namespace {

constexpr double kTau = 6.283185307179586;

// PolyBLEP softens the saw and square jumps so they do not alias into hiss.
double blep(double t, double dt) {
    // t is the phase in cycles and dt the phase step per sample, so only the sample on each side
    // of a jump is changed. The result is -1 just after the wrap and approaches 1 just before it,
    // which brings a saw to 0 on both sides.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Expects ph in [0, 1). The triangle has corners but no jumps, so it needs no correction. The
// square has two: the rise at 0 and the fall at 0.5, which the half-cycle shift moves to 0 for
// blep().
double wave(Wave w, double ph, double dt) {
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * ph);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(ph - 0.5);
        case Wave::Saw:
            return 2 * ph - 1 - blep(ph, dt);
        case Wave::Square: {
            double v = ph < 0.5 ? 1 : -1;
            v += blep(ph, dt);
            v -= blep(std::fmod(ph + 0.5, 1.0), dt);
            return v;
        }
    }
    return 0;
}

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::FILE* f, uint16_t v) {
    std::fputc(v & 255, f);
    std::fputc(v >> 8, f);
}
void put32(std::FILE* f, uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

}  // namespace

void Buffer::add(long i, float v) {
    long n = long(s.size());
    if (loop) {
        // C++ keeps the sign of the dividend, so -1 % n gives -1 and needs n added to land on the
        // last sample. A looping buffer must not be empty.
        i %= n;
        if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
        return;
    }
    s[size_t(i)] += v;
}

float Svf::process(float x, float cutoff, float q, int rate, Filter mode) {
    // The tangent below grows without bound at half the sample rate, so the cutoff stops at 0.45
    // of it, 19845 Hz at 44100.
    cutoff = std::clamp(cutoff, 20.0f, rate * 0.45f);
    float g = std::tan(float(kTau / 2) * cutoff / rate);
    float k = 1 / std::max(q, 0.05f);
    float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (mode) {
        case Filter::Lowpass:
            return v2;
        case Filter::Bandpass:
            // The band output peaks at a gain of q, so raising q makes a band-passed voice louder
            // as well as narrower.
            return v1;
        case Filter::Highpass:
            return x - k * v1 - v2;
        case Filter::None:
            break;
    }
    return x;
}

// The generator and filter start afresh on each call, so the same voice renders the same way every
// time. Pitch is accumulated as phase, which lets the frequency curve move without jumps in the
// waveform.
void render(Buffer& b, double start, double dur, const Voice& v, float gain) {
    Rng rng(v.seed);
    Svf svf;
    double ph = 0, mph = 0;
    long first = long(std::lround(start * b.rate));
    long n = long(dur * b.rate);
    for (long i = 0; i < n; ++i) {
        float t = float(i) / b.rate;
        double f = v.freq(t);
        if (v.vibratoSemis != 0)
            f *= std::pow(2.0, v.vibratoSemis * std::sin(kTau * v.vibratoHz * t) / 12.0);
        double dt = f / b.rate;
        double p = ph;
        if (v.fmRatio > 0) {
            // The index is in radians and is divided by a full turn to give cycles. The offset
            // goes into p and not ph, so modulation never accumulates as pitch drift.
            p += v.fmIndex(t) * std::sin(kTau * mph) / kTau;
            mph += f * v.fmRatio / b.rate;
            mph -= std::floor(mph);
        }
        p -= std::floor(p);
        double x = wave(v.wave, p, dt);
        // Crossfades: at 0.25 the oscillator keeps 75%, at 1 it vanishes.
        if (v.noise > 0) x = x * (1 - v.noise) + rng.bipolar() * v.noise;
        if (v.filter != Filter::None) x = svf.process(float(x), v.cutoff(t), v.q, b.rate, v.filter);
        double a = v.amp(t);
        if (v.tremoloDepth > 0)
            a *= 1 - v.tremoloDepth * 0.5 * (1 - std::cos(kTau * v.tremoloHz * t));
        b.add(first + i, float(x * a * gain));
        ph += dt;
        ph -= std::floor(ph);
    }
}

// The fall never quite reaches zero, so the end of the render or a later fade has to finish it.
float attackDecay(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float adsr(float t, float dur, float a, float d, float s, float r) {
    if (t < 0 || t > dur) return 0;
    float v;
    if (t < a)
        v = t / a;
    else if (t < a + d)
        v = 1 - (1 - s) * (t - a) / d;
    else
        v = s;
    // The release is counted back from dur and so is part of it: with dur 0.17 and r 0.08 it
    // begins at 0.09 s. Multiplying avoids a jump when it overlaps the attack.
    float tail = dur - t;
    if (tail < r) v *= tail / r;
    return v;
}

// Needs at least one point, in ascending time. Values hold outside the range, and the easing
// flattens the curve at each point.
Curve glide(std::vector<std::pair<float, float>> pts) {
    return [pts = std::move(pts)](float t) {
        if (t <= pts.front().first) return pts.front().second;
        for (size_t i = 1; i < pts.size(); ++i)
            if (t <= pts[i].first) {
                float u = (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
                u = u * u * (3 - 2 * u);
                return pts[i - 1].second + (pts[i].second - pts[i - 1].second) * u;
            }
        return pts.back().second;
    };
}

float midiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

void normalize(Buffer& b, float peak) {
    // Remove any DC offset first so the peak is about the sound itself.
    double mean = 0;
    for (float v : b.s)
        mean += v;
    mean /= double(b.s.size());
    float m = 0;
    for (float& v : b.s) {
        v -= float(mean);
        m = std::max(m, std::fabs(v));
    }
    // Also catches an empty buffer, and keeps the division below from dividing by zero.
    if (m <= 0) throw std::runtime_error("silent sound");
    for (float& v : b.s)
        v *= peak / m;
}

void level(Buffer& b, float rms, float maxPeak) {
    normalize(b, maxPeak);
    double sum = 0;
    for (float v : b.s)
        sum += double(v) * v;
    float cur = float(std::sqrt(sum / double(b.s.size())));
    // Only ever scales down. A sine at peak 0.8 has an RMS near 0.57, so a target of 0.17 brings
    // its peak to about 0.24. A spiky sound already below the target stays at maxPeak.
    if (cur > rms)
        for (float& v : b.s)
            v *= rms / cur;
}

void fadeEdges(Buffer& b, float inSeconds, float outSeconds) {
    size_t in = size_t(inSeconds * b.rate), out = size_t(outSeconds * b.rate);
    for (size_t i = 0; i < in && i < b.s.size(); ++i)
        b.s[i] *= float(i) / in;
    for (size_t i = 0; i < out && i < b.s.size(); ++i)
        b.s[b.s.size() - 1 - i] *= float(i) / out;
}

void save(Output& out, const std::string& path, const Buffer& b, bool music) {
    // All checks run before the file is opened, so a rejected sound leaves no file behind.
    float peak = 0;
    for (float v : b.s) {
        if (!std::isfinite(v)) throw std::runtime_error(path + ": sample is not a number");
        peak = std::max(peak, std::fabs(v));
    }
    if (peak > 0.9f)
        throw std::runtime_error(path + ": peak " + std::to_string(peak) + " above 0.9 full scale");
    if (!music && b.seconds() >= 1.0)
        throw std::runtime_error(path + ": sound effects must be shorter than one second");
    std::string full = out.full(path);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::FILE* f = std::fopen(full.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + full);
    uint32_t bytes = uint32_t(b.s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // Counts everything after the first eight bytes: 4 for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, uint32_t(b.rate));
    put32(f, uint32_t(b.rate * 2));
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (float v : b.s)
        put16(f, uint16_t(int16_t(std::lround(v * 32767))));
    bool ok = std::fclose(f) == 0;
    if (!ok) throw std::runtime_error("cannot finish " + full);
    out.sound(path, b.rate, b.seconds(), peak);
}

}  // namespace ag::synth
