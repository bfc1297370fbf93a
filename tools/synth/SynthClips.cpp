// Writes the game's sound clips: short 16-bit mono WAV files at 22050 Hz, one per clip name the
// game plays (tools/synth/ClipList.h), into resources/audio. Effects are built from a few
// oscillators, noise and envelopes; music is a short loop of pads, bass, arpeggio, lead and
// drums rendered into a ring, so the end flows into the start without a click.
//
//   SynthClips [output-folder]      (default: resources/audio of the source tree)
//
// The output depends only on the clip names: each clip draws its noise from a generator seeded
// by its name, so running the tool again writes the same bytes.
#include "BuildPaths.h"
#include "engine/Random.h"
#include "tools/synth/ClipList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int RATE = synth::SAMPLE_RATE;
constexpr double TAU = 6.283185307179586;

enum class Wave { Sine, Square, Pulse, Saw, Triangle, Noise };

// A mono mix. A ring wraps what is written past its end to its start (music loops).
class Track {
public:
    // Rounds to the nearest sample: 0.4 s gives 8820.
    Track(double seconds, bool ring) : samples_(static_cast<size_t>(std::lround(seconds * RATE)), 0.0f), ring_(ring) {}
    // The argument's type picks the constructor: 3.0 means seconds, a size_t means samples. A
    // plain int would be ambiguous and fail to compile. Songs use this one so that the loop length
    // is exact.
    explicit Track(size_t count, bool ring) : samples_(count, 0.0f), ring_(ring) {}
    // Adds to what is already there, so notes may overlap freely. Outside a ring, samples before
    // the start or past the end are dropped, which lets a note's tail run over the track.
    void Add(long i, float v) {
        long n = static_cast<long>(samples_.size());
        // Keeps the modulo below from dividing by zero.
        if (n == 0) return;
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 100, -3 stays -3, becomes 97, and stays 97.
        if (ring_) i = ((i % n) + n) % n;
        else if (i < 0 || i >= n) return;
        samples_[static_cast<size_t>(i)] += v;
    }
    std::vector<float>& samples() { return samples_; }
    bool ring() const { return ring_; }

private:
    std::vector<float> samples_;
    bool ring_;
};

// Settings for one sound, rendered by Play. Zero switches off the glide, decay, vibrato and
// filters, so a recipe sets just the fields it needs on top of what Tone or Hiss fills in.
struct Note {
    double start = 0;        // seconds
    double length = 0.1;     // seconds before the release
    double freq = 440;
    double freqEnd = 0;      // > 0: exponential glide to this over the length
    Wave wave = Wave::Sine;
    float amp = 0.5f;
    double attack = 0.003;
    double decay = 0;        // > 0: exponential decay time constant
    double release = 0.02;   // linear fade after the length
    double vibratoHz = 0;
    double vibratoDepth = 0; // semitones
    double lowpass = 0;      // Hz, one-pole (0: none)
    double lowpassEnd = 0;   // > 0: the cutoff glides to this
    double highpass = 0;     // Hz, one-pole
    double duty = 0.25;      // pulse width
};

// Equal temperament around note 69 at 440 Hz; 12 more doubles it, so 81 gives 880. Fractions are
// allowed, and the pads use them to detune.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The phase counts cycles, not radians, and just its fraction matters, so callers may let it grow.
float Oscillator(Wave w, double phase, double duty, engine::RandomGenerator& rng) {
    double f = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return static_cast<float>(std::sin(TAU * f));
    case Wave::Square: return f < 0.5 ? 1.0f : -1.0f;
    case Wave::Pulse: return f < duty ? 1.0f : -1.0f;
    case Wave::Saw: return static_cast<float>(2 * f - 1);
    // Runs from 1 at the start of the cycle through 0 at a quarter to -1 at the half, then back
    // up.
    case Wave::Triangle: return static_cast<float>(4 * std::fabs(f - 0.5) - 1);
    // Ignores the phase and takes a new random value per call. Adding, removing or lengthening a
    // noise note therefore shifts the random values of everything played after it in the same
    // clip.
    case Wave::Noise: return rng.Range(-1.0f, 1.0f);
    }
    return 0;
}

