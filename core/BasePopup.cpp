/*
 * Runs a popup from show to destruction and keeps the shared stack in step with it. Show hides the
 * popups already there unless it is an overlay, pushes itself, takes a drawing order and, after
 * the wait, plays its clip; Hide plays the other clip and ends in Destroy, which leaves the stack
 * and runs the hide callback. The timed steps go through After, which runs them on the popup's
 * clock and drops them if the popup is gone. The stack holds weak references and prunes dead ones
 * before it is read.
 */
#include "core/BasePopup.h"

#include "core/PopupManager.h"
#include "core/WQDebug.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace LumoraAPI {

NR_COMPONENT(BasePopup) {
    type.Field("showAnimationClip", &BasePopup::showAnimationClip)
        .Field("hideAnimationClip", &BasePopup::hideAnimationClip)
        .Method("OnCloseClick", &BasePopup::OnCloseClick)
        .Method("AnimateShow", &BasePopup::AnimateShow)
        .Method("OnShowFinish", &BasePopup::OnShowFinish)
        .Method("Destroy", &BasePopup::Destroy);
}

// ---------------------------------------------------------------- stack

void PopupStack::Prune() {
    std::erase_if(items_, [](const engine::Ref<BasePopup>& p) { return !p; });
}

int PopupStack::Count() {
    Prune();
    return static_cast<int>(items_.size());
}

BasePopup* PopupStack::Peek() {
    Prune();
    return items_.empty() ? nullptr : items_.back().Get();
}

// Pruning first means null can only stand for an empty stack. The loops that pop until null rely
// on this; a dead entry would otherwise end them early.
BasePopup* PopupStack::Pop() {
    Prune();
    if (items_.empty()) return nullptr;
    BasePopup* top = items_.back().Get();
    items_.pop_back();
    return top;
}

// Does not look for duplicates; Show checks Contains before pushing.
void PopupStack::Push(BasePopup* popup) {
    if (popup) items_.emplace_back(popup);
}

bool PopupStack::Contains(const BasePopup* popup) {
    Prune();
    return std::any_of(items_.begin(), items_.end(), [popup](const engine::Ref<BasePopup>& p) { return p.Get() == popup; });
}

void PopupStack::Remove(const BasePopup* popup) {
    std::erase_if(items_, [popup](const engine::Ref<BasePopup>& p) { return !p || p.Get() == popup; });
}

std::vector<BasePopup*> PopupStack::Items() {
    Prune();
    std::vector<BasePopup*> out;
    for (auto& p : items_) out.push_back(p.Get());
    return out;
}

// ---------------------------------------------------------------- popup

void BasePopup::OnCreate() {
    isShowed = false;
    animator = GetComponent<engine::Animator>();
    mTransform = transform();
    mSortOrder = transform()->GetSiblingIndex();
    refStacks = PopupManager::Instance()->popupStacks;
    if (!animator || showAnimationClip.empty() || hideAnimationClip.empty())
        WQDebug::LogMessage("Chưa gán Animator hoặc showAnimationClip, hideAnimationClip  cho popup " + TypeName());
}

PopupStack& BasePopup::Stack() {
    // Covers a call that comes before OnCreate has fetched the shared stack.
    if (!refStacks) refStacks = PopupManager::Instance()->popupStacks;
    return *refStacks;
}

bool BasePopup::UsesUnscaledTime() const {
    return !animator || animator->updateMode == engine::AnimatorUpdateMode::UnscaledTime;
}

void BasePopup::After(float delay, void (BasePopup::*step)()) {
    // Without a delay the step runs inside this call. A popup with no clips and nothing to wait
    // for therefore finishes its show, callback included, before Show returns.
    if (delay <= 0) {
        (this->*step)();
        return;
    }
    engine::Ref<BasePopup> self(this);
    engine::Tweens::DelayedCall(delay, [self, step] {
        if (BasePopup* p = self.Get()) (p->*step)();
    })
        .SetUpdate(UsesUnscaledTime())
        .SetTarget(this);
}

void BasePopup::Show(std::function<void()> showCompleted, bool overlayValue, std::function<void()> hideCompleted) {
    PopupStack& stack = Stack();
    if (isShowed) {
        Reshow();
        // Stacked popups are told apart by their order number, so a top with the same number
        // counts as this popup and nothing moves.
        if (stack.Count() >= 2 && stack.Peek()->mSortOrder != mSortOrder) {
            MoveElementToTopStack(stack, mSortOrder);
            // The dim panel follows the popup to its new place on top.
            PopupManager::Instance()->ChangeTransparentOrder(mTransform.Get(), true);
        }
        return;
    }
    showCompletedCallback = std::move(showCompleted);
    hideCompletedCallback = std::move(hideCompleted);
    overlay = overlayValue;
    // Set before the others are hidden: if one of their hide callbacks shows this popup again,
    // that call takes the replay branch above instead of starting a second show.
    isShowed = true;
    float wait = 0;
    // Must come before the push, or this popup would be popped and hidden with the rest.
    if (!overlay && !stack.Empty()) ForceHideAllCurrent(wait);
    if (!stack.Contains(this)) stack.Push(this);
    if (!stack.Empty()) ChangeSortOrder(stack.Peek()->mSortOrder + 1);
    After(wait, &BasePopup::AnimateShow);
}

