/*
 * Checks the sound service and the per-object SoundFollow through their logical state, such as
 * clips, volumes, play times and mixer levels, so no audio device is needed. The manager is
 * created by the first call to Sound(), which reads the preferences and the template at that
 * moment. A test that wants other preferences or another data folder must therefore set them
 * before that call. Settings then travel from the manager to its sources, the mixer and Context.
 * The mixer and Context are shared by the whole process, so the fixture puts them back before each
 * test.
 */
#include "BuildPaths.h"
#include "core/SoundFollow.h"
#include "core/SoundManager.h"

#include "state/Context.h"
#include "state/GAMESTATE.h"

#include "helpers/EngineTest.h"

#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <algorithm>

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Prefs;

namespace {

enum class Channel { Interface, Effect, Music };

bool Lists(const std::vector<AudioClip*>& list, const std::string& name) {
    // Null entries in a list are skipped, so an empty slot counts as not listed instead of
    // crashing the search.
    return std::any_of(list.begin(), list.end(), [&](AudioClip* c) { return c && c->name() == name; });
}

float Db(const char* parameter) {
    // The start value is one that no check here expects (they want 0 or -80), so a parameter that
    // could not be read cannot pass for a real level.
    float db = 99;
    AudioMixer::Main().GetFloat(parameter, db);
    return db;
}

class SoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetDataDir(std::string(NR_SOURCE_DIR) + "/resources");
        // Levels left by an earlier test would otherwise show up in this one, most of all where
        // the manager has no mixer and does not write them.
        AudioMixer::Main().ClearFloat(SoundManager::SFX_VOLUME);
        AudioMixer::Main().ClearFloat(SoundManager::BGM_VOLUME);
        Context::soundSetting = 1;
        Context::musicSetting = 1;
    }
    static SoundManager* Sound() { return SoundManager::Instance(); }
};

} // namespace

