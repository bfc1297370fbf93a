/*
 * Plain enumerations without logic, used as argument types by the analytics hooks and as
 * configuration keys and event names. Apart from GameEvent, the values are written out, so
 * reordering the names does not change their numbers.
 */
#pragma once
// Enumerations passed to the analytics hooks and the remote configuration.

enum class LevelCaimpaign { Medium = 0, Hard = 1, Crazy = 2 };
enum class TypePvP { PVP2 = 0, PVP4 = 1 };
// Not interchangeable with LevelCaimpaign by number: 1 is Medium here but Hard there.
enum class TypeBossMode { Easy = 0, Medium = 1, Hard = 2 };
// The two PvP modes are 2 and 3 here but 0 and 1 in TypePvP, so a direct cast would turn PVP2 into
// Camgpaign.
enum class ModePlay { Camgpaign = 0, BossMode = 1, PvP2 = 2, PvP4 = 3, EndLess = 4, Tourmament = 5, Event = 6, BossWorld = 7, SpecialMode = 8 };
// Ships count from 1 and no name has the value 0, so a zero-initialised ShipType is neither a ship
// nor NoThing.
enum class ShipType { NoThing = -1, Ship1 = 1, Ship2 = 2, Ship3 = 3, Ship4 = 4, Ship5 = 5, Ship6 = 6, Ship7 = 7, Ship8 = 8, Ship9 = 9, Ship10 = 10 };

// After the first key, the keys come in pairs: the odd number is for spend_users, the next even
// one for not_spend_users.
enum class RemoteConfigKey {
    admob_mediation_show_percentage = 0,
    spend_users_show_ads_handler = 1,
    not_spend_users_show_ads_handler = 2,
    spend_users_get_crystal_percent = 3,
    not_spend_users_get_crystal_percent = 4,
    spend_users_get_crystal_downrate = 5,
    not_spend_users_get_crystal_downrate = 6,
    spend_users_gold_index = 7,
    not_spend_users_gold_index = 8,
};

// Event names of the second analytics logger.
enum class GameEvent {
    // Numbered implicitly from 0, so a name inserted anywhere but at the end shifts the number of
    // each one after it.
    inapp_buy_remove_ads_click, inapp_buy_remove_ads_success, inapp_buy_remove_ads_failed, level_data_parse_error,
    facebook_click_login, facebook_login_success, facebook_login_failed, google_click_login, google_login_success,
    google_login_failed, home_scene, mode_scene, game_pvp_scene, game_single_scene, friend_scene, quickplay_scene,
    matchtime_single, matchtime_pvp, friend_scene_click_leave_room, friend_scene_wait_timeout,
    popup_newrank_click_view_leaderboard, popup_newrank_click_no, mode_scene_click_create_room, mode_scene_click_quickplay,
    mode_scene_click_join_room, mode_scene_click_back, home_scene_click_leaderboard, home_scene_click_remove_ads,
    home_scene_click_single, home_scene_click_pvp, single_newscore_click_replay, single_newscore_click_home,
    single_over_click_replay, single_over_click_home, single_over_click_saveme, pvp_win_click_replay, pvp_win_click_home,
    pvp_lose_click_replay, pvp_lose_click_home, pause_click_home, pause_click_resume, pause_click_replay,
};
