/*
 * Defines the text keys once, as a macro list, and generates from it the enumeration and the key
 * count here and the name table in the source file. Because all three expand the same list in the
 * same order, a key's number, its name and the total cannot drift apart. The conversion functions
 * and the EnumNames specialisation at the end rely on that match: the value of a key is also its
 * position in the name table.
 */
#pragma once
// The text keys the code looks up, in their fixed order (0 .. 296). A member's name is its key
// in the translation files; some further keys are looked up by text only.
#include "engine/FieldCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// X is the name of a macro taking one argument, applied to each key in turn; whoever expands the
// list defines it just before and undefines it after. The order gives the numbers:
// msg_restart_game_update is 0, msg_last_game_state is 2 and btn_bossworld is 296. Inserting or
// removing a key in the middle shifts every later number, while appending leaves the existing ones
// alone. The spelling of an entry is also its lookup text, so title_damage_silve has to stay as it
// is unless the translation files change with it.
#define NR_LOCALIZATION_KEYS(X) \
    X(msg_restart_game_update) \
    X(msg_confirm_save_cloud) \
    X(msg_last_game_state) \
    X(msg_join_room_failed) \
    X(pvp_one_player_left_room) \
    X(msg_start_game_failed) \
    X(msg_load_game_timeout) \
    X(msg_wait_one_player_timeout) \
    X(msg_wait_one_player_timeout_find) \
    X(title_loading_tournament) \
    X(title_create_database) \
    X(title_round) \
    X(txt_defeated) \
    X(txt_disconnected) \
    X(msg_recommend_cp) \
    X(title_rank_bronze) \
    X(title_rank_silver) \
    X(title_rank_gold) \
    X(title_rank_platinum) \
    X(title_rank_diamond) \
    X(msg_check_internet) \
    X(title_achievement) \
    X(title_new_land) \
    X(msg_pass_level) \
    X(title_miniboss) \
    X(msg_defeat_boss_easy) \
    X(title_boss_slayer) \
    X(msg_defeat_boss_medium) \
    X(title_gian_buster) \
    X(msg_defeat_boss_hard) \
    X(title_ad_victoriam) \
    X(msg_get_victory_campaign) \
    X(title_cant_stop) \
    X(msg_play_endless) \
    X(title_duelist) \
    X(msg_play_pvp) \
    X(title_everyday) \
    X(msg_maximum_wave_passed) \
    X(title_wave_rider) \
    X(msg_pass_wave_campaign) \
    X(title_exterminator) \
    X(msg_kill_aliens) \
    X(title_annihilator) \
    X(msg_kill_boss) \
    X(title_addicted) \
    X(msg_use_booster) \
    X(title_armed_to_the_teeth) \
    X(msg_upgrade) \
    X(title_lucky_today) \
    X(msg_roll_lucky) \
    X(btn_done) \
    X(title_leaderboard) \
    X(btn_global) \
    X(btn_friend) \
    X(title_level) \
    X(title_star) \
    X(title_endless) \
    X(setting_sound) \
    X(setting_music) \
    X(setting_control) \
    X(setting_position) \
    X(setting_drag) \
    X(setting_touch) \
    X(setting_center) \
    X(setting_bottom) \
    X(setting_language) \
    X(btn_claim) \
    X(btn_spin) \
    X(btn_free) \
    X(btn_wait) \
    X(msg_wait) \
    X(msg_you_got) \
    X(msg_out_of_turn) \
    X(btn_starter_pack) \
    X(btn_buy) \
    X(btn_try_now) \
    X(btn_limit_lv) \
    X(title_power) \
    X(title_max) \
    X(msg_require_level) \
    X(msg_combat_power) \
    X(msg_earn_gold_campaign) \
    X(msg_earn_gold_endless) \
    X(msg_earn_gold_boss) \
    X(msg_earn_gold_pvp) \
    X(msg_get_gold_in_game) \
    X(msg_watch_video) \
    X(btn_watch) \
    X(title_king_pack) \
    X(msg_get_crystal) \
    X(title_spaceship_pack) \
    X(msg_unlocks_thunder_blade) \
    X(title_supply_pack) \
    X(msg_adds_b_hearts_shields) \
    X(title_ultra_pack) \
    X(msg_unlocks_phantom_assassin) \
    X(title_lite_pack) \
    X(msg_adds_b_hearts_gold) \
    X(title_trial_pack) \
    X(msg_add_trial) \
    X(title_breaker_pack) \
    X(msg_unlock_sound_breaker) \
    X(title_double_gold) \
    X(msg_add_booster1) \
    X(title_super_pack) \
    X(msg_add_booster2) \
    X(title_heart_pack) \
    X(msg_add_hearts) \
    X(title_bomb_pack) \
    X(msg_adds_bombs) \
    X(title_shield_pack) \
    X(msg_adds_shields) \
    X(btn_remove_ads) \
    X(msg_remove_ads_forever) \
    X(btn_double_gold) \
    X(msg_double_gold) \
    X(msg_get_crestals) \
    X(btn_multiplayer) \
    X(msg_each_type_pvp_double) \
    X(msg_each_type_pvp_x4) \
    X(btn_quick_play) \
    X(btn_create_room) \
    X(btn_join_room) \
    X(msg_choose_bet_amount) \
    X(msg_enter_room_code) \
    X(msg_code_room_not_valid) \
    X(btn_join) \
    X(title_text) \
    X(btn_friends) \
    X(btn_invite_fr) \
    X(btn_campaign) \
    X(btn_endless) \
    X(msg_choose_boosters_start) \
    X(msg_highest_wave) \
    X(msg_in_this_mode_earn_gold) \
    X(btn_boss) \
    X(btn_easy) \
    X(btn_medium) \
    X(btn_hard) \
    X(msg_start_with_spaceship) \
    X(msg_not_enough_gold) \
    X(msg_not_enough_crystal) \
    X(btn_yes) \
    X(btn_no) \
    X(msg_not_enough_star) \
    X(msg_pass_hard_mode_first) \
    X(msg_pass_x_lv_campaign_first) \
    X(popup_do_you_like_game) \
    X(popup_disconnected) \
    X(popup_quit_game) \
    X(popup_buy_with) \
    X(msg_pass_campaign_lv_4_easy) \
    X(msg_payment_fail) \
    X(msg_room_not_available) \
    X(msg_require_star) \
    X(msg_coming_soon) \
    X(msg_boss_not_discovered) \
    X(msg_you_need_more_vip_point) \
    X(msg_gain_vp_every_spent) \
    X(title_benefit) \
    X(title_reward) \
    X(msg_receive_gold_daily) \
    X(msg_vip_feature) \
    X(msg_get_spin) \
    X(msg_increase_reward_limit_by_crystal) \
    X(msg_free_choose_ship) \
    X(msg_revice_more_crystal_daily) \
    X(msg_bonus_gold_boss_kille) \
    X(msg_reduce_cost_spin) \
    X(msg_get_more_chance_revive_crystal) \
    X(msg_get_more_crystal_achievenment) \
    X(msg_get_free_bomb) \
    X(msg_get_free_shield) \
    X(msg_get_free_super_booster) \
    X(msg_double_daily_reward) \
    X(msg_choose_ship_before) \
    X(msg_double_rewards_daily_tasks) \
    X(msg_time) \
    X(msg_event_coin) \
    X(msg_bonus) \
    X(msg_total_gold) \
    X(msg_gold) \
    X(msg_boss_kill) \
    X(msg_high_wave) \
    X(popup_victory) \
    X(popup_defeat) \
    X(msg_wave) \
    X(msg_award) \
    X(title_super_time_bronze) \
    X(msg_increase_super_time) \
    X(popup_you_have_this) \
    X(title_super_time_silver) \
    X(title_super_time_gold) \
    X(title_super_time_platium) \
    X(msg_find_in_event) \
    X(title_damage_bronze) \
    X(title_damage_silve) \
    X(title_damage_gold) \
    X(title_damage_platium) \
    X(msg_increase_spaceship_damage) \
    X(title_power_up_bronze) \
    X(title_power_up_silver) \
    X(title_power_up_gold) \
    X(title_power_up_platium) \
    X(msg_start_with_spaceship_power) \
    X(msg_require) \
    X(title_slowdown_bronze) \
    X(msg_slowdown_speed) \
    X(title_slowdown_silve) \
    X(title_slowdown_gold) \
    X(title_slowdown_platium) \
    X(title_bullet_slow_bronze) \
    X(msg_slowdown_bullet_speed) \
    X(title_bullet_slow_silve) \
    X(title_bullet_slow_gold) \
    X(title_bullet_slow_platium) \
    X(pvp_title_point) \
    X(title_you_has_unlock_spaceship) \
    X(title_sheildTime_bronze) \
    X(title_sheildTime_silver) \
    X(title_sheildTime_gold) \
    X(title_sheildTime_platium) \
    X(card_msg_sheildTime) \
    X(title_bombDamage_bronze) \
    X(title_bombDamage_silver) \
    X(title_bombDamage_gold) \
    X(title_bombDamage_platium) \
    X(card_msg_bombDamage) \
    X(title_lucky_ship_bronze) \
    X(title_lucky_ship_silver) \
    X(title_lucky_ship_gold) \
    X(title_lucky_ship_platium) \
    X(msg_connecting_server) \
    X(card_msg_lucky_ship) \
    X(msg_go) \
    X(msg_your_name_must_enter_first) \
    X(msg_name_have_at_least_4) \
    X(msg_quest_completed) \
    X(title_defeat_boss_medium) \
    X(txt_liveopsBuy) \
    X(txt_success) \
    X(title_you_got_vip) \
    X(txt_restore_purchase_failded) \
    X(txt_restore_purchase_success) \
    X(title_player) \
    X(title_rewards) \
    X(title_level_with_value) \
    X(txt_rent_buy) \
    X(pvp_title_point_2) \
    X(pvp_time_wait) \
    X(title_unlimit) \
    X(title_mode) \
    X(title_unlock) \
    X(txt_goldsub) \
    X(txt_crystalsub) \
    X(txt_legendarysub) \
    X(title_day) \
    X(title_crazy_mode) \
    X(msg_drop) \
    X(txt_crystal_pack) \
    X(txt_upto_gold) \
    X(txt_only_today) \
    X(title_bossworld2) \
    X(txt_user) \
    X(msg_you_must_have_ship) \
    X(txt_drone_ticket) \
    X(txt_legendary_pack) \
    X(title_battlecruiser_pack) \
    X(title_milionaire_pack) \
    X(txt_buy_now) \
    X(title_congratulation) \
    X(btn_view) \
    X(txt_saveme_boss_campaign) \
    X(text_disconnect_chat_msg) \
    X(text_waiting_x_seconds) \
    X(text_noti_play_pvp1_first) \
    X(txt_cp_at_least_x) \
    X(txt_must_have_ship) \
    X(txt_notifications1) \
    X(txt_notifications2) \
    X(txt_notifications3) \
    X(txt_notifications4) \
    X(txt_notifications5) \
    X(txt_notifications6) \
    X(txt_notifications7) \
    X(txt_notifications8) \
    X(txt_notifications9) \
    X(msg_stage) \
    X(txt_endless_points) \
    X(txt_tournament_end) \
    X(txt_collect_weeky) \
    X(txt_require_unlock) \
    X(msg_need_x_vip_point_for_vip) \
    X(title_loading) \
    X(msg_lets_try_play) \
    X(title_tournament) \
    X(btn_bossworld) \