TEST_F(SoundTest, TheManagerCarriesEveryClipOfTheGameOnItsChannel) {
    SoundManager* sound = Sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(SoundManager::instance.Get(), sound);
    // The service has to sit in the persistent scene so that it lives on when scenes change.
    EXPECT_EQ(sound->object()->scene(), &engine::World::Instance().PersistentScene());
    ASSERT_NE(sound->mixer, nullptr);
    EXPECT_EQ(sound->mixerGroupSFX, AudioMixer::Main().FindGroup("SFX"));
    EXPECT_EQ(sound->mixerGroupBGM, AudioMixer::Main().FindGroup("BGM"));
    ASSERT_TRUE(sound->fxSource && sound->musicSource && sound->uiSource);
    // Effects and interface sounds share the SFX group, so one mixer level covers both, while
    // music has its own.
    EXPECT_EQ(sound->fxSource->outputAudioMixerGroup, sound->mixerGroupSFX);
    EXPECT_EQ(sound->uiSource->outputAudioMixerGroup, sound->mixerGroupSFX);
    EXPECT_EQ(sound->musicSource->outputAudioMixerGroup, sound->mixerGroupBGM);

    const std::pair<const char*, Channel> clips[] = {
        {GAMESTATE::SOUND_CLICK, Channel::Interface},       {GAMESTATE::SOUND_CLICK_GETCOINDAILY, Channel::Interface},
        {GAMESTATE::SOUND_DAILY_START, Channel::Interface}, {GAMESTATE::SOUND_DAILY_SUCCESS, Channel::Interface},
        {GAMESTATE::SOUND_DAILYTASK_START, Channel::Interface}, {GAMESTATE::SOUND_DAILYTASK_SUCCESS, Channel::Interface},
        {GAMESTATE::SOUND_SPIN, Channel::Interface},        {GAMESTATE::SOUND_ENEMY_DIE, Channel::Effect},
        {GAMESTATE::SOUND_STONE_EXPLOSE, Channel::Effect},  {GAMESTATE::SOUND_EXPLOSE1, Channel::Effect},
        {GAMESTATE::SOUND_COIN, Channel::Effect},           {GAMESTATE::SOUND_BOMB, Channel::Effect},
        {GAMESTATE::SOUND_BULLET10, Channel::Effect},       {GAMESTATE::SOUND_TRANSFORM10, Channel::Effect},
        {GAMESTATE::SOUND_MINI_4, Channel::Effect},         {GAMESTATE::SOUND_MINI_5, Channel::Effect},
        {GAMESTATE::SOUND_MINI_3, Channel::Effect},         {GAMESTATE::SOUND_MINI_FLY, Channel::Effect},
        {GAMESTATE::SOUND_MINI_1_2, Channel::Effect},       {GAMESTATE::SOUND_MINI_7, Channel::Effect},
        {GAMESTATE::SOUND_TELEPORT, Channel::Effect},       {GAMESTATE::SOUND_BROKEN_GUN, Channel::Effect},
        {GAMESTATE::SOUND_TWIN_LASER, Channel::Effect},     {GAMESTATE::SOUND_BOSS_WORLD, Channel::Effect},
        {GAMESTATE::MUSIC_MENU1, Channel::Music},           {GAMESTATE::MUSIC_MENU2, Channel::Music},
        {GAMESTATE::MUSIC_GAMEPLAY1, Channel::Music},       {GAMESTATE::MUSIC_GAMEPLAY2, Channel::Music},
        {GAMESTATE::MUSIC_GAMEPLAY3, Channel::Music},       {GAMESTATE::MUSIC_GAMEPLAY4, Channel::Music},
        {GAMESTATE::MUSIC_VICTORY2, Channel::Music},        {GAMESTATE::MUSIC_DEFEAT, Channel::Music},
        {GAMESTATE::MUSIC_BOSS_WORLD, Channel::Music},      {GAMESTATE::MUSIC_ARENA, Channel::Music},
        {GAMESTATE::MUSIC_CLAN, Channel::Music},
    };
    for (const auto& [name, channel] : clips) {
        // Comparing with a bool checks presence and absence at once. A coin sound must be on the
        // effect list and must also be missing from the interface and music lists, since playing
        // by name searches only the channel's own list.
        EXPECT_EQ(Lists(sound->listSoundUI, name), channel == Channel::Interface) << name;
        EXPECT_EQ(Lists(sound->listSoundFx, name), channel == Channel::Effect) << name;
        EXPECT_EQ(Lists(sound->listMusic, name), channel == Channel::Music) << name;
        // Load also hands back a clip for a name without a file, so loaded() is what shows that
        // the file is there.
        EXPECT_TRUE(AudioClip::Load(name)->loaded()) << name << " has no sound file";
    }

    // The start-up scene holding a second copy does not double the service.
    engine::SceneObject* again = engine::Instantiate(engine::Resources::LoadTemplate(SoundManager::TEMPLATE));
    ASSERT_NE(again, nullptr);
    // The copy knows that it is a duplicate right after it is created; the frame below gives it
    // time to go before the service is asked for again.
    EXPECT_TRUE(again->GetComponent<SoundManager>()->IsDuplicate());
    Frames(1);
    EXPECT_EQ(SoundManager::Instance(), sound);
}

