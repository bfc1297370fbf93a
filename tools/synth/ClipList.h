/*
 * Pairs each clip name with a kind in a compile-time table and sets the sample rate for rendering.
 * SynthClips walks the table in order and looks each name up among its recipes, so a name added
 * here without a recipe there is reported and makes that tool exit with 1.
 */
#pragma once
// Every clip name the game plays, and how it is played. SynthClips writes one WAV file for each
// into resources/audio; the sound manager finds them by these names.
namespace synth {

// SynthClips picks a recipe by name and does not read the kind, so changing a kind leaves the
// written WAV as it was.
enum class ClipKind { Interface, Effect, MusicLoop, MusicOnce };

struct ClipName {
    // Also the file name without its extension and the seed of the clip's noise, so renaming a
    // clip can change its sound.
    const char* name;
    ClipKind kind;
};

inline constexpr ClipName GAME_CLIPS[] = {
    {"ClickButtonMachine", ClipKind::Interface},
    {"daily_gift", ClipKind::Interface},
    {"dailygift_start", ClipKind::Interface},
    {"daily_gift_success", ClipKind::Interface},
    {"daily_task_start", ClipKind::Interface},
    {"daily_task_success", ClipKind::Interface},
    {"quaythuong1", ClipKind::Interface},
    {"Enemy_Die", ClipKind::Effect},
    {"Stone_Explose", ClipKind::Effect},
    {"Grenade_explosion", ClipKind::Effect},
    {"smb_coin", ClipKind::Effect},
    {"Bomb+1", ClipKind::Effect},
    {"Bullet10", ClipKind::Effect},
    {"Transform10", ClipKind::Effect},
    {"SoundBoss", ClipKind::Effect},
    {"BulletLaser4", ClipKind::Effect},
    {"BulletThunder", ClipKind::Effect},
    {"BulletRocket3", ClipKind::Effect},
    {"MiniShipFly", ClipKind::Effect},
    {"YellowShot", ClipKind::Effect},
    {"BossShot", ClipKind::Effect},
    {"Teleport", ClipKind::Effect},
    {"BrokenGun", ClipKind::Effect},
    {"Home 1", ClipKind::MusicLoop},
    {"Home 2", ClipKind::MusicLoop},
    {"Play 1", ClipKind::MusicLoop},
    {"Play 2", ClipKind::MusicLoop},
    {"Play 3", ClipKind::MusicLoop},
    {"Play 4", ClipKind::MusicLoop},
    {"BgBossWorld", ClipKind::MusicLoop},
    {"BgmArena", ClipKind::MusicLoop},
    {"BgmClan", ClipKind::MusicLoop},
    {"victory2", ClipKind::MusicOnce},
    {"Defeat 2", ClipKind::MusicOnce},
};

inline constexpr int SAMPLE_RATE = 22050;

} // namespace synth