// Renders a note sample by sample: oscillator, low-pass, high-pass, envelope, then mixing into the
// track. The filter states start at zero for each note, so notes do not affect one another.
void Play(Track& t, const Note& n, engine::RandomGenerator& rng) {
    const long first = std::lround(n.start * RATE);
    const long count = std::lround((n.length + n.release) * RATE);
    double phase = 0, low = 0, lowForHigh = 0;
    for (long i = 0; i < count; ++i) {
        double tau = static_cast<double>(i) / RATE;
        // Reaches 1 at the end of the length and stays there, so pitch and cutoff hold their end
        // values through the release. The tiny minimum avoids dividing by a zero length.
        double progress = std::min(tau / std::max(n.length, 1e-6), 1.0);
        // Equal times give equal musical intervals: gliding from 320 to 160 Hz passes 226 Hz
        // halfway, half an octave down, and not 240.
        double freq = n.freqEnd > 0 ? n.freq * std::pow(n.freqEnd / n.freq, progress) : n.freq;
        if (n.vibratoHz > 0) freq *= std::pow(2.0, n.vibratoDepth * std::sin(TAU * n.vibratoHz * tau) / 12.0);
        // Summed step by step rather than computed as frequency times time, which would make the
        // phase jump, and click, whenever a glide or vibrato changes the frequency.
        phase += freq / RATE;
        double x = Oscillator(n.wave, phase, n.duty, rng);
        if (n.lowpass > 0) {
            double cutoff = n.lowpassEnd > 0 ? n.lowpass * std::pow(n.lowpassEnd / n.lowpass, progress) : n.lowpass;
            // Turns the cutoff into the share of the gap closed per sample: 600 Hz gives about
            // 0.157. The exponential keeps it between 0 and 1 for any positive cutoff, so the
            // filter cannot run away.
            double a = 1 - std::exp(-TAU * cutoff / RATE);
            low += a * (x - low);
            x = low;
        }
        // Subtracts a smoothed copy, leaving the fast part. It works on the output of the
        // low-pass, so setting both keeps a band between the two cutoffs.
        if (n.highpass > 0) {
            double a = 1 - std::exp(-TAU * n.highpass / RATE);
            lowForHigh += a * (x - lowForHigh);
            x -= lowForHigh;
        }
        double env = n.attack > 0 ? std::min(tau / n.attack, 1.0) : 1.0;
        // The decay counts from the start of the note, not from the end of the attack, so a slow
        // attack combined with a short decay lowers the peak.
        if (n.decay > 0) env *= std::exp(-tau / n.decay);
        // Scales whatever level the decay has left. With a length of 0.05 and a release of 0.02,
        // the factor is 0.5 at 0.06 s and reaches 0 where the loop ends.
        if (tau > n.length) env *= std::max(0.0, 1.0 - (tau - n.length) / std::max(n.release, 1e-6));
        t.Add(first + i, static_cast<float>(x * env * n.amp));
    }
}

// ---- Effects -------------------------------------------------------------------------------

using Effect = std::function<void(Track&, engine::RandomGenerator&)>;

// The seconds set the track size before build runs, so a recipe made longer needs a larger value
// here, or its end is cut.
struct EffectSpec {
    double seconds;
    Effect build;
};

Note Tone(double start, double length, double freq, Wave wave, float amp) {
    Note n;
    n.start = start;
    n.length = length;
    n.freq = freq;
    n.wave = wave;
    n.amp = amp;
    return n;
}

// Noise takes no notice of pitch, so the frequency of 1 has no effect; the low-pass cutoff gives
// the colour. Leaving lowpassEnd at 0 keeps that cutoff fixed.
Note Hiss(double start, double length, float amp, double lowpass, double lowpassEnd = 0) {
    Note n = Tone(start, length, 1, Wave::Noise, amp);
    n.lowpass = lowpass;
    n.lowpassEnd = lowpassEnd;
    return n;
}

void Arpeggio(Track& t, engine::RandomGenerator& rng, const std::vector<double>& notes, double start, double step,
              double lastLength, Wave wave, float amp) {
    for (size_t k = 0; k < notes.size(); ++k) {
        bool last = k + 1 == notes.size();
        Note n = Tone(start + k * step, last ? lastLength : step, Midi(notes[k]), wave, amp);
        n.decay = last ? lastLength * 0.6 : step * 1.5;
        n.release = last ? 0.08 : 0.03;
        n.lowpass = 5000;
        Play(t, n, rng);
        // A quiet sine an octave higher brightens each attack. It lasts one step even on the last
        // note, so the long ending is left to the main voice.
        Note sparkle = Tone(start + k * step, step, Midi(notes[k] + 12), Wave::Sine, amp * 0.35f);
        sparkle.decay = step;
        Play(t, sparkle, rng);
    }
}

