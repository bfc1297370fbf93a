#pragma once
// The entry rules of the versus modes: which stakes each popup offers and what a player needs to
// take one (campaign progress, a connection, combat power, the money, a first one-against-one),
// checked in the order each mode asks. The rules read a snapshot of the player (Facts), so the
// popups and the tests ask the same function.
#include "online/PvPRecords.h"

#include "engine/Object.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Component;
} // namespace engine

namespace PvPEntry {

// The one-against-one stakes (the button named for 5,000 gold stakes 10,000).
inline constexpr int ONE_VS_ONE_GOLD[] = {1000, 3000, 10000, 20000};
inline constexpr int ONE_VS_ONE_CRYSTAL[] = {4, 7};
inline constexpr int ONE_VS_THREE_GOLD = 20000;
inline constexpr int ONE_VS_THREE_CRYSTAL[] = {2, 7};
// The full-skill super league's stake, and the combat power it and the one-against-three modes need.
inline constexpr int SUPER_LEAGUE_CRYSTAL = 7;
inline constexpr int SUPER_LEAGUE_CP = 200000;
inline constexpr int ONE_VS_THREE_CP = 70000;
// From this combat power the one-against-one popup lays out its second set of stake buttons.
inline constexpr int STRONG_PLAYER_CP = 70000;
// "Level" (the next campaign level) each room size needs; the message names the level to pass.
inline constexpr int ONE_VS_ONE_LEVEL = 5;
inline constexpr int ONE_VS_THREE_LEVEL = 9;

// What the rules see of the player.
struct Facts {
    int level = 0;
    bool connected = true;
    int gold = 0;
    int crystals = 0;
    int combatPower = 0;
    bool playedOneVsOne = false;
};

// The game's own player now.
Facts Current();

struct Verdict {
    enum class Step {
        Enter,        // every rule passed
        NoConnection, // the connection message
        Message,      // a message (messageKey, with argument when it is not NO_ARGUMENT)
        NotEnough,    // the popup closes, then the buy-more message opens the shop on shopTab
        Refused,      // a stake no button offers: nothing happens but a logged error
    };
    static constexpr int NO_ARGUMENT = -1;
    Step step = Step::Enter;
    std::string messageKey;
    int argument = NO_ARGUMENT;
    int shopTab = 0;
    // The 7-crystal super league: every ship at full skill in its default skin.
    bool fullSkill = false;
};

bool IsOffered(int maxPlayer, int amount, BetType type);
Verdict CheckOneVsOne(const Facts& facts, int amount, BetType type);
Verdict CheckOneVsThree(const Facts& facts, int amount, BetType type);

// Shows a verdict that is not Enter: the message, the connection message or the shop's offer.
// hideFirst closes the popup before a shortfall's message (it runs, then the message shows).
void Explain(const Verdict& verdict, const std::function<void(std::function<void()>)>& hideFirst);

// Binds a lobby button in place of what it did before: the click sound, then the action.
void BindClick(const engine::Ref<engine::Button>& button, engine::Component* owner, std::function<void()> action);

} // namespace PvPEntry
