// The game's sound effects, each a short recipe of tones and noise.
#include "Recipes.h"

namespace sfx {

namespace {

// The second tone sits just off the octave: for 880 Hz it is 1768.8 Hz, not 1760. Plucking comes
// after the mix, so both tones fade under one envelope.
Buffer Chime(double f, double seconds, double decay) {
    Buffer b = Synth::Tone(seconds, f, f);
    Buffer over = Synth::Tone(seconds, f * 2.01, f * 2.01);
    Synth::MixInto(b, over, 0.0, 0.35);
    Synth::Pluck(b, 0.002, decay);
    return b;
}

Buffer Arpeggio(const std::vector<double>& freqs, double step, double decay) {
    Buffer out;
    for (std::size_t i = 0; i < freqs.size(); ++i) Synth::MixInto(out, Chime(freqs[i], 0.5, decay), step * i);
    return out;
}

// The pitch glides from f0 to f1, so swapping the two reverses the gesture: MenuForward goes 660
// to 990 Hz and MenuBack 990 to 660.
Buffer Blip(double f0, double f1, double seconds, int shape) {
    Buffer b = Synth::Tone(seconds, f0, f1, shape);
    Synth::Pluck(b, 0.003, 18.0);
    Synth::Lowpass(b, 5000);
    return b;
}

Buffer Whoosh(Synth& s, double seconds, double lo, double hi) {
    Buffer b = s.Noise(seconds);
    Synth::Bandpass(b, lo, hi);
    // The times scale with the length so that the swell keeps its shape. For 0.4 s they are 0.14,
    // 0.08 and 0.16 s, which leaves 0.02 s held at 0.6; fixed times could overrun the short Dodge
    // sounds.
    Synth::Adsr(b, seconds * 0.35, seconds * 0.2, 0.6, seconds * 0.4);
    return b;
}

// The tone falls by an octave, for example from 110 to 55 Hz. The noise is half as long and is
// filtered and plucked before the mix, so the softening at 900 Hz and the quicker envelope leave
// the tone alone.
Buffer Thump(Synth& s, double f, double seconds) {
    Buffer b = Synth::Tone(seconds, f, f * 0.5);
    Synth::Pluck(b, 0.002, 14.0);
    Buffer n = s.Noise(seconds * 0.5);
    Synth::Lowpass(n, 900);
    Synth::Pluck(n, 0.001, 30.0);
    Synth::MixInto(b, n, 0.0, 0.5);
    return b;
}

Buffer Crash(Synth& s, double body, double seconds, double bright) {
    Buffer b = s.Noise(seconds);
    Synth::Lowpass(b, bright);
    Synth::Pluck(b, 0.001, 7.0);
    // Mixed in after the filter, so bright limits the crash's own noise and not the thump. A 0.7 s
    // crash carries a 0.42 s thump.
    Synth::MixInto(b, Thump(s, body, seconds * 0.6), 0.0, 0.9);
    return b;
}

// Each further partial is quieter and gets a larger decay figure. With a decay of 5 and four
// partials the figures are 5, 7, 9 and 11, and the gains 1, 1/2, 1/3 and 1/4. The silence sets the
// length even when the list is empty.
Buffer Ring(const std::vector<double>& partials, double seconds, double decay) {
    Buffer out = Synth::Silence(seconds);
    for (std::size_t i = 0; i < partials.size(); ++i) {
        Buffer p = Synth::Tone(seconds, partials[i], partials[i]);
        Synth::Pluck(p, 0.001, decay * (1.0 + 0.4 * i));
        Synth::MixInto(out, p, 0.0, 1.0 / (1.0 + i));
    }
    return out;
}

// The two tones are filtered and given their tremolo together; the low noise joins afterwards, so
// rumble sets a steady layer that neither step touches. The upper tone is slightly off the octave:
// 109.08 Hz over 54 Hz.
Buffer Engine(Synth& s, double f, double seconds, double rumble) {
    Buffer b = Synth::Tone(seconds, f, f, 2);
    Synth::MixInto(b, Synth::Tone(seconds, f * 2.02, f * 2.02, 1), 0.0, 0.3);
    Synth::Lowpass(b, 700);
    Synth::Tremolo(b, 9.0, 0.35);
    Buffer n = s.LowNoise(seconds);
    Synth::MixInto(b, n, 0.0, rumble);
    return b;
}

// The second tone is 1.5 times the first at both ends, so it stays a fifth above throughout the
// glide. The envelope's times are fixed and add up to 0.3 s, so a hum needs to be longer than
// that; the shortest one here is 0.45 s.
Buffer Hum(double f0, double f1, double seconds) {
    Buffer b = Synth::Tone(seconds, f0, f1, 2);
    Synth::MixInto(b, Synth::Tone(seconds, f0 * 1.5, f1 * 1.5), 0.0, 0.4);
    Synth::Lowpass(b, 1800);
    Synth::Adsr(b, 0.05, 0.1, 0.8, 0.15);
    return b;
}

// Takes the buffer by value because MakeLoop works in place, which lets a recipe pass a temporary
// straight in. Looping is the last step of each recipe that uses it: an envelope or mix applied
// later would change the two ends just joined.
Buffer Loop(Buffer b, double crossfade = 0.25) {
    Synth::MakeLoop(b, crossfade);
    return b;
}

}  // namespace

// Builds the list of names and functions without rendering anything; a sound is made when its
// function is called with a Synth. Recipes that use no noise leave that parameter unnamed.
std::vector<Recipe> EffectRecipes() {
    std::vector<Recipe> r;
    auto add = [&](std::string name, std::function<Buffer(Synth&)> make) { r.push_back({std::move(name), std::move(make)}); };

    add("MoneyChing_1", [](Synth&) { return Arpeggio({1318.5, 1975.5}, 0.06, 9.0); });
    add("AdCoin", [](Synth&) { return Arpeggio({1046.5, 1568.0, 2093.0}, 0.05, 8.0); });
    // The numbered variants differ by small offsets: Jump_1 glides from 300 to 680 Hz and Jump_3
    // from 380 to 800. The lambdas capture i by value because they run after the loop has ended,
    // when a reference would dangle.
    for (int i = 1; i <= 3; ++i) {
        add("Jump_" + std::to_string(i), [i](Synth&) { return Blip(260.0 + 40 * i, 620.0 + 60 * i, 0.2, 1); });
        add("Slide_" + std::to_string(i), [i](Synth& s) { return Whoosh(s, 0.32 + 0.04 * i, 300.0 + 80 * i, 2600.0); });
        add("Land_" + std::to_string(i), [i](Synth& s) { return Thump(s, 110.0 + 15 * i, 0.2); });
        // Shorter and higher than the slides: Dodge_1 lasts 0.18 s over 1000 to 5000 Hz, Slide_1
        // 0.36 s over 380 to 2600.
        add("Dodge_" + std::to_string(i), [i](Synth& s) { return Whoosh(s, 0.16 + 0.02 * i, 800.0 + 200 * i, 5000.0); });
    }
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        add("SkidLand_" + n, [i](Synth& s) {
            Buffer b = Thump(s, 100.0 + 20 * i, 0.25);
            Buffer skid = s.Noise(0.45);
            Synth::Bandpass(skid, 1200, 3500);
            Synth::Adsr(skid, 0.02, 0.1, 0.5, 0.25);
            // The skid starts 0.03 s after the impact and outlasts it, ending at 0.48 s against
            // the thump's 0.25.
            Synth::MixInto(b, skid, 0.03, 0.6);
            return b;
        });
        add("Grind_" + n, [i](Synth& s) {
            Buffer b = s.Noise(1.6);
            Synth::Bandpass(b, 2500 + 500 * i, 7000);
            // The tone is added after the band filter, which starts at 3000 or 3500 Hz and would
            // weaken a tone near 1600. The tremolo follows the mix, so noise and tone pulse
            // together.
            Synth::MixInto(b, Synth::Tone(1.6, 1480.0 + 90 * i, 1480.0 + 90 * i, 2), 0.0, 0.15);
            Synth::Tremolo(b, 23.0, 0.3);
            return Loop(b);
        });
        add("BusHit_" + n, [i](Synth& s) { return Crash(s, 70.0 + 10 * i, 0.7, 2500.0); });
        add("DefaultHit_" + n, [i](Synth& s) { return Crash(s, 120.0 + 20 * i, 0.45, 4000.0); });
        add("SignHit_" + n, [i](Synth& s) {
            // Only the lowest partial moves between the variants, 550 or 580 Hz; the others are
            // shared. The short crash mixed in below gives the ring its impact.
            Buffer b = Ring({520.0 + 30 * i, 1230.0, 2110.0, 3350.0}, 0.8, 5.0);
            Synth::MixInto(b, Crash(s, 150.0, 0.2, 6000.0), 0.0, 0.5);
            return b;
        });
        add("WoodHit_" + n, [i](Synth& s) {
            Buffer b = Ring({210.0 + 25 * i, 470.0, 890.0}, 0.35, 16.0);
            // The noise has its own brief envelope, so the knock is over while the partials still
            // sound.
            Buffer n2 = s.Noise(0.1);
            Synth::Bandpass(n2, 400, 2500);
            Synth::Pluck(n2, 0.001, 40.0);
            Synth::MixInto(b, n2, 0.0, 0.6);
            return b;
        });
        add("Spring_" + n, [i](Synth&) {
            // The variants start at 200 and 220 Hz but end on the same 720 Hz.
            Buffer b = Synth::Tone(0.5, 180.0 + 20 * i, 720.0, 3);
            Synth::Tremolo(b, 18.0, 0.5);
            Synth::Pluck(b, 0.003, 5.0);
            return b;
        });
        // Moving and stationary buses share one recipe: the moving one has a higher tone (54 or 60
        // Hz against 36 or 40) and a louder rumble, 0.4 against 0.15.
        add("BusMoving_" + n, [i](Synth& s) { return Loop(Engine(s, 48.0 + 6 * i, 2.2, 0.4)); });
        add("BusStationary_" + n, [i](Synth& s) { return Loop(Engine(s, 32.0 + 4 * i, 2.2, 0.15)); });
    }
    add("FemaleMegaRamp_1", [](Synth&) {
        Buffer b = Synth::Tone(0.9, 420.0, 880.0, 2);
        Synth::Bandpass(b, 500, 2400);
        Synth::Tremolo(b, 6.0, 0.25);
        Synth::Adsr(b, 0.05, 0.2, 0.7, 0.3);
        return b;
    });
    // The glide of FemaleMegaRamp_1 an octave lower, with the same tremolo and envelope but a
    // lower band.
    add("MaleMegaRamp_1", [](Synth&) {
        Buffer b = Synth::Tone(0.9, 210.0, 440.0, 2);
        Synth::Bandpass(b, 300, 1800);
        Synth::Tremolo(b, 6.0, 0.25);
        Synth::Adsr(b, 0.05, 0.2, 0.7, 0.3);
        return b;
    });

