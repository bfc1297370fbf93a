// The pooled templates the bosses spawn (escorts, healers, hazard shots, bursting and bouncing
// bullets, the thrown stone, the burning effect) and the four mini bosses, each a wave of its own.
#include "tools/bossgen/BossModel.h"

namespace bossgen {

namespace {

// Both values go through R, so they are written with at most three decimals. The pair is not only
// a position: Box uses it for a size, and the clips of MiniBossController use it as a key of time
// and value, as in P(0.8, 0.08).
Json P(double x, double y) { return Json::array({R(x), R(y)}); }
// Paths run from the root of the template, not from the node that holds the reference, and ""
// names the root itself. A stream inside Tool is therefore "Tool/Stream", and renaming or moving a
// node means changing each path that goes through it.
Json RefTo(const std::string& path) { return {{"ref", path}}; }

// Every picture here shares the sorting layer "object", so only the order decides what covers
// what: the twins' link is at 3, bodies at 4, web and lightning line at 5, bullets at 6, the black
// hole's trap at 7.
Json Sprite(const std::string& sprite, int order, double scale = 1) {
    (void)scale;
    return {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingLayerName", "object"}, {"sortingOrder", order}};
}

// A trigger reports overlaps without pushing anything, so ships and bullets pass through each
// other while hits still register.
Json Circle(double r) { return {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", R(r)}}; }
// Takes the full width and height, not half extents: Box(0.36, 11) reaches 5.5 above and 5.5 below
// its node.
Json Box(double w, double h) { return {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", P(w, h)}}; }

Json Node(const std::string& name, Json components, Json children = Json::array()) {
    Json n = {{"name", name}, {"components", components}};
    // A leaf gets no "children" key at all, which keeps the files short; code that adds children
    // later has to create the key itself, as the black hole does.
    if (!children.empty()) n["children"] = children;
    return n;
}

// Works on its own copy and returns it, so calls can be nested and the node passed in stays as it
// was. A key that is already there is overwritten.
Json With(Json n, const char* key, Json value) {
    n[key] = value;
    return n;
}

// An enemy bullet that ends the ship on contact.
Json DeadlyBullet(const std::string& name, const std::string& sprite, double radius, Json extra) {
    Json comps = Json::array({Sprite(sprite, 6), Circle(radius), {{"type", "EBull"}, {"floorDestroyDelay", 0}}, {{"type", "VlyBullet"}}});
    // The extra components follow the four common ones in the order given. The argument has to be
    // an array even for a single component, because each element is added as a component of its
    // own.
    for (const Json& c : extra) comps.push_back(c);
    // Tag and layer go on the root, the node that also holds the collider. The web and the two
    // debuff orbs are built without this helper and get the layer but not the "Ebull" tag.
    return With(With(Node(name, comps), "tag", "Ebull"), "layer", "Bullet");
}

// The shot control and the pattern it fires sit on the same node, so the shot list refers back to
// the gun by its own name. That path only holds when the gun is a direct child of the template's
// root. The list has one entry and loops, so "after" is the pause between shots: the escort's gun
// waits 1.4 to start, then fires one bullet every 2.4.
Json AimedGun(const std::string& name, double after, double speed) {
    return Node(name, Json::array({{{"type", "VlyShotCtrl"},
                                    {"_StartOnAwake", true},
                                    {"_StartOnAwakeDelay", 1.4},
                                    {"_Loop", true},
                                    {"_ShotList", Json::array({{{"_ShotObj", RefTo(name)}, {"_AfterDelay", after}}})}},
                                   {{"type", "VlyNwayLockOnShot"},
                                    {"_BulletPrefab", "EnemyBulletOrb"},
                                    {"_BulletNum", 1},
                                    {"_WayNum", 1},
                                    {"_BulletSpeed", speed},
                                    {"_InitialPooling", false}}}));
}

// One flag switches both ways: a condition without "is" waits for true, and the way back to Idle
// asks for false. The curves only touch the child "Body", so a template using this controller
// needs a child of that name, and the collider on its root neither bobs nor grows. Each clip ends
// on the value it starts with (0, 0.08, 0 and 1, 1.12, 1), so the loop has no jump.
Json MiniBossController() {
    // Idle and attack poses of the mini bosses, by "isAttack".
    return {{"parameters", Json::array({{{"name", "isAttack"}, {"type", "bool"}}})},
            {"defaultState", "Idle"},
            {"states", Json::array({{{"name", "Idle"}, {"clip", "MiniIdle"}, {"transitions", Json::array({{{"to", "Attack"}, {"conditions", Json::array({{{"param", "isAttack"}}})}}})}},
                                    {{"name", "Attack"}, {"clip", "MiniAttack"}, {"transitions", Json::array({{{"to", "Idle"}, {"conditions", Json::array({{{"param", "isAttack"}, {"is", false}}})}}})}}})},
            {"clips", Json::array({{{"name", "MiniIdle"}, {"length", 1.6}, {"loop", true},
                                    {"curves", Json::array({{{"path", "Body"}, {"property", "position.y"}, {"interpolation", "smooth"}, {"keys", Json::array({P(0, 0), P(0.8, 0.08), P(1.6, 0)})}}})}},
                                   {{"name", "MiniAttack"}, {"length", 0.6}, {"loop", true},
                                    {"curves", Json::array({{{"path", "Body"}, {"property", "scale"}, {"interpolation", "smooth"}, {"keys", Json::array({P(0, 1), P(0.3, 1.12), P(0.6, 1)})}}})}}})}};
}

// The boss-flagged enemy of a mini boss: its death takes its wave with it.
Json MiniEnemy(int hp, int points) {
    // The same number fills "hp" and "maxHp", so a mini boss starts at full health.
    return {{"type", "Enemy"}, {"boss", true}, {"hp", hp}, {"maxHp", hp}, {"pointForDie", points}, {"timeDelayAnim", -1}};
}

// The trap hangs on the boss at an offset and starts inactive, so its collider does nothing until
// the attack that refers to it switches it on.
Json Trap(const std::string& name, double x, double y) {
    return With(With(With(With(Node(name, Json::array({Sprite("miniboss_mama_trap", 6), Circle(0.62)})), "tag", "Ebull"), "layer", "Bullet"),
                     "position", P(x, y)),
                "active", false);
}

Json Strike(const std::string& name) {
    // A lightning strike from the twin down the screen, deadly while it shows.
    Json end = With(Node("End", Json::array({Sprite("fx_thunder_end", 6)})), "position", P(0, -11));
    Json line = Node("Line", Json::array({Sprite("fx_thunder_line", 5)}));
    // The box is centred at -5.5 and 11 high, so it covers y from 0 down to -11, exactly from
    // Start to End. Moving End means changing both the height and the centre here, or the picture
    // and the deadly area no longer match.
    Json hit = With(With(With(Node("Hit", Json::array({Box(0.36, 11)})), "tag", "Ebull"), "layer", "Bullet"), "position", P(0, -5.5));
    // The paths are spelled out from the root of MiniBossTwin, so the strike only works inside
    // that template, with Strike1 under A and Strike2 under B. Any name other than "Strike1" gets
    // the paths of Strike2. The whole node starts inactive, which keeps Hit from ending the ship
    // before the strike shows.
    return With(Node(name,
                     Json::array({{{"type", "ThunderEffect"},
                                   {"m_StartObject", RefTo(name == "Strike1" ? "Group/A/Strike1/Start" : "Group/B/Strike2/Start")},
                                   {"m_EndObject", RefTo(name == "Strike1" ? "Group/A/Strike1/End" : "Group/B/Strike2/End")},
                                   {"m_LineObject", RefTo(name == "Strike1" ? "Group/A/Strike1/Line" : "Group/B/Strike2/Line")},
                                   {"m_SpriteList", Json::array({"fx_thunder_1", "fx_thunder_2", "fx_thunder_3"})}},
                                  {{"type", "LineRenderer"}, {"texture", "fx_thunder_1"}, {"startWidth", 0.3}, {"endWidth", 0.3}, {"sortingLayerName", "object"}, {"sortingOrder", 5}}}),
                     Json::array({Node("Start", Json::array()), end, line, hit})),
                "active", false);
}

} // namespace

// Everything is built from constants, so each run gives the same list. Templates find one another
// by name only: the burst orb names its ring, and two of the mini bosses name the shared
// controller, so a rename has to be made on both sides.
std::vector<Output> BuildPooledTemplates() {
    std::vector<Output> out;
    // Sets the root's name from the same string that makes the file path, so the two cannot drift
    // apart whatever name the node was built with. A name used twice would give two outputs with
    // one path. The controller skips this helper because it belongs under "anim/".
    auto add = [&](const std::string& name, Json root) {
        root["name"] = name;
        out.push_back({"templates/" + name + ".json", root});
    };

    // At 14 particles a second living 0.6 to 1.2 seconds, about 13 are alive at a time. The colour
    // goes from orange to grey and ends fully transparent, so the smoke fades out. Order 8 is the
    // highest used here, which puts it over the part it burns on.
    add("BossBurning", Node("BossBurning", Json::array({{{"type", "ParticleSystem"},
                                                         {"looping", true},
                                                         {"startLifetime", Json::array({0.6, 1.2})},
                                                         {"startSpeed", Json::array({0.4, 1.0})},
                                                         {"startSize", Json::array({0.25, 0.55})},
                                                         {"rateOverTime", 14},
                                                         {"shape", "Cone"},
                                                         {"shapeAngle", 20},
                                                         {"shapeRadius", 0.2},
                                                         {"sprite", "boss_smoke"},
                                                         {"colorOverLifetime", Json::array({{{"time", 0}, {"color", "#ffb347"}}, {{"time", 0.4}, {"color", "#7a7a85"}}, {{"time", 1}, {"color", "#3a3a4000"}}})},
                                                         {"playOnAwake", true},
                                                         {"sortingLayerName", "object"},
                                                         {"sortingOrder", 8}}})));

    // Body and gun are separate children, so turning the picture by 180 does not turn the gun.
    // Collider, health and movement stay on the root, which carries both children along the path.
    Json escort = Node("BossEscort",
                       Json::array({Box(0.7, 0.5),
                                    {{"type", "QXEnemy"}, {"hp", 40}, {"maxHp", 40}, {"pointForDie", 300}, {"timeDelayAnim", -1}},
                                    {{"type", "PathMovement"},
                                     {"LoopPath", true},
                                     {"speed", 1.6},
                                     {"dynamicStartPoint", true},
                                     {"paths", Json::array({Json::array({0, 0, 0}), Json::array({-1.3, -1.8, 0}), Json::array({1.1, -2.6, 0}), Json::array({-0.4, -1.2, 0})})}}}),
                       Json::array({With(Node("Body", Json::array({Sprite("boss_escort", 4)})), "rotation", 180), AimedGun("EscortGun", 2.4, 3.2)}));
    escort["layer"] = "Enemy";
    add("BossEscort", escort);

    // Does not play on its own; the healer gets it as its "healingTool" by the path "Tool/Stream",
    // so the names of both nodes matter. A particle flies at 7 for 0.3 seconds, so the ray reaches
    // about 2.1 units; a longer ray needs more speed or lifetime.
    Json stream = Node("Stream", Json::array({{{"type", "ParticleSystem"},
                                               {"looping", true},
                                               {"playOnAwake", false},
                                               {"startLifetime", 0.3},
                                               {"startSpeed", 7},
                                               {"startSize", Json::array({0.15, 0.3})},
                                               {"rateOverTime", 40},
                                               {"shape", "Cone"},
                                               {"shapeAngle", 4},
                                               {"shapeRotation", -90},
                                               {"sprite", "boss_heal_ray"},
                                               {"additive", true},
                                               {"sortingLayerName", "object"},
                                               {"sortingOrder", 6}}}));
    // A healer mends less than a ship at the lowest power deals to the part it mends, so a fight
    // after a lost life is slowed by the healers, never held up.
    Json healer = Node("BossHealer",
                       Json::array({Circle(0.35),
                                    {{"type", "QXHealer"},
                                     {"hp", 30},
                                     {"maxHp", 30},
                                     {"pointForDie", 500},
                                     {"timeDelayAnim", -1},
                                     {"healingRate", 0.006},
                                     {"healingToolContainer", RefTo("Tool")},
                                     {"healingTool", RefTo("Tool/Stream")}},
                                    {{"type", "PathMovement"},
                                     {"LoopPath", true},
                                     {"speed", 0.9},
                                     {"dynamicStartPoint", true},
                                     {"paths", Json::array({Json::array({0, 0, 0}), Json::array({0.9, -0.9, 0}), Json::array({-0.9, -1.2, 0})})}}}),
                       Json::array({Node("Body", Json::array({Sprite("boss_healer", 4)})), Node("Tool", Json::array(), Json::array({stream}))}));
    healer["layer"] = "Enemy";
    add("BossHealer", healer);

    // The puller is the web's own root, where QXPullPlayer sits, and the strand is a child that
    // starts inactive, so no line is drawn until the web needs it. The link component refers to
    // its own node for the line renderer.
    Json web = Node("BossWeb",
                    Json::array({Sprite("boss_web", 5), Circle(0.55),
                                 {{"type", "QXSpiderWeb"}, {"puller", RefTo("")}, {"objLink", RefTo("Link")}, {"stickDuration", 2.2}, {"breakDistance", 4}},
                                 {{"type", "QXPullPlayer"}, {"pullType", "elastic"}, {"speed", 3.5}, {"maxSpeed", 4.5}},
                                 {{"type", "VlyBullet"}}}),
                    Json::array({With(Node("Link", Json::array({{{"type", "QXSpiderWebLink"}, {"lrs", Json::array({RefTo("Link")})}},
                                                                {{"type", "LineRenderer"}, {"texture", "boss_web_strand"}, {"startWidth", 0.06}, {"endWidth", 0.06},
                                                                 {"sortingLayerName", "object"}, {"sortingOrder", 5}}})),
                                      "active", false)}));
    web["layer"] = "Bullet";
    add("BossWeb", web);

    // The two orbs differ only in name, picture and the debuff number handed to QXSetPlayerDebuff;
    // radius and duration are shared, so another orb of this sort takes one more tuple.
    for (auto [name, sprite, kind] : {std::tuple{"BossJamOrb", "boss_jam_orb", 2}, std::tuple{"BossDizzyOrb", "boss_dizzy_orb", 1}}) {
        Json orb = Node(name, Json::array({Sprite(sprite, 6), Circle(0.22), {{"type", "QXSetPlayerDebuff"}, {"debuffType", kind}, {"duration", 3}}, {{"type", "VlyBullet"}}}));
        orb["layer"] = "Bullet";
        add(name, orb);
    }

    Json hole = DeadlyBullet("BossBlackHole", "boss_black_hole", 0.38, Json::array({{{"type", "BlackHole"}, {"trap", RefTo("Trap")}}}));
    // DeadlyBullet takes no children, so the key is set afterwards; setting it again would replace
    // the trap instead of adding to it. The name has to stay "Trap" for the reference above. The
    // spin sits on the child and leaves the bullet's root unturned.
    hole["children"] = Json::array({Node("Trap", Json::array({Sprite("boss_black_hole_trap", 7), {{"type", "QXSpin"}, {"speed", 160}}}))});
    add("BossBlackHole", hole);

    // "prefabExplosion" is the name of the ring template added next; the orb itself holds no shot
    // pattern.
    add("BossBurstOrb", DeadlyBullet("BossBurstOrb", "boss_burst_orb", 0.17,
                                     Json::array({{{"type", "QXEBull"}, {"explodeDelayRange", Json::array({0.8, 1.4})}, {"prefabExplosion", "BossBurstRing"}}})));
    // The root only runs the explosion; the eight bullets come from the child "Ring", which "shot"
    // refers to.
    add("BossBurstRing", Node("BossBurstRing",
                              Json::array({{{"type", "QXEBullExplosion"}, {"explosionRotateStep", 11}, {"explosionId", "BossBurstRing"}, {"shot", RefTo("Ring")}, {"disableDelay", 0.2}}}),
                              Json::array({Node("Ring", Json::array({{{"type", "VlyCircleShot"},
                                                                     {"_BulletPrefab", "EnemyBulletOrb"},
                                                                     {"_BulletNum", 8},
                                                                     {"_BulletSpeed", 2.2},
                                                                     {"_InitialPooling", false}}}))})));
    // "bounceDistance" is a little above the collider's radius (0.18 against 0.16) and "rayLength"
    // well above both; a change of radius should keep that order.
    add("BossBounceOrb", DeadlyBullet("BossBounceOrb", "boss_bounce_orb", 0.16,
                                      Json::array({{{"type", "QXBouncingBullet"}, {"rayLength", 0.6}, {"bounceDistance", 0.18}}})));

    // The collider stays on the root and the spin on the child, so only the picture turns. Tag and
    // layer are set by hand because the stone goes on the layer "Stone", where DeadlyBullet would
    // put it on "Bullet".
    Json stone = Node("StoneBullet", Json::array({Circle(0.3), {{"type", "StoneBullet"}, {"mTrans", RefTo("")}}}),
                      Json::array({Node("Picture", Json::array({Sprite("stone_bullet", 6), {{"type", "QXSpin"}, {"speed", 140}}}))}));
    stone["tag"] = "Ebull";
    stone["layer"] = "Stone";
    add("StoneBullet", stone);

    // --- Mini bosses -------------------------------------------------------------------------
    out.push_back({"anim/Bosses/MiniBoss.json", MiniBossController()});
    // Refers to a child named "Start", so each boss that uses the mover has to bring one along.
    // The other two mini bosses get their start from their own component instead.
    auto mover = [](double width) {
        return Json{{"type", "BossMove"}, {"startPoint", RefTo("Start")}, {"coutMove", width}, {"speed", 2.5}};
    };
    // "enemy" and "anim" point at the root because MiniEnemy and the Animator are components of
    // that same node. The box is 1.2 high, so the Hand at -0.6 lies right on its lower edge.
    Json stoneBoss = Node("MiniBossStone",
                          Json::array({Box(1.3, 1.2), MiniEnemy(380, 2500),
                                       {{"type", "MiniBossStone"}, {"enemy", RefTo("")}, {"anim", RefTo("")}, {"posMini", RefTo("Hand")}, {"cooldownAtt", 3.5}},
                                       {{"type", "Animator"}, {"controller", "Bosses/MiniBoss"}}, mover(1.6)}),
                          Json::array({Node("Body", Json::array({Sprite("miniboss_stone", 4)})), With(Node("Hand", Json::array()), "position", P(0, -0.6)),
                                       With(Node("Start", Json::array()), "position", P(0, -5.9))}));
    stoneBoss["layer"] = "Enemy";
    add("MiniBossStone", stoneBoss);

    // The traps mirror each other at 1.9 to either side. With a radius of 0.62 their inner edges
    // lie at 1.28, which leaves a gap of 2.56 between them straight below the boss; a bigger
    // radius narrows it.
    Json mama = Node("MiniBossMama",
                     Json::array({Box(1.4, 1.2), MiniEnemy(420, 2500),
                                  {{"type", "MiniBossMama"}, {"enemy", RefTo("")}, {"anim", RefTo("")}, {"fxAttack1", RefTo("TrapL")}, {"fxAttack2", RefTo("TrapR")}, {"cooldownAtt", 2.2}},
                                  {{"type", "Animator"}, {"controller", "Bosses/MiniBoss"}}, mover(1.2)}),
                     Json::array({Node("Body", Json::array({Sprite("miniboss_mama", 4)})), Trap("TrapL", -1.9, -3.2), Trap("TrapR", 1.9, -3.2),
                                  With(Node("Start", Json::array()), "position", P(0, -6.0))}));
    mama["layer"] = "Enemy";
    add("MiniBossMama", mama);

    // Unlike AimedGun, this gun neither starts by itself nor loops, so it fires only when the
    // boss's component starts it. The list names the same pattern twice, so one start gives two
    // volleys 0.25 apart. The pattern is the lambda's own copy, and the pooling flag is set here
    // so that callers need not repeat it.
    auto ctrlGun = [](const std::string& name, Json pattern) {
        pattern["_InitialPooling"] = false;
        return Node(name, Json::array({{{"type", "VlyShotCtrl"},
                                        {"_StartOnAwake", false},
                                        {"_Loop", false},
                                        {"_ShotList", Json::array({{{"_ShotObj", RefTo(name)}, {"_AfterDelay", 0.25}}, {{"_ShotObj", RefTo(name)}, {"_AfterDelay", 0.25}}})}},
                                       pattern}));
    };
    // GunL spreads 5 ways at 15 degrees around 180, so from 150 to 210; GunR sends 3 ways at 12
    // degrees around its target and so has no centre angle. With two volleys per start that is 10
    // bullets from the left and 6 from the right. There is no Animator, so this boss does not use
    // the shared poses.
    Json shit = Node("MiniBossShit",
                     Json::array({Box(1.5, 1.0), MiniEnemy(400, 2500),
                                  {{"type", "MiniBossShit"}, {"enemy", RefTo("")}, {"posStart", RefTo("Start")}, {"delaySpawn", 0.6}, {"delayAttack", 1.3},
                                   {"gun1", RefTo("GunL")}, {"gun2", RefTo("GunR")}}}),
                     Json::array({Node("Body", Json::array({Sprite("miniboss_shit", 4)})),
                                  With(ctrlGun("GunL", {{"type", "VlyNwayShot"}, {"_BulletPrefab", "EnemyBulletOrb"}, {"_BulletNum", 5}, {"_WayNum", 5}, {"_CenterAngle", 180},
                                                        {"_BetweenAngle", 15}, {"_BulletSpeed", 3}}),
                                       "position", P(-0.5, -0.4)),
                                  With(ctrlGun("GunR", {{"type", "VlyNwayLockOnShot"}, {"_BulletPrefab", "EnemyBulletOrb"}, {"_BulletNum", 3}, {"_WayNum", 3},
                                                        {"_BetweenAngle", 12}, {"_BulletSpeed", 3.4}}),
                                       "position", P(0.5, -0.4)),
                                  With(Node("Start", Json::array()), "position", P(0, -6.0))}));
    shit["layer"] = "Enemy";
    add("MiniBossShit", shit);

    // The strike's name has to match the twin's, A with Strike1 and B with Strike2, because Strike
    // derives its paths from that name alone.
    auto twin = [](const std::string& name, double x, const std::string& strike) {
        // The enemy is written out instead of taken from MiniEnemy because it must not carry the
        // boss flag: the first twin to die would otherwise take the wave, and the other twin, with
        // it.
        Json n = Node(name, Json::array({Circle(0.5), {{"type", "Enemy"}, {"hp", 220}, {"maxHp", 220}, {"pointForDie", 1500}, {"timeDelayAnim", -1}}}),
                      Json::array({Node("Body", Json::array({Sprite("miniboss_twin", 4)})), Strike(strike)}));
        n["layer"] = "Enemy";
        // The position is relative to Group. At 0.7 to either side with a radius of 0.5, the
        // twins' colliders leave 0.4 between them.
        n["position"] = P(x, 0);
        return n;
    };
    Json link = Node("Link", Json::array({Sprite("miniboss_twin_link", 3)}));
    // Stretches the picture sideways only, to span the space between the twins.
    link["scale"] = Json::array({2.2, 1, 1});
    // The root has neither health nor collider; hits land on A and B. Both twins, their strikes
    // and the link hang under Group, so moving that one node moves them all together. "lineAttack"
    // and "thunderAttack" of a side refer to the same strike node, once for each field. The link
    // starts inactive like the strikes.
    Json twins = Node("MiniBossTwin",
                      Json::array({{{"type", "MiniBossTwin"},
                                    {"lineThunder", RefTo("Group/Link")},
                                    {"lineAttack1", RefTo("Group/A/Strike1")},
                                    {"lineAttack2", RefTo("Group/B/Strike2")},
                                    {"thunderAttack1", RefTo("Group/A/Strike1")},
                                    {"thunderAttack2", RefTo("Group/B/Strike2")},
                                    {"groupTrans", RefTo("Group")},
                                    {"enemy1", RefTo("Group/A")},
                                    {"enemy2", RefTo("Group/B")},
                                    {"delaySpawn", 0.5},
                                    {"timeDelayAttack", 1.8},
                                    {"posStart", 3.4}}}),
                      Json::array({With(Node("Group", Json::array(), Json::array({With(link, "active", false), twin("A", -0.7, "Strike1"), twin("B", 0.7, "Strike2")})),
                                        "position", P(0, 9.0))}));
    add("MiniBossTwin", twins);
    return out;
}

} // namespace bossgen