// Recipes keyed by clip name, which must match GAME_CLIPS letter for letter. Building the map
// renders nothing; main calls a recipe once its track exists. Levels matter just relative to the
// other layers of the same clip, because Finish rescales the mix.
std::map<std::string, EffectSpec> Effects() {
    std::map<std::string, EffectSpec> e;
    e["ClickButtonMachine"] = {0.09, [](Track& t, engine::RandomGenerator& r) {
        Note tick = Tone(0, 0.035, 1800, Wave::Square, 0.35f);
        tick.freqEnd = 1100; tick.decay = 0.012; tick.lowpass = 6000;
        Play(t, tick, r);
        Note body = Tone(0, 0.05, 320, Wave::Sine, 0.5f);
        body.freqEnd = 160; body.decay = 0.02;
        Play(t, body, r);
        Note snap = Hiss(0, 0.015, 0.3f, 7000);
        snap.decay = 0.005;
        Play(t, snap, r);
    }};
    e["daily_gift"] = {0.55, [](Track& t, engine::RandomGenerator& r) {
        Arpeggio(t, r, {88, 95}, 0, 0.08, 0.4, Wave::Triangle, 0.45f);
    }};
    e["dailygift_start"] = {0.75, [](Track& t, engine::RandomGenerator& r) {
        Arpeggio(t, r, {72, 76, 79, 84, 88}, 0, 0.085, 0.35, Wave::Triangle, 0.4f);
        Note shimmer = Hiss(0.05, 0.5, 0.05f, 9000);
        shimmer.highpass = 4000; shimmer.decay = 0.25;
        Play(t, shimmer, r);
    }};
    e["daily_gift_success"] = {1.2, [](Track& t, engine::RandomGenerator& r) {
        // Three chords, at 0, 0.15 and 0.3 s: C major, F major over the same C, then C major again
        // with the upper octave added and held longer.
        for (double m : {72.0, 76.0, 79.0}) {
            Note a = Tone(0, 0.13, Midi(m), Wave::Square, 0.13f); a.lowpass = 3500; a.decay = 0.2;
            Play(t, a, r);
        }
        for (double m : {72.0, 77.0, 81.0}) {
            Note b = Tone(0.15, 0.13, Midi(m), Wave::Square, 0.13f); b.lowpass = 3500; b.decay = 0.2;
            Play(t, b, r);
        }
        for (double m : {72.0, 76.0, 79.0, 84.0}) {
            Note c = Tone(0.3, 0.75, Midi(m), Wave::Saw, 0.1f);
            c.lowpass = 3000; c.decay = 0.5; c.release = 0.12; c.vibratoHz = 5.5; c.vibratoDepth = 0.12;
            Play(t, c, r);
        }
        Note bell = Tone(0.3, 0.8, Midi(96), Wave::Sine, 0.15f); bell.decay = 0.3;
        Play(t, bell, r);
    }};
    e["daily_task_start"] = {0.4, [](Track& t, engine::RandomGenerator& r) {
        // Two chirps that each rise by a fifth, the second starting at the pitch where the first
        // ended. The first has faded out by 0.10 s, just before the second begins at 0.11.
        Note a = Tone(0, 0.08, 600, Wave::Sine, 0.5f); a.freqEnd = 900; a.decay = 0.05;
        Play(t, a, r);
        Note b = Tone(0.11, 0.12, 900, Wave::Sine, 0.5f); b.freqEnd = 1350; b.decay = 0.08;
        Play(t, b, r);
        Note c = Tone(0.11, 0.12, 1800, Wave::Triangle, 0.12f); c.freqEnd = 2700; c.decay = 0.06;
        Play(t, c, r);
    }};
    e["daily_task_success"] = {0.95, [](Track& t, engine::RandomGenerator& r) {
        Arpeggio(t, r, {79, 83, 86, 91}, 0, 0.07, 0.6, Wave::Pulse, 0.25f);
        Note shimmer = Hiss(0.2, 0.6, 0.05f, 10000);
        shimmer.highpass = 5000; shimmer.decay = 0.3;
        Play(t, shimmer, r);
    }};
    e["quaythuong1"] = {1.7, [](Track& t, engine::RandomGenerator& r) {
        // The wheel's ticks slow down as it turns out.
        double at = 0, gap = 0.045;
        // Each gap is 7% longer than the one before: ticks fall at 0, 0.045, 0.093, 0.145 and so
        // on, 19 in all. Stopping at 1.55 leaves room in the 1.7 s track for the last knock, which
        // lasts 0.04 s with its release.
        while (at < 1.55) {
            Note tick = Tone(at, 0.012, 2600, Wave::Square, 0.25f); tick.decay = 0.006; tick.lowpass = 7000;
            Play(t, tick, r);
            Note knock = Tone(at, 0.02, 700, Wave::Sine, 0.3f); knock.decay = 0.01;
            Play(t, knock, r);
            at += gap;
            gap *= 1.07;
        }
    }};
    e["Enemy_Die"] = {0.42, [](Track& t, engine::RandomGenerator& r) {
        Note squeal = Tone(0, 0.3, 700, Wave::Square, 0.3f);
        squeal.freqEnd = 90; squeal.decay = 0.12; squeal.lowpass = 2500; squeal.vibratoHz = 28; squeal.vibratoDepth = 1.5;
        Play(t, squeal, r);
        Note pop = Hiss(0, 0.3, 0.5f, 3500, 300);
        pop.decay = 0.09;
        Play(t, pop, r);
    }};
    e["Stone_Explose"] = {0.55, [](Track& t, engine::RandomGenerator& r) {
        Note crunch = Hiss(0, 0.45, 0.7f, 3000, 350);
        crunch.decay = 0.14;
        Play(t, crunch, r);
        // The start times come from the generator that has just fed the crunch, so changing the
        // crunch's length also moves the chips.
        for (int k = 0; k < 7; ++k) {
            Note chip = Hiss(r.Range(0.0f, 0.3f), 0.01, 0.35f, 6000);
            chip.highpass = 1500; chip.decay = 0.006;
            Play(t, chip, r);
        }
        Note thud = Tone(0, 0.15, 110, Wave::Sine, 0.45f); thud.freqEnd = 50; thud.decay = 0.08;
        Play(t, thud, r);
    }};
    e["Grenade_explosion"] = {1.0, [](Track& t, engine::RandomGenerator& r) {
        Note boom = Tone(0, 0.5, 120, Wave::Sine, 0.7f); boom.freqEnd = 38; boom.decay = 0.22;
        Play(t, boom, r);
        Note blast = Hiss(0, 0.95, 0.75f, 5000, 180);
        blast.decay = 0.25;
        Play(t, blast, r);
    }};
    e["smb_coin"] = {0.45, [](Track& t, engine::RandomGenerator& r) {
        // Has no decay, so it holds its level until the second note starts at 0.07 s and then
        // fades under it for 20 ms, leaving no gap.
        Note a = Tone(0, 0.07, Midi(83), Wave::Square, 0.28f); a.lowpass = 6000;
        Play(t, a, r);
        Note b = Tone(0.07, 0.36, Midi(88), Wave::Square, 0.28f); b.decay = 0.16; b.lowpass = 6000;
        Play(t, b, r);
    }};
    e["Bomb+1"] = {1.3, [](Track& t, engine::RandomGenerator& r) {
        Note boom = Tone(0, 0.7, 90, Wave::Sine, 0.8f); boom.freqEnd = 28; boom.decay = 0.35;
        Play(t, boom, r);
        Note rumble = Hiss(0, 1.25, 0.8f, 2200, 90);
        rumble.decay = 0.4;
        Play(t, rumble, r);
        Note crack = Hiss(0, 0.05, 0.4f, 9000);
        crack.decay = 0.02;
        Play(t, crack, r);
    }};
    e["Bullet10"] = {0.18, [](Track& t, engine::RandomGenerator& r) {
        Note pew = Tone(0, 0.15, 1500, Wave::Square, 0.3f); pew.freqEnd = 320; pew.decay = 0.06; pew.lowpass = 5000;
        Play(t, pew, r);
    }};
    e["Transform10"] = {0.85, [](Track& t, engine::RandomGenerator& r) {
        Note rise = Tone(0, 0.6, 200, Wave::Saw, 0.25f);
        rise.freqEnd = 1300; rise.lowpass = 1500; rise.lowpassEnd = 5000; rise.vibratoHz = 9; rise.vibratoDepth = 0.5;
        Play(t, rise, r);
        Note air = Hiss(0, 0.6, 0.12f, 800, 6000);
        // The slow attack makes the air swell along with the rising tone, and the ding enters at
        // 0.6 s, when that tone reaches its top.
        air.attack = 0.4;
        Play(t, air, r);
        Note ding = Tone(0.6, 0.2, Midi(91), Wave::Sine, 0.3f); ding.decay = 0.1; ding.release = 0.05;
        Play(t, ding, r);
    }};
    e["SoundBoss"] = {1.35, [](Track& t, engine::RandomGenerator& r) {
        // Roughly a root, a fifth and an octave. The top one is 0.5 Hz above twice the lowest, so
        // the two beat against each other about once every two seconds.
        for (double f : {55.0, 82.4, 110.5}) {
            Note horn = Tone(0, 1.1, f, Wave::Saw, 0.22f);
            horn.attack = 0.25; horn.decay = 0.9; horn.release = 0.2; horn.lowpass = 700; horn.vibratoHz = 4; horn.vibratoDepth = 0.15;
            Play(t, horn, r);
        }
    }};
    e["BulletLaser4"] = {0.3, [](Track& t, engine::RandomGenerator& r) {
        Note zap = Tone(0, 0.26, 2500, Wave::Saw, 0.22f);
        zap.freqEnd = 600; zap.decay = 0.12; zap.vibratoHz = 60; zap.vibratoDepth = 1.0; zap.lowpass = 7000;
        Play(t, zap, r);
        Note under = Tone(0, 0.26, 1250, Wave::Square, 0.12f); under.freqEnd = 300; under.decay = 0.1; under.lowpass = 4000;
        Play(t, under, r);
    }};
    e["BulletThunder"] = {0.42, [](Track& t, engine::RandomGenerator& r) {
        for (int k = 0; k < 14; ++k) {
            Note spark = Hiss(k * 0.022 + r.Range(0.0f, 0.01f), 0.018, r.Range(0.2f, 0.5f), 8000);
            spark.highpass = 1200; spark.decay = 0.008;
            Play(t, spark, r);
        }
        Note body = Hiss(0, 0.35, 0.3f, 2500, 600);
        body.decay = 0.12;
        Play(t, body, r);
        Note thump = Tone(0, 0.1, 70, Wave::Sine, 0.4f); thump.decay = 0.06;
        Play(t, thump, r);
    }};
    e["BulletRocket3"] = {0.45, [](Track& t, engine::RandomGenerator& r) {
        Note whoosh = Hiss(0, 0.4, 0.5f, 500, 3500);
        whoosh.attack = 0.08; whoosh.decay = 0.25;
        Play(t, whoosh, r);
        Note motor = Tone(0, 0.4, 150, Wave::Saw, 0.18f); motor.freqEnd = 90; motor.lowpass = 900; motor.decay = 0.2;
        Play(t, motor, r);
    }};
    e["MiniShipFly"] = {0.6, [](Track& t, engine::RandomGenerator& r) {
        Note air = Hiss(0, 0.55, 0.45f, 300, 2500);
        air.attack = 0.2; air.release = 0.05;
        Play(t, air, r);
        Note engine = Tone(0, 0.55, 300, Wave::Triangle, 0.2f); engine.freqEnd = 720; engine.attack = 0.1; engine.decay = 0.35;
        Play(t, engine, r);
    }};
    e["YellowShot"] = {0.12, [](Track& t, engine::RandomGenerator& r) {
        Note pew = Tone(0, 0.1, 2100, Wave::Square, 0.25f); pew.freqEnd = 900; pew.decay = 0.04; pew.lowpass = 6500;
        Play(t, pew, r);
    }};
    e["BossShot"] = {0.35, [](Track& t, engine::RandomGenerator& r) {
        Note pew = Tone(0, 0.3, 520, Wave::Square, 0.3f); pew.freqEnd = 120; pew.decay = 0.12; pew.lowpass = 2500;
        Play(t, pew, r);
        Note grit = Tone(0, 0.3, 260, Wave::Saw, 0.2f); grit.freqEnd = 60; grit.decay = 0.12; grit.lowpass = 1800;
        Play(t, grit, r);
    }};
    e["Teleport"] = {0.7, [](Track& t, engine::RandomGenerator& r) {
        Note warp = Tone(0, 0.6, 400, Wave::Sine, 0.35f);
        warp.freqEnd = 1700; warp.vibratoHz = 24; warp.vibratoDepth = 2.0; warp.decay = 0.5;
        Play(t, warp, r);
        // Enters 80 ms late, starting an octave above the warp and wobbling at a different rate,
        // so the two do not move in step.
        Note echo = Tone(0.08, 0.5, 800, Wave::Triangle, 0.12f);
        echo.freqEnd = 3000; echo.vibratoHz = 18; echo.vibratoDepth = 1.5; echo.decay = 0.3;
        Play(t, echo, r);
    }};
    e["BrokenGun"] = {0.55, [](Track& t, engine::RandomGenerator& r) {
        for (double f : {620.0, 1330.0, 2270.0, 3110.0}) {
            // Higher partials die sooner, as in struck metal: the decay is about 0.098 s at 620 Hz
            // and 0.060 s at 3110 Hz.
            Note clank = Tone(0, 0.2, f, Wave::Sine, 0.18f); clank.decay = 0.05 + 30.0 / f;
            Play(t, clank, r);
        }
        Note fizzle = Hiss(0.05, 0.45, 0.25f, 4000, 400);
        fizzle.decay = 0.18;
        Play(t, fizzle, r);
        Note sputter = Tone(0.08, 0.3, 180, Wave::Square, 0.12f); sputter.freqEnd = 60; sputter.vibratoHz = 17; sputter.vibratoDepth = 3; sputter.decay = 0.12; sputter.lowpass = 1500;
        Play(t, sputter, r);
    }};
    return e;
}

