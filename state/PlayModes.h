#pragma once
// Modes and brackets shared by the player state, the scene switcher and the battle.

enum class GamePlayMode { Endless = 0, PVP = 1, Event = 2, Campaign = 3, Tournament = 4, BossCampaign = 5, BossWorld = 6 };

// The kind of PvP room in progress.
enum class PvPMode { None = 0, PVP2 = 1, PVP4 = 2, PVPTeam = 3, PVPArena = 4, PVPSuper = 5 };

// The player's combat-power bracket.
enum class CPRange { Range_1 = 1, Range_2 = 2, Range_3 = 3, Range_4 = 4, Range_5 = 5, Range_6 = 6 };