TEST_F(SoundTest, ChannelsPlayByNameHeadlessWithTheirLogicalState) {
    SoundManager* sound = Sound();
    EXPECT_FALSE(engine::Audio::HasDevice());

    // Interface: a new sound cuts the last; a loop ends at once when stopped.
    sound->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    EXPECT_EQ(sound->uiSource->clip->name(), GAMESTATE::SOUND_CLICK);
    EXPECT_TRUE(sound->uiSource->isPlaying());
    sound->PlaySoundUI(GAMESTATE::SOUND_SPIN, true);
    EXPECT_EQ(sound->uiSource->clip->name(), GAMESTATE::SOUND_SPIN);
    EXPECT_TRUE(sound->uiSource->loop);
    Frames(3);
    sound->StopSoundUI();
    EXPECT_FALSE(sound->uiSource->isPlaying());
    // Stopping must clear the loop flag too, not only end the playback.
    EXPECT_FALSE(sound->uiSource->loop);

    // Effects overlap.
    sound->PlaySoundFx(GAMESTATE::SOUND_ENEMY_DIE);
    sound->PlaySoundFx(GAMESTATE::SOUND_COIN);
    sound->PlaySoundFx(GAMESTATE::SOUND_ENEMY_DIE);
    // Each call adds a voice, even for a clip that is already sounding: enemy, coin and enemy
    // again make three.
    EXPECT_EQ(sound->fxSource->OneShotCount(), 3);
    sound->StopSoundFx();
    EXPECT_EQ(sound->fxSource->OneShotCount(), 0);

    // Music: the next track replaces the one playing; a track played once ends by itself.
    sound->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
    Frames(30);
    // This shows that the first track has really moved on, so the near-zero time after the next
    // PlayMusic proves a start from the beginning.
    EXPECT_GT(sound->musicSource->time(), 0.4f);
    sound->PlayMusic(GAMESTATE::MUSIC_VICTORY2, false);
    EXPECT_EQ(sound->musicSource->clip->name(), GAMESTATE::MUSIC_VICTORY2);
    EXPECT_FALSE(sound->musicSource->loop);
    EXPECT_LT(sound->musicSource->time(), 0.1f);
    // The extra 0.2 s carries the clock past the end of the clip. A track that looped would still
    // be playing then.
    Seconds(sound->musicSource->clip->length() + 0.2);
    EXPECT_FALSE(sound->musicSource->isPlaying());

    // A name on another channel's list, or on none, plays nothing there and breaks nothing.
    sound->StopAllSound();
    sound->PlayMusic(GAMESTATE::SOUND_CLICK, true);
    sound->PlaySoundUI("NoSuchClip", false);
    sound->PlaySoundFx("");
    EXPECT_FALSE(sound->musicSource->isPlaying());
    EXPECT_FALSE(sound->uiSource->isPlaying());
    EXPECT_EQ(sound->fxSource->OneShotCount(), 0);

    // A listed clip whose file is missing is silent, not a crash.
    sound->listSoundFx.push_back(AudioClip::Load("MissingOnDisk"));
    sound->PlaySoundFx("MissingOnDisk");
    Frames(2);
}

TEST_F(SoundTest, SwitchedOffAtStartIsSilentUntilSwitchedOn) {
    // This has to be stored before Sound() creates the manager, because the switches are applied
    // at that point.
    Prefs::SetInt(SoundManager::PREF_SOUND, 0); // "Music" absent: on by default
    SoundManager* sound = Sound();
    EXPECT_EQ(sound->GetSoundPref(), 0);
    EXPECT_EQ(sound->GetMusicPref(), 1);
    EXPECT_FLOAT_EQ(sound->fxSource->volume, 0);
    EXPECT_FLOAT_EQ(sound->uiSource->volume, 0);
    EXPECT_FLOAT_EQ(sound->musicSource->volume, 1);
    // Switching off works in two places: the volume of the sources goes to 0 and the mixer level
    // to -80 dB. Both have to come back when the switch is turned on.
    EXPECT_FLOAT_EQ(Db(SoundManager::SFX_VOLUME), -80);
    EXPECT_FLOAT_EQ(Db(SoundManager::BGM_VOLUME), 0);
    EXPECT_EQ(Context::soundSetting, 0);
    EXPECT_EQ(Context::musicSetting, 1);

    sound->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    sound->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
    EXPECT_TRUE(sound->uiSource->isPlaying()); // started, but not heard
    EXPECT_FLOAT_EQ(sound->uiSource->EffectiveGain(), 0);
    EXPECT_GT(sound->musicSource->EffectiveGain(), 0.99f);

    sound->SetSoundPref(1);
    // The fallback of -1 tells a stored value from a missing key.
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
    EXPECT_FLOAT_EQ(sound->fxSource->volume, 1);
    EXPECT_FLOAT_EQ(sound->uiSource->volume, 1);
    EXPECT_FLOAT_EQ(Db(SoundManager::SFX_VOLUME), 0);
    // The click was started while the sound was off and nothing has played it again, so turning
    // the switch on must make a running sound audible.
    EXPECT_GT(sound->uiSource->EffectiveGain(), 0.99f);
    EXPECT_EQ(Context::soundSetting, 1);

    sound->SetMusicPref(0);
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    EXPECT_FALSE(Prefs::Store().HasPendingChanges()); // written at once
    EXPECT_FLOAT_EQ(sound->musicSource->volume, 0);
    EXPECT_FLOAT_EQ(Db(SoundManager::BGM_VOLUME), -80);
    EXPECT_FLOAT_EQ(sound->musicSource->EffectiveGain(), 0);
    EXPECT_EQ(Context::musicSetting, 0);
    sound->SetMusicPref(1);
    EXPECT_FLOAT_EQ(Db(SoundManager::BGM_VOLUME), 0);
    EXPECT_FLOAT_EQ(sound->musicSource->volume, 1);
}

