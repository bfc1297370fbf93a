/*
 * Formats three amounts, keeps the texts and puts them on the row's labels.
 */
#include "state/GameStateItem.h"

#include "engine/Format.h"
#include "engine/Registry.h"

NR_COMPONENT(GameStateItem) {
    type.Field("level", &GameStateItem::level).Field("gold", &GameStateItem::gold).Field("crystal", &GameStateItem::crystal);
}

void GameStateItem::SetInfo(int32_t levelValue, int32_t goldValue, int32_t crystalValue) {
    levelText = std::to_string(levelValue);
    goldText = engine::FormatNumber(goldValue, 0);
    crystalText = engine::FormatNumber(crystalValue, 0);
    // The texts are kept before this test, so they stay readable on a row with a label unset.
    if (level) level->SetText(levelText);
    if (gold) gold->SetText(goldText);
    if (crystal) crystal->SetText(crystalText);
}
