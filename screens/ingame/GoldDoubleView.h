#pragma once
// The total-gold label of a result dialog that counts up for players who own doubled gold: from
// half the reward to the full reward in 1.5 s.
#include "core/Singleton.h"

#include "engine/Object.h"

namespace engine {
class Text;
} // namespace engine

class GoldDoubleView : public Singleton<GoldDoubleView> {
public:
    static constexpr float COUNT_SECONDS = 1.5f;
    // Seconds after a result dialog opens when its count-up starts.
    static constexpr float DOUBLE_GOLD_DELAY = 2;

    float gold = 0;
    int goldTmp = 0;
    float sec = 0;
    bool run = false;
    engine::Ref<engine::SceneObject> effX2Gold;
    engine::Ref<engine::Text> txtGold;
    // The view writes its first value itself.
    bool isEndless = false;

    // Counts from half the run's gold up to all of it.
    void AutoRunDouble();
    // Counts from the run's gold up to twice that.
    void RunDouble();
    // Counts from goldTmp up to twice goldTmp.
    void X2Gold();

    // A result dialog's total: half the run's gold for owners of doubled gold, with the dialog's
    // "AutoDoubleGold" called 2 s later to count up; otherwise all of it. With onlyWithGold a run
    // without gold shows 0 and counts nothing.
    template <typename Dialog> static void WriteTotal(Dialog* dialog, const engine::Ref<engine::Text>& total, bool onlyWithGold) {
        if (WriteHalfTotal(total, onlyWithGold)) dialog->CallLater(&Dialog::AutoDoubleGold, DOUBLE_GOLD_DELAY);
    }
    // Starts the count-up of the view on the total's label (else the scene's view).
    static void CountUpOn(const engine::Ref<engine::Text>& total);

    void OnEnable() override;
    void Update() override;

private:
    // Writes the total; true when it wrote the half that counts up.
    static bool WriteHalfTotal(const engine::Ref<engine::Text>& total, bool onlyWithGold);
    void CountTo(int target);
    void Write(int value);
    // Where the count ends: an odd reward ends on itself, not on twice its rounded-down half.
    int target_ = 0;
};
