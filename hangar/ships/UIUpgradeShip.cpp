/*
 * Switches the hangar between its ship tab and its wingman tab, and keeps currentIndexMini, the
 * selection that UIMiniShip reads back through instance(). The list buttons, the arrows and the
 * tab click change the wingman through ClickSelectMini, which stores the index before it redraws.
 * It ends in CheckBackNext, which sets the arrows and has the UIMiniShip panel redraw itself. The
 * ship views are shown by the index a caller passes in, after the other unlocked views have been
 * hidden.
 */
#include "hangar/ships/UIUpgradeShip.h"

#include "economy/DailyQuestManager.h"
#include "hangar/ships/ImageChange.h"
#include "hangar/ships/PanelCPInfo.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/UIMiniShip.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using hangar::SetShown;

NR_COMPONENT(UIUpgradeShip) {
    type.Field("tabMainShip", &UIUpgradeShip::tabMainShip)
        .Field("tabMiniShip", &UIUpgradeShip::tabMiniShip)
        .Field("sprTabActive", &UIUpgradeShip::sprTabActive)
        .Field("sprTabDeactive", &UIUpgradeShip::sprTabDeactive)
        .Field("selectMain", &UIUpgradeShip::selectMain)
        .Field("selectMini", &UIUpgradeShip::selectMini)
        .Field("groupMain", &UIUpgradeShip::groupMain)
        .Field("uiMain", &UIUpgradeShip::uiMain)
        .Field("groupMini", &UIUpgradeShip::groupMini)
        .Field("uiMini", &UIUpgradeShip::uiMini)
        .Field("uiMainUnlocked", &UIUpgradeShip::uiMainUnlocked)
        .Field("listMainLock", &UIUpgradeShip::listMainLock)
        .Field("listMainUnlock", &UIUpgradeShip::listMainUnlock)
        .Field("txtPieceLock", &UIUpgradeShip::txtPieceLock)
        .Field("txtPieceUnlock", &UIUpgradeShip::txtPieceUnlock)
        .Field("starMain", &UIUpgradeShip::starMain)
        .Field("sprStarActive", &UIUpgradeShip::sprStarActive)
        .Field("sprStarDeactive", &UIUpgradeShip::sprStarDeactive)
        .Field("uiMainSkin", &UIUpgradeShip::uiMainSkin)
        .Field("mainSkin", &UIUpgradeShip::mainSkin)
        .Field("btnMiniShip", &UIUpgradeShip::btnMiniShip)
        .Field("listMiniShip", &UIUpgradeShip::listMiniShip)
        .Field("txtNameMini", &UIUpgradeShip::txtNameMini)
        .Field("btnBack", &UIUpgradeShip::btnBack)
        .Field("btnNext", &UIUpgradeShip::btnNext)
        .Field("uiMiniShip", &UIUpgradeShip::uiMiniShip)
        .Method("ClickInfoCP", &UIUpgradeShip::ClickInfoCP)
        .Method("HideUiMainSkin", &UIUpgradeShip::HideUiMainSkin)
        .Method("ClickSelectMini", &UIUpgradeShip::ClickSelectMini);
}

namespace {
void SetSprite(const Ref<Button>& button, const std::string& sprite) {
    if (Button* b = button.Get())
        if (Image* image = b->GetComponent<Image>()) image->sprite = sprite;
}
// Child 0 of a list button is its selection frame.
void ShowFrame(Button* button, bool shown) {
    if (button && button->transform()->childCount() > 0) button->transform()->GetChild(0)->object()->SetActive(shown);
}
} // namespace

// Publishes the instance that UIMiniShip::Selected() looks up, and writes the name of wingman 0 to
// match the initial currentIndexMini.
void UIUpgradeShip::OnCreate() {
    instance_ = this;
    if (Text* t = txtNameMini.Get()) t->SetText(listNameMini[0]);
}

void UIUpgradeShip::Start() {
    OnClick(tabMainShip, this, &UIUpgradeShip::ClickTabMain);
    OnClick(tabMiniShip, this, &UIUpgradeShip::ClickTabMini);
    OnClick(btnBack, this, &UIUpgradeShip::ClickBack);
    OnClick(btnNext, this, &UIUpgradeShip::ClickNext);
    // The lambda copies i, so each button keeps its own index after the loop has ended. An unset
    // entry is skipped without shifting the indexes of the buttons behind it.
    for (size_t i = 0; i < btnMiniShip.size(); ++i)
        if (Button* b = btnMiniShip[i].Get()) b->onClick.AddListener([this, i] { ClickSelectMini(static_cast<int>(i)); }, this);
    CheckBackNext();
    ShowPieces();
    // A one-time request to open on the wingman tab. It is cleared after use, otherwise the next
    // Start would jump there again.
    if (DailyQuestManager::isGoMiniship) {
        ClickTabMini();
        DailyQuestManager::isGoMiniship = false;
    }
}

// The locked view shows the pieces as a fraction of the price of the ship they unlock, the
// unlocked view the plain count. UIMiniShip spends the same pieces, so ClickTabMain calls this
// again on the way back.
void UIUpgradeShip::ShowPieces() {
    int pieces = ItemManager::Instance()->GetPiece();
    if (Text* t = txtPieceLock.Get()) t->SetText(std::to_string(pieces) + "/" + std::to_string(ShipCatalogue::PIECES_TO_UNLOCK_SHIP10));
    if (Text* t = txtPieceUnlock.Get()) t->SetText(std::to_string(pieces));
}

void UIUpgradeShip::ClickTabMain() {
    PlayClickSound();
    SetSprite(tabMainShip, sprTabActive);
    SetSprite(tabMiniShip, sprTabDeactive);
    for (auto* o : {&groupMain, &uiMain, &selectMain}) SetShown(*o, true);
    for (auto* o : {&groupMini, &uiMini, &selectMini}) SetShown(*o, false);
    ShowPieces();
}

