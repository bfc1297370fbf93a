#pragma once
// The tests' own component types, registered once for the whole suite beside the game's.
void RegisterTestComponents();