// ---- Music ---------------------------------------------------------------------------------

struct Chord {
    // In Home 1, with key 48, a root of 9 and minor true give A minor on note 57.
    int root;   // semitones above the key
    bool minor;
};

// Songs fills these fields by position, so reordering them or inserting one means rewriting each
// entry there.
struct Song {
    double bpm;
    int key;                    // MIDI note of the key's root (octave 3)
    bool minorKey;
    std::array<Chord, 4> chords; // one per bar
    int drums;                  // 0 none, 1 light, 2 driving
    bool lead;
    int bassStyle;              // 0 held, 1 eighths, 2 octaves
    float pad;
    int bars = 4;
};

// Semitones above the key for the seven scale steps. RenderSong takes the step modulo 7 and adds
// the octave itself.
const int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
const int MINOR[] = {0, 2, 3, 5, 7, 8, 10};

// The pitch drops from 150 to 42 Hz within the length, which gives the thump; 4 ms of noise on top
// marks the attack.
void Kick(Track& t, engine::RandomGenerator& r, double at, float amp) {
    Note k = Tone(at, 0.14, 150, Wave::Sine, amp); k.freqEnd = 42; k.decay = 0.09; k.release = 0.03;
    Play(t, k, r);
    Note click = Hiss(at, 0.004, amp * 0.3f, 6000);
    Play(t, click, r);
}