void UIUpgradeShip::ClickTabMini() {
    PlayClickSound();
    SetSprite(tabMainShip, sprTabDeactive);
    SetSprite(tabMiniShip, sprTabActive);
    for (auto* o : {&groupMain, &uiMain, &selectMain}) SetShown(*o, false);
    for (auto* o : {&groupMini, &uiMini, &selectMini}) SetShown(*o, true);
    ItemManager* items = ItemManager::Instance();
    int select = currentIndexMini;
    // Searches from the highest number down, so the last owned wingman in the list gets selected:
    // owning 1, 2 and 5 gives select = 4.
    for (int m = 7; m >= 1; --m)
        if (items->GetMiniShip(m) == 1) {
            select = m - 1;
            break;
        }
    // With no wingman owned the selection stays, and its picture shows.
    ClickSelectMini(select);
}

// Hides every unlocked view, but of the locked views only those from index 3 on. The first three
// keep their state, so a caller cannot count on them being hidden.
void UIUpgradeShip::HideAllMain() {
    for (size_t i = 0; i < listMainLock.size(); ++i)
        if (i > 2) SetShown(listMainLock[i], false);
    for (const auto& view : listMainUnlock) SetShown(view, false);
}

// Hiding comes first, or the view about to be shown would be switched off again. An index outside
// the list just hides.
void UIUpgradeShip::ShowMainLock(int indexShip) {
    HideAllMain();
    if (indexShip >= 0 && indexShip < static_cast<int>(listMainLock.size())) SetShown(listMainLock[static_cast<size_t>(indexShip)], true);
}

void UIUpgradeShip::ShowMainUnlock(int indexShip) {
    SetShown(uiMainUnlocked, true);
    HideAllMain();
    if (indexShip >= 0 && indexShip < static_cast<int>(listMainUnlock.size())) SetShown(listMainUnlock[static_cast<size_t>(indexShip)], true);
}

// Closes the skin view. The skins are hidden along with their container, so none of them is still
// switched on when the container is next shown.
void UIUpgradeShip::HideUiMainSkin() {
    for (const auto& skin : mainSkin) SetShown(skin, false);
    SetShown(uiMainSkin, false);
    SetShown(groupMain, true);
}

// Sets each star image by comparing its position with the ship's star count: a count of 4 lights
// images 0 to 3, and images beyond it get the inactive sprite.
void UIUpgradeShip::UpdateStar(int index) {
    int stars = ShipCatalogue::Stars(index);
    for (size_t i = 0; i < starMain.size(); ++i)
        if (Image* star = starMain[i].Get()) star->sprite = static_cast<int>(i) < stars ? sprStarActive : sprStarDeactive;
}

// Puts the list into a state with nothing selected: no view shown and picture 0 on the buttons.
// ClickSelectMini then gives the chosen button picture 1.
void UIUpgradeShip::HideAllMini() {
    for (const auto& content : listMiniShip) SetShown(content, false);
    for (const auto& button : btnMiniShip)
        if (Button* b = button.Get())
            if (ImageChange* picture = b->GetComponent<ImageChange>()) picture->ChangeImageUI(0, false);
}

// Ignores an index without a name. The index is stored before anything is drawn, because
// CheckBackNext and, through SetInfo, UIMiniShip::Selected() read it from the member. HideAllMini
// has to run before the chosen view and picture are set, since it would undo them.
void UIUpgradeShip::ClickSelectMini(int indexShip) {
    if (indexShip < 0 || indexShip >= static_cast<int>(listNameMini.size())) return;
    PlayClickSound();
    currentIndexMini = indexShip;
    HideAllMini();
    for (size_t i = 0; i < btnMiniShip.size(); ++i) {
        Button* b = btnMiniShip[i].Get();
        ShowFrame(b, static_cast<int>(i) == indexShip);
        if (b && static_cast<int>(i) == indexShip)
            if (ImageChange* picture = b->GetComponent<ImageChange>()) picture->ChangeImageUI(1, false);
    }
    // The views are filled in apart from the names, so there may be fewer of them and the index
    // needs its own check here.
    if (indexShip < static_cast<int>(listMiniShip.size())) SetShown(listMiniShip[static_cast<size_t>(indexShip)], true);
    if (Text* t = txtNameMini.Get()) t->SetText(listNameMini[static_cast<size_t>(indexShip)]);
    CheckBackNext();
}

// The list does not wrap: at index 0 there is no step back, just a refresh of the arrows and the
// panel.
void UIUpgradeShip::ClickBack() {
    if (currentIndexMini > 0) {
        ClickSelectMini(currentIndexMini - 1);
        Log::Debug("wingman list: {}", currentIndexMini);
    }
    CheckBackNext();
}

void UIUpgradeShip::ClickNext() {
    // 5 is the last index with a successor: a click there selects 6, and at 6 the selection stays.
    if (currentIndexMini <= 5) ClickSelectMini(currentIndexMini + 1);
    CheckBackNext();
}

// Index 0 hides the back arrow and index 6 the next arrow. This is also where the UIMiniShip panel
// gets redrawn, so it must be called after currentIndexMini has changed, not before.
void UIUpgradeShip::CheckBackNext() {
    if (Button* b = btnBack.Get()) b->object()->SetActive(currentIndexMini > 0);
    if (Button* b = btnNext.Get()) b->object()->SetActive(currentIndexMini < 6);
    if (UIMiniShip* panel = uiMiniShip.Get()) panel->SetInfo();
}

void UIUpgradeShip::ClickInfoCP() {
    PlayClickSound();
    PanelCPInfo::Show();
}
