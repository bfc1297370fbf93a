/*
 * Runs the gold count-up of a result dialog in two stages. WriteHalfTotal first writes the
 * starting number and tells the dialog whether a count is due; the delayed CountUpOn then finds
 * the view and starts it. CountTo stores the end value and Update moves gold towards it frame by
 * frame, while goldTmp holds the value the count set out from.
 */
#include "screens/ingame/GoldDoubleView.h"

#include "battle/GameManager.h"

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

NR_COMPONENT(GoldDoubleView) {
    type.Field("effX2Gold", &GoldDoubleView::effX2Gold)
        .Field("txtGold", &GoldDoubleView::txtGold)
        .Field("isEndless", &GoldDoubleView::isEndless)
        .Method("AutoRunDouble", &GoldDoubleView::AutoRunDouble)
        .Method("RunDouble", &GoldDoubleView::RunDouble)
        .Method("X2Gold", &GoldDoubleView::X2Gold);
}

void GoldDoubleView::Write(int value) {
    if (engine::Text* t = txtGold.Get()) t->SetText(engine::FormatNumber(value, 0));
}

bool GoldDoubleView::WriteHalfTotal(const engine::Ref<engine::Text>& total, bool onlyWithGold) {
    const int gold = GameManager::goldMake;
    engine::Text* label = total.Get();
    if (engine::Prefs::GetInt("x2Gold", 0) == 1 && (!onlyWithGold || gold > 0)) {
        if (label) label->SetText(engine::FormatNumber(gold / 2, 0));
        return true;
    }
    if (label) label->SetText(engine::FormatNumber(gold, 0));
    return false;
}

// The label only serves to find the view; the number is written to that view's own txtGold.
void GoldDoubleView::CountUpOn(const engine::Ref<engine::Text>& total) {
    GoldDoubleView* view = nullptr;
    if (engine::Text* label = total.Get()) view = label->GetComponent<GoldDoubleView>();
    if (!view) view = Instance();
    if (view) view->AutoRunDouble();
}

void GoldDoubleView::OnEnable() {
    if (engine::Prefs::GetInt("x2Gold", 0) == 1) {
        goldTmp = GameManager::goldMake / 2;
        gold = static_cast<float>(goldTmp);
    } else {
        gold = static_cast<float>(GameManager::goldMake);
    }
    if (isEndless) Write(static_cast<int>(gold));
}

void GoldDoubleView::AutoRunDouble() {
    goldTmp = GameManager::goldMake / 2;
    gold = static_cast<float>(goldTmp);
    CountTo(GameManager::goldMake);
}

void GoldDoubleView::RunDouble() {
    goldTmp = GameManager::goldMake;
    gold = static_cast<float>(goldTmp);
    CountTo(2 * goldTmp);
}

void GoldDoubleView::X2Gold() { CountTo(2 * goldTmp); }

// goldTmp and gold must hold the starting value before this is called, as Update takes its speed
// from target_ - goldTmp.
void GoldDoubleView::CountTo(int target) {
    target_ = target;
    if (engine::SceneObject* fx = effX2Gold.Get()) fx->SetActive(true);
    run = true;
    sec = 0;
}

void GoldDoubleView::Update() {
    if (!run) return;
    float dt = engine::Time::deltaTime();
    sec += dt;
    // With a reward of 101 the count sets out from 50 and covers 51 in 1.5 s, so gold grows by 34
    // a second.
    gold += dt * static_cast<float>(target_ - goldTmp) / COUNT_SECONDS;
    Write(static_cast<int>(gold));
    // Frame steps seldom land on the target exactly, so the end value is set outright; goldTmp
    // moves up too, and a later X2Gold doubles from there.
    if (sec >= COUNT_SECONDS) {
        goldTmp = target_;
        gold = static_cast<float>(goldTmp);
        Write(goldTmp);
        run = false;
    }
}