    add("MenuForward", [](Synth&) { return Blip(660, 990, 0.12, 3); });
    add("MenuBack", [](Synth&) { return Blip(990, 660, 0.12, 3); });
    // Two thumps a fifth apart, at 0 and 0.11 s, then a chime at 0.2 s that carries the sound on
    // to 0.6 s.
    add("MenuBongoTry", [](Synth& s) {
        Buffer b = Thump(s, 220, 0.18);
        Synth::MixInto(b, Thump(s, 330, 0.18), 0.11);
        Synth::MixInto(b, Chime(880, 0.4, 7.0), 0.2, 0.6);
        return b;
    });
    add("FacebookOpen", [](Synth&) { return Blip(500, 1500, 0.1, 0); });
    add("ShopUpgrade", [](Synth&) { return Arpeggio({523.3, 659.3, 784.0, 1046.5}, 0.07, 6.0); });
    add("MenuAchievement", [](Synth&) { return Arpeggio({784.0, 987.8, 1174.7, 1568.0}, 0.09, 4.0); });
    add("MenuMultiplierPower", [](Synth&) { return Hum(300, 900, 0.6); });
    // The countdown's steps and its final "go".
    add("Countdown", [](Synth&) { return Chime(880.0, 0.35, 9.0); });
    // An octave above the step's 880 Hz and twice as long, so that it stands out from the steps.
    add("CountdownGo", [](Synth&) { return Chime(1760.0, 0.7, 4.0); });
    add("ScoreTally", [](Synth&) {
        Buffer out;
        // Twelve blips of 0.03 s start 0.05 s apart, leaving 0.02 s between them; the last ends at
        // 0.58 s.
        for (int k = 0; k < 12; ++k) Synth::MixInto(out, Blip(1400, 1400, 0.03, 1), 0.05 * k, 0.5);
        return out;
    });
    add("ScoreTallyEnd", [](Synth&) { return Chime(1318.5, 0.6, 5.0); });
    add("StandardUIClick", [](Synth&) { return Blip(1200, 900, 0.05, 3); });
    add("BackUIClick", [](Synth&) { return Blip(800, 600, 0.05, 3); });
    add("UIUnlock", [](Synth&) { return Arpeggio({659.3, 987.8, 1318.5}, 0.08, 5.0); });
    add("HighScore", [](Synth&) { return Arpeggio({523.3, 659.3, 784.0, 1046.5, 1318.5}, 0.1, 3.5); });
    add("HighScoreSting", [](Synth&) {
        Buffer b;
        // The notes all start at 0, making a chord of the four that ShopUpgrade plays one after
        // another.
        for (double f : {523.3, 659.3, 784.0, 1046.5}) Synth::MixInto(b, Chime(f, 1.2, 2.5), 0.0, 0.6);
        return b;
    });
    add("Star", [](Synth&) { return Arpeggio({1568.0, 2093.0, 2637.0}, 0.04, 8.0); });
    add("GameOverTimer", [](Synth&) {
        // The silence fixes the length at one second. Without it the buffer would end with the
        // second blip at 0.56 s, and repeating it would lose the even half-second beat.
        Buffer b = Synth::Silence(1.0);
        Synth::MixInto(b, Blip(1000, 1000, 0.06, 0), 0.0);
        Synth::MixInto(b, Blip(750, 750, 0.06, 0), 0.5);
        return b;
    });
    // The three ride hums keep one pitch, since start and end are equal; they differ only in that
    // pitch: 110, 90 and 150 Hz.
    add("RideNormal", [](Synth&) { return Loop(Hum(110, 110, 2.0)); });
    add("RideFreewheel", [](Synth&) { return Loop(Hum(90, 90, 2.0)); });
    add("RidePower", [](Synth&) { return Loop(Hum(150, 150, 2.0)); });
    add("Flying", [](Synth& s) {
        Buffer b = s.Noise(3.0);
        Synth::Bandpass(b, 200, 1400);
        Synth::Tremolo(b, 0.7, 0.4);
        // A longer crossfade than the default, 0.5 s out of 3.
        return Loop(b, 0.5);
    });
    add("WoodRamp", [](Synth& s) {
        Buffer b = s.LowNoise(2.0);
        Synth::MixInto(b, Synth::Tone(2.0, 65, 65, 2), 0.0, 0.2);
        Synth::Tremolo(b, 14.0, 0.5);
        return Loop(b);
    });
    add("WaterSplash", [](Synth& s) {
        Buffer b = s.Noise(0.9);
        Synth::Bandpass(b, 300, 5000);
        Synth::Pluck(b, 0.01, 4.5);
        // The thump comes after the pluck and keeps its own envelope, so it is not faded twice.
        Synth::MixInto(b, Thump(s, 90, 0.3), 0.0, 0.6);
        return b;
    });
    add("MegaRamp", [](Synth& s) {
        Buffer b = Whoosh(s, 0.8, 300, 3000);
        Synth::MixInto(b, Hum(200, 600, 0.8), 0.0, 0.4);
        return b;
    });
    add("GliderOpen", [](Synth& s) {
        Buffer b = s.Noise(0.3);
        Synth::Bandpass(b, 400, 3000);
        // Fast, deep tremolo breaks the noise into a flutter; GliderClose uses a faster one on a
        // shorter sound.
        Synth::Tremolo(b, 30.0, 0.8);
        Synth::Pluck(b, 0.01, 9.0);
        return b;
    });
    add("GliderClose", [](Synth& s) {
        Buffer b = s.Noise(0.22);
        Synth::Bandpass(b, 300, 2000);
        Synth::Tremolo(b, 40.0, 0.8);
        Synth::Pluck(b, 0.005, 14.0);
        return b;
    });
    add("HelicopterRope", [](Synth& s) {
        Buffer b = s.LowNoise(1.2);
        Synth::Tremolo(b, 11.0, 0.9);
        // The shortest loop here, 1.2 s, so its crossfade is cut to 0.1 s.
        return Loop(b, 0.1);
    });
    add("HelmetLost", [](Synth&) { return Blip(900, 200, 0.5, 1); });
    add("HelmetEquip", [](Synth&) { return Hum(250, 750, 0.45); });
    add("CarSkid", [](Synth& s) {
        Buffer b = s.Noise(0.8);
        Synth::Bandpass(b, 1500, 3500);
        Synth::MixInto(b, Synth::Tone(0.8, 1700, 1400, 2), 0.0, 0.25);
        Synth::Adsr(b, 0.02, 0.1, 0.7, 0.3);
        return b;
    });
    add("MagnetOn", [](Synth&) { return Hum(200, 700, 0.5); });
    // MagnetOn's glide run backwards.
    add("MagnetOff", [](Synth&) { return Hum(700, 200, 0.5); });
    add("PowerupPickup", [](Synth&) { return Arpeggio({784.0, 1046.5, 1318.5, 1568.0}, 0.05, 7.0); });
    add("PickupLetter", [](Synth&) { return Ring({1046.5, 2093.0, 3140.0}, 0.8, 4.0); });
    add("DeathRocketStart", [](Synth& s) {
        Buffer b = s.Noise(1.2);
        Synth::Lowpass(b, 1800);
        Synth::MixInto(b, Hum(120, 480, 1.2), 0.0, 0.5);
        // Shapes the noise and the hum together, so the hum, which already has an envelope from
        // Hum, is shaped twice.
        Synth::Adsr(b, 0.2, 0.2, 0.8, 0.4);
        return b;
    });
    add("DeathRocketHitGround", [](Synth& s) { return Crash(s, 55.0, 1.4, 1500.0); });
    add("CardFlip", [](Synth& s) {
        Buffer b = s.Noise(0.08);
        Synth::Bandpass(b, 1500, 7000);
        Synth::Pluck(b, 0.001, 45.0);
        return b;
    });
    add("SpellPoof", [](Synth& s) {
        Buffer b = Whoosh(s, 0.5, 400, 4000);
        // The two notes enter at 0.05 and 0.1 s and ring to 0.6 s, a little past the 0.5 s whoosh.
        Synth::MixInto(b, Arpeggio({1568.0, 2093.0}, 0.05, 10.0), 0.05, 0.4);
        return b;
    });
    add("Whoosh", [](Synth& s) { return Whoosh(s, 0.4, 500, 4500); });
    add("FlipPop", [](Synth&) { return Blip(400, 1200, 0.08, 0); });
    add("AmbientNoise", [](Synth& s) {
        // Everything placed on this bed ends before 19 s, ahead of the last second that the loop's
        // crossfade takes: the latest car starts at 16.5 s and lasts 2.2, ending at 18.7. An event
        // running past 20 s would lengthen the buffer and move the join.
        Buffer b = s.LowNoise(20.0);
        Synth::Gain(b, 0.5);
        Buffer hiss = s.Noise(20.0);
        Synth::Bandpass(hiss, 300, 1200);
        Synth::MixInto(b, hiss, 0.0, 0.05);
        // Distant traffic: a car passing now and then.
        for (double at : {2.0, 7.5, 13.0, 16.5}) Synth::MixInto(b, Whoosh(s, 2.2, 150, 900), at, 0.35);
        for (double at : {5.0, 14.5}) {
            Buffer horn = Synth::Tone(0.35, 392, 392, 2);
            // Both horn notes are mixed before the filter and envelope, so they start and stop as
            // one sound; the low final gain keeps it far off.
            Synth::MixInto(horn, Synth::Tone(0.35, 466, 466, 2), 0.0, 0.8);
            Synth::Lowpass(horn, 1200);
            Synth::Adsr(horn, 0.02, 0.05, 0.8, 0.1);
            Synth::MixInto(b, horn, at, 0.07);
        }
        return Loop(b, 1.0);
    });
    return r;
}

}  // namespace sfx