namespace Localization {

// No member is given an explicit value, so the numbers run from 0 without gaps, which is what lets
// a key index the name table directly. The fixed int type means a cast from any int is well
// defined, including ones that match no member; KeyName answers those with an empty text. Listing
// the same key twice does not compile, since two members would share a name.
enum class LocalizationKey : int {
// Each key expands to its bare name and a comma; the comma left after the last member is allowed
// in an enumeration.
#define NR_LOCALIZATION_KEY_MEMBER(name) name,
    NR_LOCALIZATION_KEYS(NR_LOCALIZATION_KEY_MEMBER)
#undef NR_LOCALIZATION_KEY_MEMBER
};

// Expands to 0 +1 +1 and so on, one +1 for each key, so the compiler does the counting: the 297
// entries give 297, one more than the last key's value. It follows the list by itself when a key
// is added. The semicolon stands on its own line after the #undef because the directives in
// between need lines of their own.
inline constexpr int LOCALIZATION_KEY_COUNT = 0
#define NR_LOCALIZATION_KEY_COUNT(name) +1
    NR_LOCALIZATION_KEYS(NR_LOCALIZATION_KEY_COUNT)
#undef NR_LOCALIZATION_KEY_COUNT
    ;

// The member's name ("msg_check_internet"); empty for a value outside the enumeration.
std::string_view KeyName(LocalizationKey key);
// The member of that name, if any.
std::optional<LocalizationKey> KeyFromName(std::string_view name);
// Every member's name in order.
const std::vector<std::string>& AllKeyNames();

} // namespace Localization

using LocalizationKey = Localization::LocalizationKey;

// Gives the engine's generic enumeration code the names of this type. The specialisation has to be
// visible before anything uses EnumNames for the key type, so it sits in the same header as the
// enumeration. It is written outside namespace Localization because it specialises a template
// belonging to engine.
template <> struct engine::EnumNames<Localization::LocalizationKey> {
    static constexpr bool available = true;
    // Position i holds the name of the member with value i. This returns a reference to the one
    // static list, so nothing is copied on a call.
    static const std::vector<std::string>& Names() { return Localization::AllKeyNames(); }
};
