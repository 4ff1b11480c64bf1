/*
 * Builds sounds as mono float buffers at kRate samples per second and writes them out as 16-bit
 * WAV files. Generators return a new buffer, the shaping steps change one in place, and mixing or
 * joining combines several. The noise generators advance the shared rng_, so the seed and the
 * order of calls decide what they return. Levels may pass 1.0 between steps; WriteWav clips
 * whatever is still too loud, so normalise before writing.
 */
#include "Synth.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace sfx {

Buffer Synth::Tone(double seconds, double f0, double f1, int shape) {
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    double phase = 0.0;
    const double n = static_cast<double>(std::max<std::size_t>(1, b.size()));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / n;
        // The glide is exponential, so equal times cover equal musical intervals: from 200 to 800
        // it passes 400 halfway. Both frequencies must be above zero for the ratio and the power
        // to work.
        const double f = f0 * std::pow(f1 / f0, t);
        // Adding up the phase step by step keeps the wave continuous while f changes. It is
        // wrapped to 0..1 because the shapes below expect one cycle in that range.
        phase += f / kRate;
        phase -= std::floor(phase);
        double v;
        switch (shape) {
            case 1: v = phase < 0.5 ? 0.6 : -0.6; break;
            case 2: v = (2.0 * phase - 1.0) * 0.7; break;
            case 3: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
            default: v = std::sin(2.0 * kPi * phase);
        }
        b[i] = static_cast<float>(v);
    }
    return b;
}

Buffer Synth::Noise(double seconds) {
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    for (auto& s : b) s = d(rng_);
    return b;
}

Buffer Synth::LowNoise(double seconds) {
    Buffer b = Noise(seconds);
    float acc = 0.0f;
    for (auto& s : b) {
        // A running average that keeps the slow movement of the noise. Its level depends on the
        // random input, hence the Normalise to 0.8 afterwards.
        acc = 0.985f * acc + 0.015f * s * 4.0f;
        s = acc;
    }
    Normalise(b, 0.8);
    return b;
}

void Synth::Pluck(Buffer& b, double attack, double decayRate) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // An attack of zero skips the ramp and the division. The decay counts from the first
        // sample, not from the end of the attack, so a slow attack peaks below 1.
        const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        b[i] *= static_cast<float>(a * std::exp(-decayRate * t));
    }
}

void Synth::Adsr(Buffer& b, double a, double d, double s, double r) {
    // s is a level and a, d and r are seconds. The first matching branch wins, so stages of zero
    // length are skipped without dividing by zero. With total 1, s 0.5 and r 0.2, the gain at 0.9
    // is 0.5 * 0.1 / 0.2 = 0.25.
    const double total = static_cast<double>(b.size()) / kRate;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double g;
        if (t < a) {
            g = t / a;
        } else if (t < a + d) {
            g = 1.0 - (1.0 - s) * (t - a) / d;
        } else if (t < total - r) {
            g = s;
        } else {
            g = s * std::max(0.0, (total - t) / r);
        }
        b[i] *= static_cast<float>(g);
    }
}

void Synth::FadeEdges(Buffer& b, double seconds) {
    // Half the buffer is the limit, so the two fades cannot overlap in a short clip.
    const std::size_t n = std::min(b.size() / 2, static_cast<std::size_t>(Samples(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(1, n));
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

void Synth::Lowpass(Buffer& b, double cutoff) {
    const double rc = 1.0 / (2.0 * kPi * cutoff);
    const float alpha = static_cast<float>((1.0 / kRate) / (rc + 1.0 / kRate));
    float y = 0.0f;
    for (auto& s : b) {
        y += alpha * (s - y);
        s = y;
    }
}

void Synth::Highpass(Buffer& b, double cutoff) {
    const double rc = 1.0 / (2.0 * kPi * cutoff);
    const float alpha = static_cast<float>(rc / (rc + 1.0 / kRate));
    float y = 0.0f, prev = 0.0f;
    for (auto& s : b) {
        const float x = s;
        // Passes on changes and lets a steady level die away, since x - prev is then zero and y
        // shrinks by alpha each sample.
        y = alpha * (y + x - prev);
        prev = x;
        s = y;
    }
}

void Synth::Gain(Buffer& b, double g) {
    for (auto& s : b) s *= static_cast<float>(g);
}

void Synth::Tremolo(Buffer& b, double rate, double depth) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The gain swings between 1 - depth and 1, starting midway: a depth of 0.4 starts at 0.8
        // and moves between 0.6 and 1.
        b[i] *= static_cast<float>(1.0 - depth * 0.5 * (1.0 + std::sin(2.0 * kPi * rate * t)));
    }
}

void Synth::Echo(Buffer& b, double delay, double feedback, int repeats) {
    const std::size_t d = static_cast<std::size_t>(Samples(delay));
    const std::size_t original = b.size();
    b.resize(original + d * static_cast<std::size_t>(repeats), 0.0f);
    // Going forward in place means b[i - d] already holds earlier echoes, so each repeat is scaled
    // again: feedback 0.5 gives 0.5, 0.25, 0.125. A backward loop would give a single echo.
    for (std::size_t i = d; i < b.size(); ++i) b[i] += static_cast<float>(feedback) * b[i - d];
}

void Synth::MixInto(Buffer& dst, const Buffer& src, double atSeconds, double gain) {
    const std::size_t at = static_cast<std::size_t>(std::max(0, Samples(atSeconds)));
    // dst grows to fit the whole of src. They must be different buffers, because this resize would
    // also change src.size().
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(gain) * src[i];
}

Buffer Synth::Concat(const std::vector<Buffer>& parts) {
    Buffer out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void Synth::MakeLoop(Buffer& b, double crossfadeSeconds) {
    const std::size_t n = std::min(b.size() / 3, static_cast<std::size_t>(Samples(crossfadeSeconds)));
    if (n == 0) return;
    // Fold the last n samples over the first n, then drop them: the seam disappears.
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        // At i = 0 the result is purely b[size - n], the sample that used to follow the one which
        // becomes last after the resize. That is why playback runs on smoothly across the seam.
        // The clip ends up n samples shorter.
        b[i] = b[i] * g + b[b.size() - n + i] * (1.0f - g);
    }
    b.resize(b.size() - n);
}

void Synth::Normalise(Buffer& b, double peak) {
    float max = 0.0f;
    for (float s : b) max = std::max(max, std::abs(s));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (max <= 1e-9f) return;
    Gain(b, peak / max);
}

bool WriteWav(const std::string& path, const Buffer& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: 44 bytes of header less 8 is 36, plus the
    // samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // The clamp must come first, as a scaled value beyond 32767 would not fit in 16 bits.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace sfx