// A short tone for the drum's body under longer noise for the rattle. The high-pass at 800 Hz
// keeps the noise out of the kick's range.
void Snare(Track& t, engine::RandomGenerator& r, double at, float amp) {
    Note body = Tone(at, 0.08, 190, Wave::Triangle, amp * 0.5f); body.decay = 0.04;
    Play(t, body, r);
    Note rattle = Hiss(at, 0.16, amp, 6500);
    rattle.highpass = 800; rattle.decay = 0.06;
    Play(t, rattle, r);
}

void Hat(Track& t, engine::RandomGenerator& r, double at, float amp) {
    Note h = Hiss(at, 0.04, amp, 11000);
    h.highpass = 6000; h.decay = 0.015;
    Play(t, h, r);
}

// Lays the parts over one another in a track that main has sized to exactly bars times 16 steps. A
// step is a sixteenth, and times are multiples of stepSeconds, so the parts stay on the same grid.
void RenderSong(Track& t, const Song& s, engine::RandomGenerator& r, double stepSeconds) {
    const int* scale = s.minorKey ? MINOR : MAJOR;
    const int steps = s.bars * 16;
    auto at = [stepSeconds](int step) { return step * stepSeconds; };

    // Pads and bass follow the chords.
    for (int bar = 0; bar < s.bars; ++bar) {
        const Chord& c = s.chords[bar % 4];
        int root = s.key + c.root;
        int third = root + (c.minor ? 3 : 4), fifth = root + 7;
        double barStart = at(bar * 16), barLength = 16 * stepSeconds;
        if (s.pad > 0) {
            // The chord sounds an octave above its root, each tone as two saws detuned 0.08
            // semitones down and up, so six voices add up to the pad's level.
            for (int note : {root + 12, third + 12, fifth + 12}) {
                for (double detune : {-0.08, 0.08}) {
                    Note p = Tone(barStart, barLength, Midi(note + detune), Wave::Saw, s.pad);
                    // The release runs 0.3 s past the bar, so each chord overlaps the next. The
                    // last bar's tail wraps round to the first, which hides the seam.
                    p.attack = 0.25; p.release = 0.3; p.lowpass = 1400;
                    Play(t, p, r);
                }
            }
        }
        for (int k = 0; k < 8; ++k) {
            // The loop counts eighths. The held style keeps 0 and 4, giving two notes per bar,
            // each lasting 90% of half a bar.
            if (s.bassStyle == 0 && k % 4 != 0) continue;
            // The octave style lifts every second eighth: with a root of 40 it alternates between
            // 28 and 40.
            int note = root - 12 + (s.bassStyle == 2 && k % 2 == 1 ? 12 : 0);
            double length = s.bassStyle == 0 ? 8 * stepSeconds * 0.9 : 2 * stepSeconds * 0.8;
            Note b = Tone(barStart + k * 2 * stepSeconds, length, Midi(note), Wave::Square, 0.22f);
            b.lowpass = 600; b.release = 0.04; b.decay = s.bassStyle == 0 ? 0.6 : 0.25;
            Play(t, b, r);
        }
        // Arpeggio over the chord, in sixteenths.
        const int arp[] = {root + 24, third + 24, fifth + 24, third + 24};
        // Runs root, third, fifth, third four times per bar, two octaves above the chord's root.
        for (int k = 0; k < 16; ++k) {
            Note a = Tone(barStart + k * stepSeconds, stepSeconds * 0.9, Midi(arp[k % 4]), Wave::Pulse, 0.07f);
            a.decay = stepSeconds * 1.2; a.lowpass = 4000; a.release = 0.02;
            Play(t, a, r);
        }
    }

    // A lead: a two-bar phrase, played again with a changed ending.
    if (s.lead) {
        // Sixteen eighths, with -1 for a slot where no note starts. The parts played before this
        // use no noise, so the generator is still fresh and the melody follows from the clip's
        // name alone.
        std::vector<int> phrase(16, -1);
        int degree = 7; // an octave above the key's root, in scale steps
        for (int k = 0; k < 16; ++k) {
            // Slots 0, 4, 8 and 12 always get a note, and the short-circuit means they take no
            // draw here.
            if (k % 4 != 0 && r.Range(0, 10) < 3) continue;
            // Each note moves a small step from the previous one. The clamp confines the wander,
            // and the next line can lower the result to 2 at the least, so a degree cannot be
            // mistaken for the -1 of an empty slot.
            degree = std::clamp(degree + r.Range(-2, 3), 3, 12);
            // Lowers odd steps of the scale by one: 10 is step 3 of its octave, so it becomes 9,
            // while 7 is step 0 and stays.
            if (k % 8 == 0) degree -= (degree % 7) % 2; // strong beats land on chord tones of the key
            phrase[k] = degree;
        }
        for (int bar = 0; bar < s.bars; bar += 2) {
            for (int k = 0; k < 16; ++k) {
                int d = phrase[k];
                if (d < 0) continue;
                // In the repeat, the last four eighths drop by two steps on even slots and one on
                // odd ones: 8 becomes 6 at slot 12 and 7 at slot 13. The floor of 3 keeps the
                // ending from sinking too low.
                if (bar >= 2 && k >= 12) d = std::max(3, d - 2 + (k % 2));
                // A note is held through the empty slots after it: one at slot 4, with 5 and 6
                // empty and 7 filled, gets a length of 3 eighths.
                int length = 1;
                while (k + length < 16 && phrase[k + length] < 0 && length < 4) ++length;
                // Splits the degree into octave and scale step. In a minor key on 45, degree 9 is
                // one octave plus step 2, so 45 + 12 + 12 + 3 = 72.
                int note = s.key + 12 + 12 * (d / 7) + scale[d % 7];
                Note l = Tone(at(bar * 16 + k * 2), length * 2 * stepSeconds * 0.85, Midi(note), Wave::Pulse, 0.1f);
                l.duty = 0.3; l.lowpass = 3500; l.vibratoHz = 5.5; l.vibratoDepth = 0.1; l.release = 0.05;
                Play(t, l, r);
            }
        }
    }

    for (int step = 0; step < steps; ++step) {
        int inBar = step % 16;
        if (s.drums >= 1) {
            // Light drums kick on the first and third beats; driving ones kick on all four.
            if (inBar == 0 || inBar == 8 || (s.drums == 2 && (inBar == 4 || inBar == 12))) Kick(t, r, at(step), 0.6f);
            if (inBar == 4 || inBar == 12) Snare(t, r, at(step), s.drums == 2 ? 0.35f : 0.2f);
            // Driving drums put a hat on every sixteenth, light ones on every eighth. The hits
            // halfway between beats are twice as loud.
            if (s.drums == 2 ? true : inBar % 2 == 0) Hat(t, r, at(step), inBar % 4 == 2 ? 0.14f : 0.07f);
        }
    }
}

