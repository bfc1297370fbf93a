#pragma once
// A popup of a timed offer (the day's sale, the best sale): shown over a flow it interrupts, it
// counts down while up and keeps its kind's shown flag in the item manager. However it closes (its
// close button, a purchase, a failed payment) the flow goes on once through closeAction.
// T gives its close button (CloseButton()), its flag (static ShownFlag()) and its countdown (Update).
#include "economy/InappButton.h"

#include "core/OnClick.h"
#include "core/SingletonPopup.h"
#include "core/SoundManager.h"

#include <functional>

template <class T> class TimedOfferPopup : public LumoraAPI::SingletonPopup<T> {
public:
    std::function<void()> closeAction;

    // Closes the popup when it is open (a purchase went through).
    static void HideShown() {
        if (T* popup = T::Existing()) CloseOffer(*popup, T::ShownFlag(), popup->closeAction);
    }
    // A payment failed: the message comes once the popup, when it is up, has closed.
    static void PaymentFailed() {
        T* popup = T::Existing();
        if (popup && popup->IsShowed()) CloseOffer(*popup, T::ShownFlag(), popup->closeAction, ShowPaymentFailed);
        else ShowPaymentFailed();
    }

    void ClickClose() {
        if (!this->IsShowed()) return;
        PlayClickSound();
        static_cast<T*>(this)->BeforeClose();
        CloseOffer(*this, T::ShownFlag(), closeAction);
    }

    void Start() override {
        if (started_) return;
        started_ = true;
        T::ShownFlag() = true;
        OnClick(static_cast<T*>(this)->CloseButton(), this, &TimedOfferPopup::ClickClose);
    }
    // Popups update nothing unless they ask: these count down.
    bool WantsUpdate() const override { return true; }
    void OnDestroy() override { T::ShownFlag() = false; }
    // What the close button does before the popup closes.
    void BeforeClose() {}

private:
    bool started_ = false;
};
