#pragma once
// The store, as the settings popup asks it to restore earlier purchases. The store is not in this
// version yet: a restore cannot succeed, and the caller hears so (the first call says so in the
// log too).
#include <functional>

class InAppManager {
public:
    // Asks the store to restore earlier purchases; `done` hears whether that succeeded.
    static void RestorePurchases(std::function<void(bool success)> done);
};
