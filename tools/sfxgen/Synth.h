#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Small building blocks for the game's sounds: oscillators, envelopes, filters and mixing.
class Synth {
public:
    explicit Synth(std::uint32_t seed) : rng_(seed) {}

    static int Samples(double seconds) { return static_cast<int>(seconds * kRate); }
    static Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(Samples(seconds)), 0.0f); }

    // A tone whose frequency glides from f0 to f1; shape 0 sine, 1 square, 2 saw, 3 triangle.
    static Buffer Tone(double seconds, double f0, double f1, int shape = 0);
    Buffer Noise(double seconds);
    // Brown-ish noise for rumbles and ambience.
    Buffer LowNoise(double seconds);

    // Attack then exponential decay to silence.
    static void Pluck(Buffer& b, double attack, double decayRate);
    static void Adsr(Buffer& b, double a, double d, double s, double r);
    static void FadeEdges(Buffer& b, double seconds);
    static void Lowpass(Buffer& b, double cutoff);
    static void Highpass(Buffer& b, double cutoff);
    static void Bandpass(Buffer& b, double lo, double hi) {
        Highpass(b, lo);
        Lowpass(b, hi);
    }
    static void Gain(Buffer& b, double g);
    static void Tremolo(Buffer& b, double rate, double depth);
    static void Echo(Buffer& b, double delay, double feedback, int repeats);
    static void MixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);
    static Buffer Concat(const std::vector<Buffer>& parts);
    // Makes the end flow into the start so the clip loops without a click.
    static void MakeLoop(Buffer& b, double crossfadeSeconds);
    // Scales to a peak of about -1 dBFS so nothing clips.
    static void Normalise(Buffer& b, double peak = 0.89);

    std::mt19937& Rng() { return rng_; }
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

private:
    std::mt19937 rng_;
};

bool WriteWav(const std::string& path, const Buffer& samples);

}  // namespace sfx
