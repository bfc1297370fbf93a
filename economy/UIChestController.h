#pragma once
// The chest tab of the lucky-spin popup: the normal and epic chests held, opening one (three or
// five reward cards, each from its own table), the countdown that locks the next chest of a kind
// on the trusted clock, buying chests for crystals and a free chest for a rewarded video.
// Every card of a chest is drawn and credited in the step that takes the chest and starts its
// countdown; the cards then show one a second. A game that dies in between has paid the chest once.
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Animator;
} // namespace engine

enum class TypeChest { NormalChest = 0, EpicChest = 1 };

// One reward card.
class UIItemChest : public engine::Component {
public:
    engine::Ref<engine::Image> imgBorder;
    engine::Ref<engine::Image> imgItem;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Animator> anim;
    std::string sprDefault, sprSpecial;

    void SetInfo(const std::string& sprItem, bool isPiece);
    void SetDefault();
    bool WantsUpdate() const override { return false; }
};

class UIChestController : public engine::Component {
public:
    static constexpr int costNormal = 8;
    static constexpr int costEpic = 20;
    static constexpr const char* PREF_NORMAL = "CountDownNormalChest";
    static constexpr const char* PREF_EPIC = "CountDownEpicChest";

    // Hours; the subscription and VIP rules apply on top when the tab starts.
    float timeCountDownOpenNormalChest = 6;
    float timeCountDownOpenEpicChest = 8;

    engine::Ref<engine::Button> btnOpenNormal, btnOpenEpic, btnBuyNormal, btnBuyEpic, btnVideoNormal, btnVideoEpic, btnCloseItem;
    std::string sprEnable;
    std::string sprDisable;
    engine::Ref<engine::Text> txtNumberNormal, txtNumberEpic, txtTimeNormal, txtTimeEpic, txtPiece;
    engine::Ref<engine::SceneObject> timeNormal, timeEpic;
    engine::Ref<engine::Animator> animPiece;
    engine::Ref<engine::SceneObject> aboutNormal, aboutEpic, dialogItemNormal, dialogItemEpic;
    std::vector<engine::Ref<UIItemChest>> listItemNormal, listItemEpic;
    std::vector<std::string> listSprItem;

    // A card drawn: its picture index and amount.
    struct Card {
        int picture = 0;
        int amount = 0;
        bool piece = false;
    };

    // The countdown length of a kind in hours after the subscription and VIP rules.
    static float CooldownHours(TypeChest kind, float baseHours);
    // The countdown's text: hours of the day, minutes, seconds, two digits each.
    static std::string CountdownText(engine::TimeSpan left);
    // A card's amount as the card shows it.
    static std::string AmountText(TypeChest kind, int amount);
    // Draws and credits card `slot` (1..5) for the roll r (1..5); a slot outside 1..5 credits
    // nothing and returns the roll as its picture.
    static Card Credit(int slot, int r);
    int RandomSlotChest(int Slot);

    void ClickOpenNormal();
    void ClickOpenEpic();
    void ClickBuyNormal();
    void ClickBuyEpic();
    void ClickWatchNormal();
    void ClickWatchEpic();
    void OnNormalVideoComplete();
    void OnEpicVideoComplete();
    void OnNormalVideoFail() {}
    void OnEpicVideoFail() {}
    void ClickClose();
    void CheckStateOpen();
    void UpdateTime();
    // Stops the tab's own animator once its opening is over.
    void WaitOffAnim();
    void OpenAboutNormal();
    void OpenAboutEpic();
    void CloseAboutNormal();
    void CloseAboutEpic();

    static engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& defaultValue);
    static void WriteTimestamp(const std::string& key, const engine::DateTime& time);

    void Start() override;
    void Update() override;

    // The cards still waiting to be shown (tests read them).
    const std::vector<Card>& PendingCards() const { return cards_; }
    bool IsClose() const { return isClose; }

private:
    engine::DateTime endNormal_, endEpic_;
    engine::TimeSpan leftNormal_, leftEpic_;
    bool startCountNormal = false, startCountEpic = false;
    int countItem = 1;
    int randomItem = 0;
    int numberItem = 0;
    bool isPiece = false;
    bool isClose = false;
    bool drawing_ = false;
    bool started_ = false;
    std::vector<Card> cards_;

    void Open(TypeChest kind);
    void Buy(TypeChest kind);
    void Watch(TypeChest kind);
    void StartCards(TypeChest kind);
    engine::Routine WaitShowItem(TypeChest kind);
    engine::Routine ShowAnimGetPiece();
    void Countdown(TypeChest kind);
};
