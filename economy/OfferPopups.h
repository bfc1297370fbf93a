#pragma once
// The offers the in-level hub can rotate through after a result. The shop and its offers are not
// in this version yet: each opens nothing (and says so once), so their close actions never run.
#include "engine/StaticReset.h"

#include <functional>

enum class SubscriptionState { Nothing = 0, GoldenSubscription = 1, CrystalSubcription = 2, LegendarySubscription = 3 };

class SubscriptionManager {
public:
    // The tier the subscription offer shows.
    static inline SubscriptionState showSubscription = SubscriptionState::Nothing;
    static inline engine::StaticReset statics_{showSubscription};
};

class UIRecommendStartpack {
public:
    // Shows nothing in this game, by design.
    static void Show(int, const std::function<void()>&) {}
};

class UIBestSale {
public:
    static void Show(int pack, const std::function<void()>& callback);
};

class DialogSaleItem {
public:
    static void Show(int item, bool sale, const std::function<void()>& callback);
    static void ShowRandom(const std::function<void()>& callBack, bool isSale);
};

class UiSubscription {
public:
    static void Show(const std::function<void()>& callback);
};

class StartPackController {
public:
    static void Show();
};
