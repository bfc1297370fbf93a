/*
 * Fills one match-screen entry from an optional player record. OnCreate puts the waiting text into
 * the nickname, and SetData later replaces it along with the counters, life icons and ship
 * picture. Each widget is looked up through its Ref and skipped when absent.
 */
#include "battle/PVPPlayerInGame.h"

#include "core/LocalizationManager.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(PVPPlayerInGame) {
    type.Field("shipIcon", &PVPPlayerInGame::shipIcon)
        .Field("lifes", &PVPPlayerInGame::lifes)
        .Field("wave", &PVPPlayerInGame::wave)
        .Field("waveTime", &PVPPlayerInGame::waveTime)
        .Field("watingText", &PVPPlayerInGame::watingText)
        .Field("nickname", &PVPPlayerInGame::nickname);
}

namespace {
constexpr Color CYAN{0, 1, 1, 1};

// "W: 07", "W: 12".
std::string TwoDigits(const char* label, int value) {
    return value < 10 ? fmt::format("{}: 0{}", label, value) : fmt::format("{}: {}", label, value);
}
} // namespace

void PVPPlayerInGame::OnCreate() {
    holder_ = object()->transform();
    if (Text* waiting = watingText.Get())
        if (Text* name = nickname.Get()) name->SetText(waiting->text);
}

Vec3 PVPPlayerInGame::Position() const {
    Transform* t = holder_.Get();
    return t ? t->position() : Vec3{};
}

void PVPPlayerInGame::SetData(const std::optional<PvPPlayerData>& playerData, bool isGameStarted) {
    Text* name = nickname.Get();
    if (!playerData) {
        // No record before the start leaves the waiting text in place; after the start it is shown
        // as a disconnect.
        if (isGameStarted && name) {
            name->color = Color::Red();
            name->SetText(Localized("txt_disconnected"));
        }
        return;
    }
    if (Text* t = wave.Get()) t->SetText(TwoDigits("W", playerData->wave));
    if (Text* t = waveTime.Get()) t->SetText(TwoDigits("T", playerData->waveTime));
    // Defeat takes precedence over the nickname and is shown whether or not the match has started.
    if (name && playerData->isDefeat) {
        name->color = Color::Yellow();
        name->SetText(Localized("txt_defeated"));
    } else if (name && isGameStarted) {
        name->color = CYAN;
        // Cut first and escaped afterwards, so the cut cannot split an escape.
        name->SetText(EscapeRichText(FirstCharacters(playerData->name, 10)));
    }
    // With life 2 and three icons, icons 0 and 1 are on and icon 2 is off.
    for (size_t i = 0; i < lifes.size(); ++i)
        if (SceneObject* life = lifes[i].Get()) life->SetActive(static_cast<int>(i) < playerData->life);
    if (Image* icon = shipIcon.Get()) icon->sprite = PvPAvatarSprite(playerData->ownedShip, playerData->shipSkill);
}
