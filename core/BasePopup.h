#pragma once
// The base of every popup: shown and hidden with the show and hide clips of its animator, kept on
// the popup manager's shared stack (which orders drawing and places the dim panel behind the top
// popup) and destroyed at the end of its hide, so every show starts from a fresh copy.
//
// Popup timings (a delayed show, the end of the show, the destroy after the hide) run on the clock
// of the popup's animator: unscaled when the animator is (as the popup templates set it), so a
// popup opened while the game is paused (time scale 0) still opens, answers and closes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LumoraAPI {

class BasePopup;

// The shown popups, the top last. Entries whose popup was destroyed some other way are dropped
// whenever the stack is read.
class PopupStack {
public:
    int Count();
    bool Empty() { return Count() == 0; }
    BasePopup* Peek();
    BasePopup* Pop();
    void Push(BasePopup* popup);
    bool Contains(const BasePopup* popup);
    void Remove(const BasePopup* popup);
    void Clear() { items_.clear(); }
    // Bottom first.
    std::vector<BasePopup*> Items();

private:
    void Prune();
    std::vector<engine::Ref<BasePopup>> items_;
};

class BasePopup : public engine::Component {
public:
    // Taken at creation from the popup's own object.
    engine::Ref<engine::Animator> animator;
    std::string showAnimationClip;
    std::string hideAnimationClip;
    bool isShowed = false;
    // Drawing order: the index among the popup parent's children (higher draws above).
    int mSortOrder = 0;
    engine::Ref<engine::Transform> mTransform;
    bool overlay = false;
    // The manager's stack, shared by every popup.
    std::shared_ptr<PopupStack> refStacks;
    std::function<void()> hideCompletedCallback;
    std::function<void()> showCompletedCallback;

    // The creation hook.
    void OnCreate() override;

    // Shows with the show clip and puts the popup on top of the stack. Without overlay the popups
    // already shown are hidden first (the show waits for their hide clips). Showing a popup that
    // is already shown replays its show and brings it to the top; its callbacks stay.
    void Show(std::function<void()> showCompleted = nullptr, bool overlay = false,
              std::function<void()> hideCompleted = nullptr);
    // Plays the hide clip, then destroys the popup and runs the hide callback. Nothing when the
    // popup is not shown.
    virtual void Hide();
    // Keeps the callback in every case, then hides as above.
    void Hide(std::function<void()> hideCompleted);
    // For close buttons.
    void OnCloseClick() { Hide(); }

    bool IsShowed() const { return isShowed; }
    // Playing its hide clip (no longer shown, not yet destroyed).
    bool IsHiding() const { return hiding_; }
    int SortOrder() const { return mSortOrder; }
    void Reshow();
    // Moves the popup to that child index of its parent (past the end: last); -1 changes nothing.
    void ChangeSortOrder(int newSortOrder);
    // Pops and hides every stacked popup, adding up their hide time.
    void ForceHideAllCurrent(float& waitTime);
    // Brings the stacked popup whose order is `order` to the top, renumbering the others upward
    // from the lowest one's order and keeping their order among themselves.
    static void MoveElementToTopStack(PopupStack& stack, int order);
    // Length of the controller's clip of that name; 0 without animator or clip.
    float GetAnimationClipDuration(const std::string& clip) const;

    void AnimateShow();
    void OnShowFinish();
    void AnimateHide();
    // Off the stack, object destroyed (when active), hide callback, canvas order back to default.
    void Destroy();

    // Whether the popup's timings run on unscaled time.
    bool UsesUnscaledTime() const;
    bool WantsUpdate() const override { return false; }

protected:
    PopupStack& Stack();

private:
    bool hiding_ = false;
    // Runs one of the timed steps after `delay` seconds of the popup's clock; the call is dropped
    // when the popup is gone by then.
    void After(float delay, void (BasePopup::*step)());
};

} // namespace LumoraAPI
