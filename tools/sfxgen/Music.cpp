// The run theme and the menu theme: a small step sequencer over a chord loop.
#include "Recipes.h"

namespace sfx {

namespace {

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles the frequency, so 57 gives
// 220 Hz and 45 gives 110.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Times are in seconds and a bar is four beats. At 128 bpm a beat is 0.46875 s, so 16 bars last 30
// s; the menu's 8 bars at 96 bpm last 20 s.
struct Song {
    double bpm;
    int bars;
    Buffer out;
    double Beat() const { return 60.0 / bpm; }
    double Length() const { return Beat() * 4 * bars; }
    void Put(const Buffer& b, double at, double gain) { Synth::MixInto(out, b, at, gain); }
    // Folds what rings past the end back onto the start so the theme loops seamlessly.
    Buffer Finish() {
        const std::size_t length = static_cast<std::size_t>(Synth::Samples(Length()));
        if (out.size() < length) out.resize(length, 0.0f);
        // Each sample is folded back once, so the tail must be shorter than the theme itself.
        for (std::size_t i = length; i < out.size(); ++i) out[i - length] += out[i];
        out.resize(length);
        // Comes after the fold, because the added tail can raise the peaks at the start.
        Synth::Normalise(out, 0.85);
        return out;
    }
};

Buffer Kick() {
    Buffer b = Synth::Tone(0.3, 150, 42);
    Synth::Pluck(b, 0.001, 12.0);
    return b;
}

Buffer Snare(Synth& s) {
    Buffer b = s.Noise(0.2);
    Synth::Bandpass(b, 1200, 6500);
    // Mixed in after the band filter, which starts at 1200 Hz and would take most of this 200 Hz
    // tone away.
    Synth::MixInto(b, Synth::Tone(0.2, 200, 180), 0.0, 0.4);
    Synth::Pluck(b, 0.001, 20.0);
    return b;
}

Buffer Hat(Synth& s) {
    Buffer b = s.Noise(0.06);
    Synth::Highpass(b, 7000);
    Synth::Pluck(b, 0.001, 70.0);
    return b;
}

Buffer Bass(int note, double seconds) {
    Buffer b = Synth::Tone(seconds, Midi(note), Midi(note), 2);
    Synth::Lowpass(b, 420);
    Synth::Adsr(b, 0.005, 0.08, 0.6, 0.04);
    return b;
}

Buffer Lead(int note, double seconds, int shape) {
    Buffer b = Synth::Tone(seconds, Midi(note), Midi(note), shape);
    // A second voice 0.4 percent sharp makes a slow beat: 440 against 441.76 Hz, about 1.8 times a
    // second.
    Synth::MixInto(b, Synth::Tone(seconds, Midi(note) * 1.004, Midi(note) * 1.004, shape), 0.0, 0.5);
    Synth::Lowpass(b, 3200);
    Synth::Adsr(b, 0.01, 0.1, 0.55, 0.06);
    return b;
}

// Each note is a pair tuned 0.3 percent either side of its pitch, so 220 Hz becomes 219.34 and
// 220.66. The envelope scales with the length.
Buffer Pad(const std::vector<int>& notes, double seconds) {
    Buffer b = Synth::Silence(seconds);
    for (int n : notes) {
        Synth::MixInto(b, Synth::Tone(seconds, Midi(n) * 0.997, Midi(n) * 0.997, 2), 0.0, 0.3);
        Synth::MixInto(b, Synth::Tone(seconds, Midi(n) * 1.003, Midi(n) * 1.003, 2), 0.0, 0.3);
    }
    Synth::Lowpass(b, 1400);
    Synth::Adsr(b, seconds * 0.25, seconds * 0.2, 0.7, seconds * 0.3);
    return b;
}

// Roots and triads of A minor, F, C and G.
const int kRoots[4] = {45, 41, 48, 43};
// Rows pair with kRoots by index, so the two tables must change together.
const std::vector<int> kTriads[4] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
// Seven notes, the count behind the % 7 where a step is chosen.
const int kScale[] = {69, 72, 74, 76, 79, 81, 84};

Buffer RunTheme(Synth& s) {
    Song song{128.0, 16, {}};
    const double beat = song.Beat();
    const double eighth = beat / 2;
    // Drums are rendered once and reused, so every hit of a kind is identical.
    const Buffer kick = Kick(), snare = Snare(s), hat = Hat(s);
    // A motif of scale steps, varied each pair of bars.
    const int motif[8] = {0, 2, 3, 2, 4, 3, 2, 1};
    for (int bar = 0; bar < song.bars; ++bar) {
        const int chord = bar % 4;
        const double t0 = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            song.Put(kick, t0 + b * beat, 0.9);
            if (b % 2 == 1) song.Put(snare, t0 + b * beat, 0.55);
        }
        for (int e = 0; e < 8; ++e) {
            song.Put(hat, t0 + e * eighth, e % 2 ? 0.25 : 0.15);
            // The fourth and eighth bass notes of a bar jump up an octave.
            const int octave = (e % 4 == 3) ? 12 : 0;
            song.Put(Bass(kRoots[chord] + octave, eighth * 0.9), t0 + e * eighth, 0.5);
        }
        if (bar >= 4) {
            // The shift is 2 in bars 4 and 5, 0 in 6 and 7, 1 in 8 and 9, then repeats.
            const int shift = (bar / 2) % 3;
            for (int e = 0; e < 8; ++e) {
                if ((bar + e) % 5 == 4) continue;  // breathing room
                // The wrap keeps the index inside kScale: in bar 7, e = 4 gives (4 + 0 + 3) % 7 =
                // 0, note 69.
                const int step = (motif[e] + shift + chord) % 7;
                song.Put(Lead(kScale[step], eighth * 0.85, 1), t0 + e * eighth, 0.22);
            }
        }
        song.Put(Pad(kTriads[chord], 4 * beat), t0, 0.35);
    }
    Buffer out = song.Finish();
    return out;
}

Buffer MenuTheme(Synth& s) {
    Song song{96.0, 8, {}};
    const double beat = song.Beat();
    const Buffer hat = Hat(s);
    const int melody[8] = {4, 3, 2, 3, 1, 2, 0, 1};
    for (int bar = 0; bar < song.bars; ++bar) {
        const int chord = bar % 4;
        const double t0 = bar * 4 * beat;
        song.Put(Pad(kTriads[chord], 4 * beat), t0, 0.5);
        song.Put(Bass(kRoots[chord], 2 * beat), t0, 0.45);
        // Seven semitones up, the fifth, for the second half of the bar.
        song.Put(Bass(kRoots[chord] + 7, 2 * beat), t0 + 2 * beat, 0.35);
        for (int b = 0; b < 8; ++b) song.Put(hat, t0 + b * beat / 2, 0.08);
        for (int n = 0; n < 2; ++n) {
            // Two notes a bar use up the melody in four bars, as long as the chord loop, so bars 4
            // to 7 repeat bars 0 to 3. Bar 1 opens with (2 + 1) % 7 = 3, note 76.
            const int step = (melody[(bar * 2 + n) % 8] + chord) % 7;
            song.Put(Lead(kScale[step], 1.8 * beat, 3), t0 + n * 2 * beat, 0.3);
        }
    }
    return song.Finish();
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
    return {{"MainMusic", RunTheme}, {"MenuMusic", MenuTheme}};
}

}  // namespace sfx
