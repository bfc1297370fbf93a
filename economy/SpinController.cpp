#include "economy/SpinController.h"

#include "core/MissingOwner.h"

void SpinController::Show() { MissingOwner::Called("the lucky spin", "SpinController::Show"); }
void SpinController::CloseAbout() { MissingOwner::Called("the lucky spin", "SpinController::CloseAbout"); }
