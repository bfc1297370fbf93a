#pragma once
// The interface toolkit in the game: its event step and component types, world objects under the
// finger, where scenario taps land on interface objects, and the scenario check of where an
// interface object sits. Safe to run again (tests set the game up many times in one process).
namespace app {

void InstallInterface();

} // namespace app
