/*
 * Expands one macro list into the members of a struct here and into the load, store and JSON code
 * of gamstate.cpp, so an entry added to the list reaches all of them without another edit. Values
 * go from the store through getdata into the members, and from there back through setdata or out
 * through ToJson, whose result GetJson turns into text. A fresh object holds the defaults and not
 * the player's values, so getdata has to run before setdata, or the stored values are overwritten
 * with defaults.
 */
#pragma once
// The catalogue of the long-standing saved keys: one property per key, read all at once with the
// key defaults, written all at once, and rendered as JSON. Nothing in the game calls it; it fixes
// the names, types and defaults of the keys it lists and can serve as a whole-store snapshot.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// Every property in order: X_TEXT(property, key, default), X_INT(property, key) with default 0,
// and X_UNKEYED(property) for the one property that has no key.
#define GAMSTATE_PROPERTIES(X_TEXT, X_INT, X_UNKEYED) \
    X_TEXT(NameUser, "NameUser", "NoName") \
    X_TEXT(currentID, "currentID", "empty") \
    X_TEXT(currentVRs, "currentVRs", "empty") \
    X_INT(ActiveCard, "ActiveCard") \
    X_INT(ActiveDay, "ActiveDay") \
    X_INT(ActiveItemBoom, "ActiveItemBoom") \
    X_INT(ActiveItemInvi, "ActiveItemInvi") \
    X_INT(ActiveLife, "ActiveLife") \
    X_INT(AllDayReturn, "AllDayReturn") \
    X_INT(Archiverment0, "Archiverment0") \
    X_INT(Begin, "Begin") \
    X_INT(CardDamage, "CardDamage") \
    X_INT(CardPower, "CardPower") \
    X_INT(CardTimeSuper, "CardTimeSuper") \
    X_INT(ClickFour, "ClickFour") \
    X_INT(ClickOne, "ClickOne") \
    X_INT(ClickThree, "ClickThree") \
    X_INT(ClickTwo, "ClickTwo") \
    X_INT(CombatPower, "CombatPower") \
    X_INT(coutBoosterUse, "coutBoosterUse") \
    X_INT(coutChickenKill, "coutChickenKill") \
    X_INT(CoutMake, "CoutMake") \
    X_INT(CrystalDrop14, "CrystalDrop14") \
    X_INT(Day, "Day") \
    X_INT(DayReturn, "DayReturn") \
    X_INT(DTBoss, "DTBoss") \
    X_INT(DTCampaign, "DTCampaign") \
    X_INT(DTEndless, "DTEndless") \
    X_INT(DTPVP, "DTPVP") \
    X_INT(FirstLoginFB, "FirstLoginFB") \
    X_INT(Gold, "Gold") \
    X_INT(GoldInvite1, "GoldInvite1") \
    X_INT(GoldInvite2, "GoldInvite2") \
    X_INT(HighScore1, "HighScore1") \
    X_INT(HighScore2, "HighScore2") \
    X_INT(HighScore3, "HighScore3") \
    X_INT(HighScore4, "HighScore4") \
    X_INT(HighScore5, "HighScore5") \
    X_INT(HighScore6, "HighScore6") \
    X_INT(HighScore7, "HighScore7") \
    X_INT(HighScore8, "HighScore8") \
    X_INT(HighScore9, "HighScore9") \
    X_INT(HighScore10, "HighScore10") \
    X_INT(HighScore11, "HighScore11") \
    X_INT(HighScore12, "HighScore12") \
    X_INT(HighScore13, "HighScore13") \
    X_INT(HighScore14, "HighScore14") \
    X_INT(HighScore15, "HighScore15") \
    X_INT(HighScore16, "HighScore16") \
    X_INT(HighScore17, "HighScore17") \
    X_INT(HighScore18, "HighScore18") \
    X_INT(HighScore19, "HighScore19") \
    X_INT(HighScore20, "HighScore20") \
    X_INT(HighScore21, "HighScore21") \
    X_INT(HighScore22, "HighScore22") \
    X_INT(HighScore23, "HighScore23") \
    X_INT(HighScore24, "HighScore24") \
    X_INT(HighScore25, "HighScore25") \
    X_INT(HighScore26, "HighScore26") \
    X_INT(HighScore27, "HighScore27") \
    X_INT(HighScore28, "HighScore28") \
    X_INT(HighScore29, "HighScore29") \
    X_INT(HighScore30, "HighScore30") \
    X_INT(HighScore31, "HighScore31") \
    X_INT(HighScore32, "HighScore32") \
    X_INT(HighScore33, "HighScore33") \
    X_INT(HighScore34, "HighScore34") \
    X_INT(HighScore35, "HighScore35") \
    X_INT(HighScore36, "HighScore36") \
    X_INT(HighScore37, "HighScore37") \
    X_INT(HighScore38, "HighScore38") \
    X_INT(HighScore39, "HighScore39") \
    X_INT(HighScore40, "HighScore40") \
    X_INT(HighScore41, "HighScore41") \
    X_INT(HighScore42, "HighScore42") \
    X_INT(HighScore43, "HighScore43") \
    X_INT(HighScore44, "HighScore44") \
    X_INT(HighScore45, "HighScore45") \
    X_INT(HighScore46, "HighScore46") \
    X_INT(HighScore47, "HighScore47") \
    X_INT(HighScore48, "HighScore48") \
    X_INT(HighScore49, "HighScore49") \
    X_INT(HighScore50, "HighScore50") \
    X_INT(HighScore51, "HighScore51") \
    X_INT(HighScore52, "HighScore52") \
    X_INT(HighScore53, "HighScore53") \
    X_INT(HighScore54, "HighScore54") \
    X_INT(HighScore55, "HighScore55") \
    X_INT(HighScore56, "HighScore56") \
    X_INT(HighScore57, "HighScore57") \
    X_INT(HighScore58, "HighScore58") \
    X_INT(HighScore59, "HighScore59") \
    X_INT(HighScore60, "HighScore60") \
    X_UNKEYED(HighWave) \
    X_INT(IsBottom, "IsBottom") \
    X_INT(IsTouch, "IsTouch") \
    X_INT(ItemSale, "ItemSale") \
    X_INT(Level, "Level") \
    X_INT(LevelBoss, "LevelBoss") \
    X_INT(LevelBossCheck, "LevelBossCheck") \
    X_INT(LevelBossSee, "LevelBossSee") \
    X_INT(LimitPower1, "LimitPower1") \
    X_INT(LimitPower2, "LimitPower2") \
    X_INT(LimitPower3, "LimitPower3") \
    X_INT(LimitPower4, "LimitPower4") \
    X_INT(LimitPower5, "LimitPower5") \
    X_INT(LimitPower6, "LimitPower6") \
    X_INT(LimitPower7, "LimitPower7") \
    X_INT(LimitPower8, "LimitPower8") \
    X_INT(LimitPower9, "LimitPower9") \
    X_INT(LimitPower10, "LimitPower10") \
    X_INT(LoseMulti, "LoseMulti") \
    X_INT(maxStagePassEndless, "maxStagePassEndless") \
    X_INT(Music, "Music") \
    X_INT(NewGame, "NewGame") \
    X_INT(NumBoom, "NumBoom") \
    X_INT(NumLife, "NumLife") \
    X_INT(NumPower, "NumPower") \
    X_INT(NumShield, "NumShield") \
    X_INT(NumSpaceship1, "NumSpaceship1") \
    X_INT(NumSpaceship2, "NumSpaceship2") \
    X_INT(NumSpaceship3, "NumSpaceship3") \
    X_INT(NumSpaceship4, "NumSpaceship4") \
    X_INT(NumSpaceship5, "NumSpaceship5") \
    X_INT(NumSpaceship6, "NumSpaceship6") \
    X_INT(NumSpaceship7, "NumSpaceship7") \
    X_INT(NumSpaceship8, "NumSpaceship8") \
    X_INT(NumSpin, "NumSpin") \
    X_INT(NumSuper, "NumSuper") \
    X_INT(PassCampaign1, "PassCampaign1") \
    X_INT(PassCampaign2, "PassCampaign2") \
    X_INT(PassCampaign3, "PassCampaign3") \
    X_INT(PassCampaign4, "PassCampaign4") \
    X_INT(PassCampaign5, "PassCampaign5") \
    X_INT(PassCampaign6, "PassCampaign6") \
    X_INT(PassCampaign7, "PassCampaign7") \
    X_INT(PassCampaign8, "PassCampaign8") \
    X_INT(PassCampaign9, "PassCampaign9") \
    X_INT(PassCampaign10, "PassCampaign10") \
    X_INT(PassCampaign11, "PassCampaign11") \
    X_INT(PassCampaign12, "PassCampaign12") \
    X_INT(PassCampaign13, "PassCampaign13") \
    X_INT(PassCampaign14, "PassCampaign14") \
    X_INT(PassCampaign15, "PassCampaign15") \
    X_INT(PassCampaign16, "PassCampaign16") \
    X_INT(PassCampaign17, "PassCampaign17") \
    X_INT(PassCampaign18, "PassCampaign18") \
    X_INT(PassCampaign19, "PassCampaign19") \
    X_INT(PassCampaign20, "PassCampaign20") \
    X_INT(PassCampaign21, "PassCampaign21") \
    X_INT(PassCampaign22, "PassCampaign22") \
    X_INT(PassCampaign23, "PassCampaign23") \
    X_INT(PassCampaign24, "PassCampaign24") \
    X_INT(PassCampaign25, "PassCampaign25") \
    X_INT(PassCampaign26, "PassCampaign26") \
    X_INT(PassCampaign27, "PassCampaign27") \
    X_INT(PassCampaign28, "PassCampaign28") \
    X_INT(PassCampaign29, "PassCampaign29") \
    X_INT(PassCampaign30, "PassCampaign30") \
    X_INT(PassCampaign31, "PassCampaign31") \
    X_INT(PassCampaign32, "PassCampaign32") \
    X_INT(PassCampaign33, "PassCampaign33") \
    X_INT(PassCampaign34, "PassCampaign34") \
    X_INT(PassCampaign35, "PassCampaign35") \
    X_INT(PassCampaign36, "PassCampaign36") \
    X_INT(PassCampaign37, "PassCampaign37") \
    X_INT(PassCampaign38, "PassCampaign38") \
    X_INT(PassCampaign39, "PassCampaign39") \
    X_INT(PassCampaign40, "PassCampaign40") \
    X_INT(PassCampaign41, "PassCampaign41") \
    X_INT(PassCampaign42, "PassCampaign42") \
    X_INT(PassCampaign43, "PassCampaign43") \
    X_INT(PassCampaign44, "PassCampaign44") \
    X_INT(PassCampaign45, "PassCampaign45") \
    X_INT(PassCampaign46, "PassCampaign46") \
    X_INT(PassCampaign47, "PassCampaign47") \
    X_INT(PassCampaign48, "PassCampaign48") \
    X_INT(PassCampaign49, "PassCampaign49") \
    X_INT(PassCampaign50, "PassCampaign50") \
    X_INT(PassCampaign51, "PassCampaign51") \
    X_INT(PassCampaign52, "PassCampaign52") \
    X_INT(PassCampaign53, "PassCampaign53") \
    X_INT(PassCampaign54, "PassCampaign54") \
    X_INT(PassCampaign55, "PassCampaign55") \
    X_INT(PassCampaign56, "PassCampaign56") \
    X_INT(PassCampaign57, "PassCampaign57") \
    X_INT(PassCampaign58, "PassCampaign58") \
    X_INT(PassCampaign59, "PassCampaign59") \
    X_INT(PassCampaign60, "PassCampaign60") \
    X_INT(PowerUpShip1, "PowerUpShip1") \
    X_INT(PowerUpShip2, "PowerUpShip2") \
    X_INT(PowerUpShip3, "PowerUpShip3") \
    X_INT(PowerUpShip4, "PowerUpShip4") \
    X_INT(PowerUpShip5, "PowerUpShip5") \
    X_INT(PowerUpShip6, "PowerUpShip6") \
    X_INT(PowerUpShip7, "PowerUpShip7") \
    X_INT(PowerUpShip8, "PowerUpShip8") \
    X_INT(PowerUpShip9, "PowerUpShip9") \
    X_INT(PowerUpShip10, "PowerUpShip10") \
    X_INT(RateGame, "RateGame") \
    X_INT(RemoveAdsNew, "RemoveAdsNew") \
    X_INT(SaveGame, "SaveGameNew") \
    X_INT(SaveLife, "SaveLife") \
    X_INT(SaveNumOfWave, "SaveNumOfWave") \
    X_INT(SavePower, "SavePower") \
    X_INT(SaveScore, "SaveScore") \
    X_INT(SaveTime, "SaveTime") \
    X_INT(SaveTypeShip, "SaveTypeShip") \
    X_INT(SecFreeSpin, "SecFreeSpinNew") \
    X_INT(Sound, "Sound") \
    X_INT(SpaceShip4, "SpaceShip4") \
    X_INT(SpaceShip5, "SpaceShip5") \
    X_INT(SpaceShip6, "SpaceShip6") \
    X_INT(SpaceShip7, "SpaceShip7") \
    X_INT(SpaceShip8, "SpaceShip8") \
    X_INT(SpaceShip9, "SpaceShipNew9") \
    X_INT(SpaceShip10, "SpaceShip10") \
    X_INT(StarBoss4, "StarBoss4") \
    X_INT(StartPack, "StartPackNew") \
    X_INT(SumStar, "SumStar") \
    X_INT(TimeSale, "TimeSale") \
    X_INT(timesKillboss, "timesKillboss") \
    X_INT(timesPassWaveCampaign, "timesPassWaveCampaign") \
    X_INT(timesPlayEndless, "timesPlayEndless") \
    X_INT(timesPlayPVP, "timesPlayPVP") \
    X_INT(timesRollLuckySpin, "timesRollLuckySpin") \
    X_INT(timesUpgradeSpaceship, "timesUpgradeSpaceship") \
    X_INT(timesVictoryCampaign, "timesVictoryCampaign") \
    X_INT(TotalCrystal, "TotalCrystal") \
    X_INT(ZelvoGraphicsQuality, "ZelvoGraphicsQuality") \
    X_INT(WinMulti, "WinMulti") \
    X_INT(x2Crystal, "x2Crystal") \
    X_INT(x2Gold, "x2Gold") \
    X_INT(x2Inapp1, "x2Inapp1") \
    X_INT(x2Inapp2, "x2Inapp2") \
    X_INT(x2Inapp3, "x2Inapp3") \
    X_INT(x2Inapp4, "x2Inapp4") \
    X_INT(x2Inapp5, "x2Inapp5") \
    X_INT(x2Inapp6, "x2Inapp6") \
    X_INT(Year, "Year") \
    X_INT(checkEvent, "CheckEvent") \
    X_INT(levelEventC, "LevelEventC") \
    X_INT(ccoin, "Ccoin") \
    X_INT(language, "Language") \
    X_INT(goldInvite3, "GoldInvite3") \
    X_INT(goldInvite4, "GoldInvite4") \
    X_INT(pointVip, "PointVip") \
    X_INT(vip, "Vip") \
    X_INT(collectVip, "CollectVip") \
    X_INT(skinActive1, "SkinActive1") \
    X_INT(skinActive2, "SkinActive2") \
    X_INT(skinActive3, "SkinActive3") \
    X_INT(skinActive4, "SkinActive4") \
    X_INT(skinActive7, "SkinActive7") \
    X_INT(cardSnowBullet, "CardSnowBullet") \
    X_INT(cardSnowEnemy, "CardSnowEnemy") \
    X_INT(cardShieldTime, "CardSheildTime") \
    X_INT(cardBombDamage, "CardBombDamage") \
    X_INT(SecWeekyQuest, "SecWeekyQuest")

