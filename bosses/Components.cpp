// The bosses' component types, by the names scenes and templates give them. Each class describes
// its fields and methods beside itself (NR_COMPONENT); this list, walked by bosses/Install.cpp's
// install step, is what registers it: a new component adds its line here.
#include "bosses/Install.h"

#include "engine/Registry.h"

// The macro takes the class identifier itself, so a line must match the class's spelling letter
// for letter, unusual ones such as QXAttachExistance and UserLeadboardBossWolrd included. Scenes
// and templates refer to these types by name, so renaming a class reaches further than its line
// here. The lines run in alphabetical order ignoring case, which makes a missing or doubled entry
// easy to spot.
void RegisterBossesComponents() {
    NR_REGISTER(BlackHole);
    NR_REGISTER(Boss120Controller);
    NR_REGISTER(Boss128controller);
    NR_REGISTER(BossCampain);
    NR_REGISTER(BossLaserControl);
    NR_REGISTER(BossMinimove);
    NR_REGISTER(BossMove);
    NR_REGISTER(BossWorldCup);
    NR_REGISTER(BossWorldGunController);
    NR_REGISTER(BossWorldGunController1);
    // Its description in GameManagerBossWord.cpp is empty, with no fields or methods, but the type
    // still needs a line to be known by name.
    NR_REGISTER(BossWorldHomeController);
    NR_REGISTER(CheckBoss);
    NR_REGISTER(ctrl_gun);
    NR_REGISTER(DameInTurn);
    NR_REGISTER(DialogBossCampaign);
    // Shares its source file with BossWorldHomeController and UserActiveBossWorld, yet the three
    // have separate lines: registration goes by class, not by file.
    NR_REGISTER(GameManagerBossWord);
    NR_REGISTER(LineBeamAnimator);
    NR_REGISTER(MiniBossBase);
    NR_REGISTER(MiniBossMama);
    NR_REGISTER(MiniBossShit);
    NR_REGISTER(MiniBossStone);
    NR_REGISTER(MiniBossTwin);
    NR_REGISTER(NameBossView);
    NR_REGISTER(Nightmare);
    NR_REGISTER(OnlyBossTypeManager);
    NR_REGISTER(QXAnimBase);
    NR_REGISTER(QXAnimEvent);
    NR_REGISTER(QXAnimFire);
    NR_REGISTER(QXAnimGroup);
    NR_REGISTER(QXAnimShake);
    NR_REGISTER(QXAttachExistance);
    NR_REGISTER(QXAttachTransform);
    NR_REGISTER(QXAutoClearTrail);
    NR_REGISTER(QXAutoPlayParticle);
    NR_REGISTER(QXBaseModule);
    NR_REGISTER(QXBossController);
    NR_REGISTER(QXBossMove);
    NR_REGISTER(QXBouncingBullet);
    NR_REGISTER(QXBoxCol2DLine);
    NR_REGISTER(QXEBull);
    NR_REGISTER(QXEBullExplosion);
    NR_REGISTER(QXEnemy);
    NR_REGISTER(QXHealer);
    NR_REGISTER(QXImpactEffect);
    NR_REGISTER(QXKeepRotation);
    NR_REGISTER(QXLaserMatrix);
    NR_REGISTER(QXLaserMatrixBeam);
    NR_REGISTER(QXObstructor);
    NR_REGISTER(QXPullPlayer);
    NR_REGISTER(QXSetHealthOnEnable);
    NR_REGISTER(QXSetPlayerDebuff);
    NR_REGISTER(QXSpawner);
    NR_REGISTER(QXSpiderWeb);
    NR_REGISTER(QXSpiderWebLink);
    NR_REGISTER(QXSpin);
    NR_REGISTER(QXTweener);
    NR_REGISTER(QXTweenPosition);
    NR_REGISTER(StartAnimBoss);
    NR_REGISTER(StoneBullet);
    NR_REGISTER(tazo_rotate);
    NR_REGISTER(UIChooseBoss);
    NR_REGISTER(UIHelpBoss);
    NR_REGISTER(UiLeadeboardEndLess);
    NR_REGISTER(UiLoseBossWorld);
    NR_REGISTER(UIRewardBoss);
    NR_REGISTER(UiWinBossWorld);
    NR_REGISTER(UserActiveBossWorld);
    NR_REGISTER(UserLeadboardBossWolrd);
    NR_REGISTER(WorldBossResultPanel);
    NR_REGISTER(WorldCupFlag);
}
