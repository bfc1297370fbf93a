#include "economy/UIDailyGiftNew.h"

#include "core/MissingOwner.h"

void UIDailyGiftNew::Show(int dayReturn, bool) { MissingOwner::Called("the login calendar", "UIDailyGiftNew::Show", dayReturn); }
