/*
 * Runs the audio engine on clips made in memory, on WAV files and on a scene node, and compares
 * play state, clip time and gain with worked values. Most tests build a source with NewSource,
 * start it, step the game with Frames at 60 frames a second, then read the source back. Listener
 * volume, listener pause and the time scale are global, so a test that changes one puts it back
 * before its later checks. The last tests leave playback aside and cover where clip files are
 * found, how a damaged file is refused and what the shipped clips may weigh.
 */
#include "BuildPaths.h"
#include "engine/Audio.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "helpers/EngineTest.h"
#include "tools/synth/ClipList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// A silent clip of the given length, made in code (no file needed).
AudioClip* MakeClip(const std::string& name, float seconds) {
    // The sample count is cut to a whole number: 0.5 s gives 11025 zeros. With one channel,
    // samples divided by 22050 is the length in seconds, which the timing tests rely on.
    return AudioClip::Create(name, std::vector<int16_t>(static_cast<size_t>(seconds * 22050), 0), 1, 22050);
}

class AudioTest : public EngineTest {
protected:
    // The clip and the loop flag are set after the component is added, so callers start playback
    // themselves.
    AudioSource* NewSource(AudioClip* clip, bool loop = false) {
        SceneObject* go = SceneObject::Create("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = loop;
        return source;
    }
};

} // namespace

TEST_F(AudioTest, MissingClipPlaysNothingAndKeepsItsName) {
    AudioClip* missing = AudioClip::Load("NoSuchClip");
    // A name with no file still gives a clip object, so callers can hold and play it without a
    // null check.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->name(), "NoSuchClip");
    EXPECT_FALSE(missing->loaded());
    EXPECT_EQ(missing->length(), 0);
    EXPECT_EQ(AudioClip::Load("NoSuchClip"), missing); // cached, reported once
    EXPECT_EQ(AudioClip::Load(""), nullptr);
    // A name that climbs out of the folder also gives an unloaded clip rather than null.
    EXPECT_FALSE(AudioClip::Load("../../etc/passwd")->loaded());

    AudioSource* source = NewSource(missing);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(missing);
    source->PlayOneShot(nullptr);
    source->PlayDelayed(0.5f);
    // 40 frames are about 0.67 s, past the 0.5 s delay, so the delayed start has come due as well
    // before the checks.
    Frames(40);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_EQ(Audio::PlayingSourceCount(), 0u);
}

TEST_F(AudioTest, DecibelsMapToGainThroughTheGroups) {
    struct Case { float db; float gain; };
    // Gain is 10^(dB/20): -20 dB gives 10^-1 = 0.1. The scale has a floor at -80 dB, which counts
    // as silence, and GainToDb(0) returns that floor instead of minus infinity.
    const Case cases[] = {{0, 1}, {-80, 0}, {-120, 0}, {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-4) << c.db;
    EXPECT_FLOAT_EQ(AudioMixer::GainToDb(0), -80);
    EXPECT_NEAR(AudioMixer::GainToDb(0.5f), -6.0206f, 1e-3);

    AudioMixer& mixer = AudioMixer::Main();
    // A group is found by its own name or by its full path. at(0) throws on an empty result, so a
    // missing group fails the test here.
    AudioMixerGroup* sfx = mixer.FindMatchingGroups("SFX").at(0);
    AudioMixerGroup* bgm = mixer.FindMatchingGroups("BGM").at(0);
    EXPECT_EQ(sfx->path(), "Master/SFX");
    EXPECT_EQ(mixer.FindMatchingGroups("Master/BGM").at(0), bgm);

    AudioSource* fx = NewSource(MakeClip("fx", 1));
    fx->outputAudioMixerGroup = sfx;
    fx->volume = 0.5f;
    AudioSource* music = NewSource(MakeClip("music", 1));
    music->outputAudioMixerGroup = bgm;
    // The effective gain can be read without playing. It is the source's volume times the group's
    // gain and the listener's volume, here 0.5 * 1 * 1.
    EXPECT_FLOAT_EQ(fx->EffectiveGain(), 0.5f);

    ASSERT_TRUE(mixer.SetFloat("SFX_Volume", -80));
    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("SFX_Volume", db));
    EXPECT_FLOAT_EQ(db, -80);
    EXPECT_FLOAT_EQ(fx->EffectiveGain(), 0);
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 1); // other groups are untouched
    ASSERT_TRUE(mixer.SetFloat("SFX_Volume", 0));
    EXPECT_FLOAT_EQ(fx->EffectiveGain(), 0.5f);

    // The master group scales everything below it; the listener scales every source.
    ASSERT_TRUE(mixer.SetFloat("Master_Volume", -6.0206f));
    EXPECT_NEAR(music->EffectiveGain(), 0.5f, 1e-4);
    // Takes the master back to full gain; the listener check below expects 0.25 with no other
    // factor in it.
    mixer.ClearFloat("Master_Volume");
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 0.25f);
    AudioListener::SetVolume(1);
    music->mute = true;
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 0);
    // A source without a group ignores the mixer.
    fx->outputAudioMixerGroup = nullptr;
    mixer.SetFloat("SFX_Volume", -80);
    EXPECT_FLOAT_EQ(fx->EffectiveGain(), 0.5f);

    // An unknown parameter is refused in both directions, not created by the first write.
    EXPECT_FALSE(mixer.SetFloat("NoSuchParameter", 0));
    EXPECT_FALSE(mixer.GetFloat("NoSuchParameter", db));
}

