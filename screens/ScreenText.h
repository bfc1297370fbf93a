#pragma once
// What every screen's buttons and labels share: the click sound and a localized text, both the
// framework's (PlayClickSound, Localized), and the global state's names of sounds and keys.
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"
