#pragma once
// The in-level pause popup. Its buttons come with the battle screens; the run only needs to find
// an open one and close it.
#include "core/SingletonPopup.h"

class UIPause : public LumoraAPI::SingletonPopup<UIPause> {};