std::map<std::string, Song> Songs() {
    std::map<std::string, Song> m;
    m["Home 1"] = {124, 48, false, {{{0, false}, {9, true}, {5, false}, {7, false}}}, 1, false, 0, 0.035f};
    m["Home 2"] = {116, 45, true, {{{0, true}, {8, false}, {3, false}, {10, false}}}, 1, true, 0, 0.03f};
    // The closing {7, false} is a major chord on the fifth of a minor key. Its third lies 11
    // semitones above the key, just under the octave, and leads back into the first chord when the
    // loop restarts.
    m["Play 1"] = {150, 40, true, {{{0, true}, {8, false}, {10, false}, {7, false}}}, 2, true, 2, 0.02f};
    m["Play 2"] = {156, 38, true, {{{0, true}, {8, false}, {10, false}, {7, false}}}, 2, true, 1, 0.02f};
    m["Play 3"] = {144, 45, true, {{{0, true}, {10, false}, {8, false}, {7, false}}}, 2, true, 2, 0.02f};
    m["Play 4"] = {160, 43, true, {{{0, true}, {8, false}, {10, false}, {7, false}}}, 2, true, 1, 0.02f};
    m["BgBossWorld"] = {138, 36, true, {{{0, true}, {8, false}, {10, false}, {7, false}}}, 2, true, 2, 0.03f};
    m["BgmArena"] = {164, 42, true, {{{0, true}, {5, true}, {8, false}, {7, false}}}, 2, true, 1, 0.02f};
    m["BgmClan"] = {120, 46, false, {{{0, false}, {5, false}, {7, false}, {5, false}}}, 1, true, 1, 0.03f, 2};
    return m;
}