TEST_F(AudioTest, ANonLoopingSourceStopsAfterItsLengthInGameTime) {
    AudioSource* source = NewSource(MakeClip("half", 0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The clip lasts 30 frames. Checking at 27 and again at 32 keeps both checks clear of rounding
    // at the exact end.
    Frames(27); // 0.45 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45f, 1e-3);
    Frames(5);  // 0.53 s
    EXPECT_FALSE(source->isPlaying());
    // Running out also rewinds: the time reads 0, not the clip's length.
    EXPECT_EQ(source->time(), 0);

    // Pitch 2 plays it twice as fast.
    source->pitch = 2;
    source->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, or 15 frames, so it still plays after 13 and has
    // ended after 16.
    Frames(13);
    EXPECT_TRUE(source->isPlaying());
    Frames(3);
    EXPECT_FALSE(source->isPlaying());

    // Looping goes on and wraps its time; clearing the loop ends it with the pass under way.
    source->pitch = 1;
    source->loop = true;
    source->Play();
    // Two full passes of 0.5 s and half of a third, so the time reads 1.25 - 1.0 = 0.25.
    Frames(75); // 1.25 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    source->loop = false;
    // The pass under way has 0.25 s left, or 15 frames; 18 take it past its end.
    Frames(18);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DelaysPausesAndTheListenerHoldTime) {
    AudioSource* source = NewSource(MakeClip("one", 1));
    source->PlayDelayed(0.25f);
    // A source waiting out its delay already counts as playing, while its clip time stays at 0.
    EXPECT_TRUE(source->isPlaying());
    Frames(12);
    EXPECT_EQ(source->time(), 0);
    Frames(18); // 0.5 s in: 0.25 s of the clip
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds, longer than the whole clip: had the pause not held the time, the clip would be
    // over.
    Frames(120);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());

    AudioListener::SetPause(true);
    // The listener's pause must hold the source by itself, since the source was just resumed. Only
    // 0.75 s are left, so a running clip would end within these 60 frames.
    Frames(60);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    AudioListener::SetPause(false);

    // Audio runs on unscaled time: a paused game still hears its music end.
    Time::SetTimeScale(0);
    // 0.75 s remain, or 45 frames, so 48 are enough even with the time scale at 0.
    Frames(48);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1);

    // Deactivating the object stops its source; playOnAwake plays again on activation.
    source->playOnAwake = true;
    source->Play();
    source->object()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->object()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapWithoutStoppingTheClip) {
    AudioClip* music = MakeClip("loop", 2);
    AudioClip* shot = MakeClip("shot", 0.2f);
    AudioSource* source = NewSource(music, true);
    source->Play();
    Frames(6);
    source->PlayOneShot(shot, 0.5f);
    source->PlayOneShot(shot);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, music);
    EXPECT_EQ(source->OneShotCount(), 2);
    // Each shot lasts 0.2 s, or 12 frames, so both are over after 14. The clip has run on for 6 +
    // 14 = 20 frames, untouched by them.
    Frames(14);
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 20 / 60.0f, 1e-3);

    // Stop ends the clip and every one-shot; a new clip set while playing stops the old one.
    source->PlayOneShot(shot);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
    source->Play();
    source->clip = shot;
    // The change is checked after one frame. The source is expected to stop, not to go on with the
    // new clip.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SourcesReadFromSceneFiles) {
    // The result is not kept: creating the clip makes its name known, and the scene node below
    // finds it by that name.
    MakeClip("Boom", 0.5f);
    Json node = Json::parse(R"({"name": "Fx", "components": [{"type": "AudioSource", "clip": "Boom",
        "outputAudioMixerGroup": "SFX", "volume": 0.8, "loop": false, "playOnAwake": true}]})");
    SceneObject* go = Builder::BuildObject(node, nullptr, "test");
    auto* source = go->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name(), "Boom");
    EXPECT_EQ(source->outputAudioMixerGroup, AudioMixer::Main().FindGroup("SFX"));
    // A missing clip would carry the right name too; playing shows that the one with samples was
    // found.
    EXPECT_TRUE(source->isPlaying());
    // Copies keep the clip and the group.
    SceneObject* copy = Instantiate(go);
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->clip, source->clip);
    EXPECT_EQ(copied->outputAudioMixerGroup, source->outputAudioMixerGroup);
}

