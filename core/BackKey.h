#pragma once
// The back key (Escape) as the screens take it: one press is one step, taken by the one owner that
// asks first in its frame (the scene's back button, which hands the play scene's run to its hub),
// and no press reaches the game while an ad covers it.
namespace BackKey {

// True once for a press released this frame while the game is not covered; the caller owns it.
bool Take();

} // namespace BackKey