// A four-note run and a snare roll lead up to 0.5 s, where chord, top note, kick, cymbal and bass
// enter together. The longest tails end at 2.7 s, inside the 3.0 s track.
void Victory(Track& t, engine::RandomGenerator& r) {
    Arpeggio(t, r, {67, 72, 76, 79}, 0, 0.12, 0.12, Wave::Pulse, 0.2f);
    for (double m : {72.0, 76.0, 79.0, 84.0}) {
        Note c = Tone(0.5, 1.8, Midi(m), Wave::Saw, 0.08f);
        c.lowpass = 3200; c.decay = 1.4; c.release = 0.4; c.vibratoHz = 5; c.vibratoDepth = 0.1;
        Play(t, c, r);
    }
    Note top = Tone(0.5, 1.8, Midi(88), Wave::Pulse, 0.12f);
    top.lowpass = 4000; top.decay = 1.2; top.release = 0.4; top.vibratoHz = 5.5; top.vibratoDepth = 0.15;
    Play(t, top, r);
    // The roll grows from 0.08 to 0.22, with its last hit at 0.42 s, just ahead of the kick.
    for (int k = 0; k < 8; ++k) Snare(t, r, k * 0.06, 0.08f + 0.02f * k);
    Kick(t, r, 0.5, 0.7f);
    Note cymbal = Hiss(0.5, 1.8, 0.18f, 12000);
    cymbal.highpass = 5000; cymbal.decay = 0.7;
    Play(t, cymbal, r);
    Note bass = Tone(0.5, 1.6, Midi(48), Wave::Square, 0.2f); bass.lowpass = 500; bass.decay = 1.0; bass.release = 0.3;
    Play(t, bass, r);
}

void Defeat(Track& t, engine::RandomGenerator& r) {
    const double notes[] = {69, 67, 64, 60};
    for (int k = 0; k < 4; ++k) {
        bool last = k == 3;
        Note n = Tone(k * 0.45, last ? 1.4 : 0.4, Midi(notes[k]), Wave::Triangle, 0.35f);
        // The depth is set on all four notes, but a rate of 0 keeps the vibrato off until the
        // last.
        n.decay = last ? 1.0 : 0.5; n.release = last ? 0.4 : 0.05; n.vibratoHz = last ? 4.5 : 0; n.vibratoDepth = 0.2;
        Play(t, n, r);
    }
    for (double m : {45.0, 52.0, 57.0, 60.0}) {
        // Length and release reach 3.2 s, past the 3.0 s track. Add drops the excess, and the fade
        // in Finish smooths the cut.
        Note pad = Tone(0, 2.8, Midi(m), Wave::Saw, 0.06f); pad.attack = 0.3; pad.lowpass = 900; pad.release = 0.4; pad.decay = 2.0;
        Play(t, pad, r);
    }
    // Enters with the last melody note, whose start is 3 * 0.45 = 1.35 s.
    Note low = Tone(1.35, 1.4, Midi(33), Wave::Sine, 0.45f); low.decay = 0.9; low.release = 0.3;
    Play(t, low, r);
}

// ---- Output --------------------------------------------------------------------------------

