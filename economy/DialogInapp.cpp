#include "economy/DialogInapp.h"

#include "core/MissingOwner.h"

void DialogInapp::Show(int indexShow, bool) { MissingOwner::Called("the shop", "DialogInapp::Show", indexShow); }