TEST_F(SoundTest, WithoutItsTemplateTheManagerStillSwitchesItsOwnSources) {
    Prefs::SetInt(SoundManager::PREF_MUSIC, 0);
    // With no template in this folder, the manager has to build its own object and sources, and it
    // gets neither a mixer nor clips.
    engine::Resources::SetDataDir(NR_TEST_DIR "/data");
    SoundManager* sound = Sound();
    EXPECT_EQ(sound->object()->name(), "[SoundManager]");
    EXPECT_EQ(sound->mixer, nullptr);
    ASSERT_TRUE(sound->fxSource && sound->musicSource && sound->uiSource);
    // The switch is honoured even with no mixer to turn down.
    EXPECT_FLOAT_EQ(sound->musicSource->volume, 0);
    sound->PlayMusic(GAMESTATE::MUSIC_MENU1, true); // no clips: nothing
    EXPECT_FALSE(sound->musicSource->isPlaying());
    sound->SetSoundPref(0);
    EXPECT_FLOAT_EQ(sound->fxSource->volume, 0);
    // The level stays at 0 where the manager with a template would have set -80; only its own
    // sources are turned down.
    EXPECT_FLOAT_EQ(Db(SoundManager::SFX_VOLUME), 0); // the mixer is not this manager's
}

TEST_F(SoundTest, SoundFollowStartsMusicOncePerSwitchChange) {
    // 44100 silent samples in one channel at 22050 Hz last 2 s.
    AudioClip* loop = AudioClip::Create("FollowLoop", std::vector<int16_t>(22050 * 2, 0), 1, 22050);
    engine::SceneObject* go = engine::SceneObject::Create("Engine hum");
    auto* source = go->AddComponent<AudioSource>();
    // The source must not start by itself, so that any playback seen below comes from SoundFollow.
    source->playOnAwake = false;
    source->loop = true;
    source->clip = loop;
    auto* follow = go->AddComponent<SoundFollow>();
    // This makes the component obey the music switch instead of the sound switch, which is why
    // Context::musicSetting is changed below.
    follow->musicNotSound = true;

    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(follow->checkMusic);
    Frames(30);
    // A source started anew in each frame would stay close to 0, so a time past 0.4 s shows that
    // it was started once and left alone.
    EXPECT_GT(source->time(), 0.4f); // not restarted every frame

    Context::musicSetting = 0;
    Frames(2);
    // Switching the music off pauses the source and does not stop it, and switching it on again
    // has to set it playing without any call to the component.
    EXPECT_TRUE(source->isPaused());
    EXPECT_TRUE(follow->checkMusic2);
    Context::musicSetting = 1;
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, SoundFollowPlaysUnderTheSoundSwitch) {
    AudioClip* blip = AudioClip::Create("FollowBlip", std::vector<int16_t>(22050, 0), 1, 22050);
    engine::SceneObject* go = engine::SceneObject::Create("Boss roar");
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* follow = go->AddComponent<SoundFollow>();
    follow->randomMusic = true;
    // With a single clip in the list, the random choice can only give this one.
    follow->clips = {blip};
    follow->playOnAwake = true;
    Frames(1);
    EXPECT_EQ(source->clip, blip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(SoundFollow::isSound);

    // The settings switch reaches the per-object sounds.
    follow->StopSound();
    // The switch is changed through the manager and not in Context directly, so the test covers
    // the whole way from the setting to the component.
    Sound()->SetSoundPref(0);
    follow->PlaySound();
    EXPECT_FALSE(source->isPlaying());
    Sound()->SetSoundPref(1);
    follow->PlaySound();
    EXPECT_TRUE(source->isPlaying());
}