uint32_t NameSeed(const std::string& name) {
    uint32_t h = 2166136261u;
    // Unsigned arithmetic wraps in a defined way, and unsigned char reads a byte the same whether
    // char is signed or not, so a name gives the same seed on each platform. std::hash makes no
    // such promise, and a changed seed would change the noise.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Scales the mix so that its loudest sample meets peakTarget, then converts it to 16 bits. A mix
// peaking at 1.8 with a target of 0.9 is halved, so recipes may add layers past 1 without
// clipping.
std::vector<int16_t> Finish(Track& t, float peakTarget, bool fadeEdges) {
    auto& s = t.samples();
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // A silent track has no peak to divide by and keeps a gain of 1.
    float gain = peak > 0 ? peakTarget / peak : 1;
    // Integer division gives 22 and 110 samples, about 1 ms and 5 ms.
    const size_t fadeIn = RATE / 1000, fadeOut = RATE / 200;
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        float v = s[i] * gain;
        // Loops skip this, since a fade at both edges would be heard as a dip on each repeat.
        if (fadeEdges) {
            if (i < fadeIn) v *= static_cast<float>(i) / fadeIn;
            // Written as a sum because s.size() - fadeOut would wrap round to a huge value on a
            // clip shorter than the fade.
            if (i + fadeOut > s.size()) v *= static_cast<float>(s.size() - i) / fadeOut;
        }
        // Scaling by 32767 after the clamp keeps both extremes within int16_t.
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    }
    return out;
}

// WAV numbers are little-endian. Writing byte by byte gives that order whatever the machine's own
// order is.
void Put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); }
void Put32(std::vector<uint8_t>& b, uint32_t v) { for (int k = 0; k < 4; ++k) b.push_back((v >> (8 * k)) & 0xFF); }
// Copies exactly four bytes without the terminator, so a tag needs four characters; hence the
// space in "fmt ".
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& pcm) {
    std::vector<uint8_t> b;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 make 36,
    // plus the samples.
    PutTag(b, "RIFF"); Put32(b, 36 + dataBytes); PutTag(b, "WAVE");
    // Format 1 is plain PCM, followed by one channel, the rate, bytes per second, bytes per frame
    // and bits per sample. The last four depend on one another, so a change to stereo or another
    // depth must update them together.
    PutTag(b, "fmt "); Put32(b, 16); Put16(b, 1); Put16(b, 1); Put32(b, RATE); Put32(b, RATE * 2); Put16(b, 2); Put16(b, 16);
    PutTag(b, "data"); Put32(b, dataBytes);
    for (int16_t v : pcm) Put16(b, static_cast<uint16_t>(v));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // If the file could not be opened, the stream is already in a failed state and the write does
    // nothing, so this one test covers that case too.
    return static_cast<bool>(out);
}

} // namespace

// Renders and writes the clips one after another. A clip that fails is reported and skipped, the
// rest are still made, and the exit code is 1 if any failed.
int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(NR_SOURCE_DIR) / "resources" / "audio";
    std::error_code ec;
    // With an error code passed in, a failure is reported through ec, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make %s: %s\n", folder.string().c_str(), ec.message().c_str());
        return 1;
    }
    const auto effects = Effects();
    const auto songs = Songs();
    size_t total = 0;
    int failures = 0;
    for (const auto& clip : synth::GAME_CLIPS) {
        std::string name = clip.name;
        // A new generator per clip means that adding, removing or reordering clips leaves the
        // bytes of the others unchanged.
        engine::RandomGenerator rng(NameSeed(name));
        std::vector<int16_t> pcm;
        if (auto e = effects.find(name); e != effects.end()) {
            Track t(e->second.seconds, false);
            e->second.build(t, rng);
            pcm = Finish(t, 0.9f, true);
        } else if (auto s = songs.find(name); s != songs.end()) {
            // A whole number of samples per sixteenth keeps every bar the same length.
            const Song& song = s->second;
            // At 150 bpm this is exactly 2205 samples, so four bars make 141120 samples or 6.4 s.
            // At 124 bpm, 2667.3 rounds to 2667, which shifts the tempo by a hair.
            long perStep = std::lround(RATE * 60.0 / song.bpm / 4);
            Track t(static_cast<size_t>(perStep) * song.bars * 16, true);
            // Passes the rounded step back as seconds. Using the exact tempo here would let the
            // notes drift away from the ring's length.
            RenderSong(t, song, rng, static_cast<double>(perStep) / RATE);
            pcm = Finish(t, 0.8f, false);
        } else if (name == "victory2") {
            Track t(3.0, false);
            Victory(t, rng);
            pcm = Finish(t, 0.85f, true);
        } else if (name == "Defeat 2") {
            Track t(3.0, false);
            Defeat(t, rng);
            pcm = Finish(t, 0.85f, true);
        } else {
            std::fprintf(stderr, "no recipe for clip %s\n", name.c_str());
            ++failures;
            continue;
        }
        std::filesystem::path file = folder / (name + ".wav");
        if (!WriteWav(file, pcm)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            ++failures;
            continue;
        }
        // The 44 is the size of the header that WriteWav puts before the samples.
        total += 44 + pcm.size() * 2;
        std::printf("%-20s %6.2f s\n", name.c_str(), static_cast<double>(pcm.size()) / RATE);
    }
    std::printf("%zu bytes in %s\n", total, folder.string().c_str());
    return failures == 0 ? 0 : 1;
}