// Each object is a private copy of the store, taken when getdata runs. A changed member reaches
// the store only through setdata, and setdata writes every keyed property, not just the changed
// ones, so a preference that other code changed after getdata is put back to its older value. Keep
// the time between the two calls short, or read again before writing. Keys that were absent at
// getdata are written with their defaults, so after setdata a test such as Prefs::HasKey can no
// longer tell that the player never set them.
struct gamstate {
// Declares a text property, starting with the same default that getdata uses for an absent key, so
// NameUser is "NoName" both in a fresh object and after reading an empty store. The key argument
// is not used here, but the helper must still take three arguments because the list passes three.
// The property name and the key are separate on purpose in the list: renaming a property changes
// the member and its JSON name, while changing the key makes getdata look elsewhere and miss the
// value already saved.
#define NR_GAMSTATE_TEXT(p, k, d) std::string p = d;
// Declares a whole-number property. The list gives these no default of their own, so the 0 here
// and the 0 in the reading helper of gamstate.cpp have to stay equal; otherwise a fresh object and
// one read from an empty store would differ. A 0 after getdata can therefore mean either a stored
// 0 or an absent key, which is why getdata asks HasKey about "Music" before it takes the 0 as off.
// Property and key can differ: SaveGame is kept under "SaveGameNew" and SpaceShip9 under
// "SpaceShipNew9".
#define NR_GAMSTATE_INT(p, k) int32_t p = 0;
#define NR_GAMSTATE_UNKEYED(p) int32_t p = 0;
    // Becomes one member declaration per entry, in list order. No semicolon follows because each
    // helper brings its own. The list needs three helpers, taking three, two and one arguments in
    // that order; swapping two of them does not compile. Inside the list every line except the
    // last must end in a backslash, and a // comment there would swallow the entries after it,
    // since lines are joined before comments are removed. The helpers are undefined again below,
    // but GAMSTATE_PROPERTIES has to stay defined, because gamstate.cpp expands it with helpers of
    // its own.
    GAMSTATE_PROPERTIES(NR_GAMSTATE_TEXT, NR_GAMSTATE_INT, NR_GAMSTATE_UNKEYED)
#undef NR_GAMSTATE_TEXT
#undef NR_GAMSTATE_INT
#undef NR_GAMSTATE_UNKEYED

    // Fills every property from its key with its default; "Music" also sets Context::musicSetting
    // (the opposite sense: "Music" 1 = on, the switch 0 = on).
    void getdata();
    // Writes every property back under its key (texts as texts, the rest as integers).
    void setdata() const;
    // One member per property, in order.
    std::string GetJson() const;
    // Names each member after the property and not after the store key, so the value saved under
    // "SaveGameNew" appears as "SaveGame"; a reader that wants to write the snapshot back into the
    // store has to map the names. The ordered type keeps the members in list order, where the
    // plain json type would sort them by name. It shows what the object holds now and does not
    // read the store, so call getdata first for the player's values. GetJson calls dump() on the
    // result, which throws if a text such as NameUser is not valid UTF-8.
    nlohmann::ordered_json ToJson() const;
};