void BasePopup::ForceHideAllCurrent(float& waitTime) {
    PopupStack& stack = Stack();
    // Each popup is popped before it hides, so the loop ends even when hiding destroys it at once.
    // The hides start together but their lengths are added: 0.3 and 0.2 seconds make the new popup
    // wait 0.5.
    while (BasePopup* top = stack.Pop()) {
        waitTime += top->GetAnimationClipDuration(hideAnimationClip);
        top->Hide();
    }
}

void BasePopup::ChangeSortOrder(int newSortOrder) {
    if (newSortOrder == -1) return;
    transform()->SetSiblingIndex(newSortOrder);
    // Keeps the number asked for, not the child index the transform ended up with.
    mSortOrder = newSortOrder;
}

// With orders 3, 4, 5 from the bottom and 4 chosen, popping leaves 5 and 3 aside and the next
// order at 3. They go back as 3 and 4, and the chosen popup lands on top with 5.
void BasePopup::MoveElementToTopStack(PopupStack& stack, int order) {
    BasePopup* chosen = nullptr;
    std::vector<BasePopup*> others; // in popping order: the old top first
    int nextOrder = -1;
    while (BasePopup* p = stack.Pop()) {
        // If two popups share the number, the one nearer the top is taken and the other is treated
        // as one of the rest.
        if (!chosen && p->mSortOrder == order) {
            chosen = p;
            continue;
        }
        others.push_back(p);
        nextOrder = p->mSortOrder;
    }
    // Back in their old order, the lowest first, each one place above the last.
    for (auto it = others.rbegin(); it != others.rend(); ++it) {
        (*it)->ChangeSortOrder(nextOrder);
        stack.Push(*it);
        ++nextOrder;
    }
    if (chosen) {
        // When the chosen popup was alone, the next order is still -1, which ChangeSortOrder
        // ignores, so it keeps its place.
        chosen->ChangeSortOrder(nextOrder);
        stack.Push(chosen);
    }
}

float BasePopup::GetAnimationClipDuration(const std::string& clip) const {
    if (!animator || clip.empty()) return 0;
    return animator->GetClipLength(clip);
}

void BasePopup::AnimateShow() {
    if (animator && !showAnimationClip.empty()) {
        animator->Play(showAnimationClip, -1, 0);
        After(GetAnimationClipDuration(showAnimationClip), &BasePopup::OnShowFinish);
    } else if (showCompletedCallback) {
        // Copied, not moved: the callback stays stored because Reshow ends in OnShowFinish and
        // runs it again. The local copy also stays valid if the callback replaces the stored one.
        auto callback = showCompletedCallback;
        callback();
    }
    PopupManager::Instance()->ChangeTransparentOrder(mTransform.Get(), true);
}

void BasePopup::OnShowFinish() {
    if (showCompletedCallback) {
        auto callback = showCompletedCallback;
        callback();
    }
}

// Without a show clip only the dim panel is moved; the show callback does not run a second time.
void BasePopup::Reshow() {
    if (animator && !showAnimationClip.empty()) {
        animator->Play(showAnimationClip, -1, 0);
        After(GetAnimationClipDuration(showAnimationClip), &BasePopup::OnShowFinish);
    }
    PopupManager::Instance()->ChangeTransparentOrder(mTransform.Get(), true);
}

void BasePopup::Hide() {
    if (!isShowed) return;
    // Cleared before the clip starts, so a second press on the close button during the hide does
    // nothing.
    isShowed = false;
    AnimateHide();
}

void BasePopup::Hide(std::function<void()> hideCompleted) {
    hideCompletedCallback = std::move(hideCompleted);
    Hide();
}

void BasePopup::AnimateHide() {
    hiding_ = true;
    PopupManager::Instance()->ChangeTransparentOrder(mTransform.Get(), false);
    if (animator && !hideAnimationClip.empty()) {
        animator->Play(hideAnimationClip, -1, 0);
        // If the popup is destroyed some other way before the clip ends, this step is dropped and
        // the hide callback does not run.
        After(GetAnimationClipDuration(hideAnimationClip), &BasePopup::Destroy);
    } else {
        Destroy();
    }
}

void BasePopup::Destroy() {
    hiding_ = false;
    // Done before the hide callback, so a popup shown from that callback does not find this one on
    // the stack.
    if (refStacks && refStacks->Contains(this)) refStacks->Remove(this);
    if (object()->activeInHierarchy()) engine::Destroy(object());
    // Taken first: a callback that shows this popup type again gets a fresh copy and its own
    // callbacks, which must not be cleared here.
    auto callback = std::move(hideCompletedCallback);
    hideCompletedCallback = nullptr;
    if (callback) callback();
    if (PopupManager* manager = PopupManager::Preload()) manager->ResetOrder();
}

} // namespace LumoraAPI