TEST_F(AudioTest, AClipIsReadFromTheFolderItWasNamedIn) {
    // Its samples are read when first asked for, from the file its name found then.
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::path(::testing::TempDir()) / ("nr-clip-folder-" + std::to_string(::getpid()));
    fs::create_directories(dir / "audio");
    fs::copy_file(NR_SOURCE_DIR "/resources/audio/Bullet10.wav", dir / "audio/OnlyHere.wav", fs::copy_options::overwrite_existing);
    Resources::SetDataDir(dir.string());
    AudioClip* clip = AudioClip::Load("OnlyHere");
    // The data folder is switched back before the samples are asked for. A clip that looked its
    // name up again at that point would search the wrong folder and fail to load.
    Resources::SetDataDir(NR_TEST_DIR "/data");
    EXPECT_TRUE(clip->loaded());
    EXPECT_GT(clip->length(), 0);
    fs::remove_all(dir);
}

// A damaged sound whose data chunk claims 4 GB made the reader ask for all of it before reading.
TEST_F(AudioTest, ASoundWhoseChunkRunsPastItsFileIsRefused) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / ("nr-long-chunk-" + std::to_string(::getpid()) + ".wav");
    // 16-bit mono at 22050 Hz; the data chunk claims 0xfe000f82 bytes and holds 4.
    const unsigned char bytes[] = {'R', 'I', 'F', 'F', 0x28, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                   1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0, 2, 0, 16, 0,
                                   'd', 'a', 't', 'a', 0x82, 0x0f, 0x00, 0xfe, 1, 0, 2, 0};
    // The length is passed because the bytes hold zeros, which would end a plain C string early.
    std::string wav(reinterpret_cast<const char*>(bytes), sizeof bytes);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(file, std::ios::binary) << wav;
    std::vector<int16_t> pcm;
    int channels = 0, frequency = 0;
    EXPECT_FALSE(ReadWavFile(file.string(), pcm, channels, frequency));
    EXPECT_TRUE(pcm.empty());
    // The same sound with its true length reads.
    wav[40] = 4, wav[41] = wav[42] = wav[43] = 0;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << wav;
    ASSERT_TRUE(ReadWavFile(file.string(), pcm, channels, frequency));
    // Four bytes of 16-bit mono are two samples.
    EXPECT_EQ(pcm.size(), 2u);
    EXPECT_EQ(frequency, 22050);
    std::filesystem::remove(file);
}

TEST(AudioClips, EveryClipTheGamePlaysIsShippedSmall) {
    Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    uintmax_t bytes = 0;
    for (const auto& c : synth::GAME_CLIPS) {
        SCOPED_TRACE(c.name);
        AudioClip* clip = AudioClip::Load(c.name);
        // Stops at the first clip that fails to load; the trace above names it.
        ASSERT_TRUE(clip->loaded());
        EXPECT_EQ(clip->frequency(), synth::SAMPLE_RATE);
        EXPECT_EQ(clip->channels(), 1);
        bool music = c.kind == synth::ClipKind::MusicLoop || c.kind == synth::ClipKind::MusicOnce;
        EXPECT_GE(clip->length(), music ? 2.0f : 0.05f);
        EXPECT_LE(clip->length(), music ? 12.0f : 2.0f);
        // Not silent.
        int peak = 0;
        // Working in int leaves room for 32768, the size of the lowest 16-bit sample.
        for (int16_t s : clip->pcm()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000);
        bytes += std::filesystem::file_size(std::string(NR_SOURCE_DIR "/resources/audio/") + c.name + ".wav");
    }
    // The limit of 5 MiB is for all the clips together, added up from their file sizes.
    EXPECT_LT(bytes, 5u * 1024 * 1024);
}
