#pragma once
// The offers the in-level hub rotates through after a result, and the home screen's offers.
#include "economy/BestSale.h"
#include "economy/SalePacks.h"
#include "economy/StarterPacks.h"
#include "economy/SubscriptionManager.h"
#include "economy/UiSubscription.h"
