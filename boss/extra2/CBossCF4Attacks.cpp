// The king of the mochi's attacks: five pairs of phases between the route
// points, the trips to the side and the finale's route.
#include "boss/extra2/CBossCF4.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kPi = angles::kPi;
constexpr int kRouteY = 111;
// Indexed by side, then leg. The two rows mirror each other around the centre column and both end
// at x 180, so either can follow the other.
constexpr int kRoutes[2][3] = {{302, 50, 180}, {50, 302, 180}};
// The middle leg crosses 252 px, about twice the outer ones, and gets nearly twice the speed.
constexpr int kRainLegSpeeds[3] = {80, 150, 80};
constexpr int kRainLegEndSpeed = 80;
constexpr int kHomeX = 180;
constexpr int kHomeY = 111;

// Compared with <=, so a pair ends once life is below 240000, 180000, 120000 or 60000: each of the
// five pairs has a fifth of the 300000.
constexpr int kFirstPairEnd = 239999;
constexpr int kSecondPairEnd = 179999;
constexpr int kThirdPairEnd = 119999;
constexpr int kFourthPairEnd = 59999;

constexpr int kFanVolleys = 7;
constexpr int kClosingRings = 14;
constexpr int kMineVSteps = 14;
// The last step that still fires a ring, counted from 0 and included: steps 0 to 10 give 11 rings,
// and the final three steps lay mines only.
constexpr int kMineVRings = 10;
constexpr int kMineTripSpeed = 50;
constexpr int kFightSpeed = 100;

constexpr float kInnerDelays[3] = {0.5f, 0.8f, 1.3f};
constexpr float kTripDelays[3] = {0.1f, 0.2f, 0.3f};

float Ratio(int numerator, float scale) {
    return static_cast<float>(numerator) * scale;
}
}  // namespace

// subState must lie between firstLeg and firstLeg + 2, because the difference indexes kRoutes.
// Each arrival advances subState, the third one too: with firstLeg 1 it ends at 4, and the caller
// has to replace that value when this returns true.
bool CBossCF4::Route(float frameDelta, int firstLeg) {
    const int leg = subState - firstLeg;
    if (!legSet) {
        SetTarget(kRoutes[side][leg], kRouteY);
        // Only the first pair changes pace from leg to leg; the other routes keep the speed set
        // when their pair began.
        if (phase == RainAndFan) {
            speed = kRainLegSpeeds[leg];
        }
        legSet = true;
    }
    if (!MoveToTarget(frameDelta)) {
        return false;
    }
    legSet = false;
    ++subState;
    return leg == 2;
}

// He stands for 1 s in sub-states 0 and 4 and flies in 1 to 3. Each target is set on leaving the
// step before, so no legSet is needed. Callers test their life threshold only while he stands, so
// a trip under way is always flown to its end.
bool CBossCF4::SideTrip(float frameDelta, int firstX, int firstY, int secondX, int secondY) {
    switch (subState) {
        case 0:
            if (Waited(frameDelta, 1.0f)) {
                SetTarget(firstX, firstY);
                subState = 1;
            }
            return false;
        case 1:
            if (MoveToTarget(frameDelta)) {
                SetTarget(secondX, secondY);
                subState = 2;
            }
            return false;
        case 2:
            if (MoveToTarget(frameDelta)) {
                SetTarget(kHomeX, kHomeY);
                subState = 3;
            }
            return false;
        case 3:
            ArriveThen(frameDelta, 4);
            return false;
        default:
            if (Waited(frameDelta, 1.0f)) {
                subState = 0;
                return true;
            }
            return false;
    }
}

void CBossCF4::FireRain() {
    for (int i = 0; i < 2; ++i) {
        // Each coordinate is drawn in its own statement because C++ leaves the order of evaluating
        // call arguments open; this fixes the order in which the random numbers are used.
        const int rx = CentreX() + owner->Random() % 50;
        const int ry = CentreY() + 20 + owner->Random() % 20;
        owner->CreateEnemyShot(rx, ry, 150 + owner->Random() % 30, angles::kDown,
                               bulletcolour::Cyan);
    }
    owner->PlaySe(se::RingBurst);
}

// The first shot goes straight at the aim and the rest divide the full turn evenly: 32 directions
// lie 11.25 degrees apart, 16 lie 22.5 apart.
void CBossCF4::FireRing(int directions, int shotSpeed, int colour) {
    const float aim = Aim();
    for (int i = 0; i < directions; ++i) {
        owner->CreateEnemyShot(CentreX(), CentreY(), shotSpeed,
                               aim + Ratio(i, angles::kFullTurn / static_cast<float>(directions)),
                               colour);
    }
    owner->PlaySe(se::RingBurst);
}

void CBossCF4::FireLaserFan(int spacing, const float (&delays)[3]) {
    constexpr float kHold = 0.1f;
    constexpr int kFade = 400;
    for (int k = 0; k < 3; ++k) {
        for (const int way : {-1, 1}) {
            // At k = 0 both ways give the same column, so one is skipped. Five lasers result: a
            // spacing of 15 puts them at 0, 15 and 30 px to either side of the centre, with the
            // delays growing outwards.
            if (k == 0 && way == 1) {
                continue;
            }
            owner->CreateLaserTimed(CentreX() + way * spacing * k, CentreY(), delays[k], kHold,
                                    kFade);
        }
    }
    owner->PlaySe(se::Laser);
}

void CBossCF4::FireMineAtPlayer() {
    const CShooting::ScreenPoint player = owner->GetPlayerCentre();
    owner->CreateExplosionShot(player.x, player.y, 0, bulletcolour::Blue);
    owner->PlaySe(se::EnemyShot2);
}

// One creator starts at each side, with opposite directions. mode is only passed on; EmittersPhase
// uses 2 for the first release and 6 for the second.
void CBossCF4::Release(int mode) {
    constexpr int kSlideSpeed = 70;
    constexpr float kDropPeriod = 0.25f;
    owner->SpawnReflectShotCreator(70, 41, kSlideSpeed, 1, kDropPeriod, mode);
    owner->SpawnReflectShotCreator(378, 41, kSlideSpeed, -1, kDropPeriod, mode);
    owner->PlaySe(se::Gathering);
}

// Sub-states 0 to 2 fly the route while rain falls, and 4 stands and fires the fan. Life is tested
// only in the standing part, so a threshold crossed on the route waits for the third arrival.
void CBossCF4::RainAndFanPhase(float frameDelta) {
    if (Declaring(frameDelta)) {
        return;
    }
    if (subState < 3) {
        if (Route(frameDelta, 0)) {
            volley = 0;
            // The next pass flies the mirrored route.
            side = 1 - side;
            turn = 1;
            speed = kRainLegEndSpeed;
            timerA = 0.0f;
            // Replaces the 3 that Route has just left, and from here the handler takes the fan
            // branch.
            subState = 4;
        }
        if (Every(timerA, 0.1f, frameDelta)) {
            FireRain();
        }
        return;
    }
    if (Every(timerA, 0.1f, frameDelta)) {
        for (int i = 0; i < 3; ++i) {
            const int ax = CentreX() + owner->Random() % 50;
            const int ay = CentreY() + 20 + owner->Random() % 20;
            // The fan opens to alternate sides by 15 degrees a volley: offsets from straight down
            // run 0, -15, +30, -45, +60, -75, +90. The second shot of each pass always falls
            // straight down.
            owner->CreateEnemyShot(ax, ay, 180 + owner->Random() % 30,
                                   angles::kDown + Ratio(volley * turn, kPi / 12.0f),
                                   bulletcolour::Cyan);
            const int bx = CentreX() + owner->Random() % 50;
            const int by = CentreY() + 20 + owner->Random() % 20;
            owner->CreateEnemyShot(bx, by, 150 + owner->Random() % 30, angles::kDown,
                                   bulletcolour::Cyan);
        }
        owner->PlaySe(se::RingBurst);
        turn = -turn;
        if (++volley == kFanVolleys) {
            phase = MinesAndFans;
            subState = 0;
            subTimer = 0.0f;
            volley = 0;
        }
    }
    // Comes after the volley count on purpose of order: if the seventh volley has just chosen
    // MinesAndFans, NextPair overwrites that choice in the same frame.
    if (life <= kFirstPairEnd) {
        NextPair(ClosingMines);
    }
}

// Life is tested only before the mines go down. A threshold crossed during the mines or fans is
// picked up by RingTripPhase in its sub-state 0.
void CBossCF4::MinesAndFansPhase(float frameDelta) {
    switch (subState) {
        case 0:
            if (life <= kFirstPairEnd) {
                NextPair(ClosingMines);
            } else if (Waited(frameDelta, 1.0f)) {
                timerA = 0.0f;
                volley = 0;
                subState = 1;
            }
            break;
        case 1:
            if (Every(timerA, 0.2f, frameDelta)) {
                owner->CreateExplosionShot(volley == 0 ? 134 : 314, 360, 0, bulletcolour::Blue);
                if (++volley == 2) {
                    // The same counter numbers the two mines and then the seven fans, so it must
                    // restart between them.
                    volley = 0;
                    subState = 2;
                }
            }
            break;
        default:
            if (Every(timerA, 0.08f, frameDelta)) {
                const float aim = Aim();
                // Five shots 15 degrees apart, from -30 to +30 around the aim, which is taken
                // afresh for each volley.
                for (int m = -2; m <= 2; ++m) {
                    owner->CreateEnemyShot(CentreX(), CentreY(), 320, aim + Ratio(m, kPi / 12.0f),
                                           bulletcolour::Yellow);
                }
                owner->PlaySe(se::EnemyShot2);
                if (++volley == kFanVolleys) {
                    phase = RingTrip;
                    subState = 0;
                    subTimer = 0.0f;
                }
            }
            break;
    }
}

void CBossCF4::RingTripPhase(float frameDelta) {
    if ((subState == 0 || subState == 4) && life <= kFirstPairEnd) {
        NextPair(ClosingMines);
        return;
    }
    if (subState >= 1 && subState <= 3 && Every(timerA, 0.6f, frameDelta)) {
        FireRing(32, 250, bulletcolour::Green);
    }
    if (SideTrip(frameDelta, 100, 181, 260, 181)) {
        // Returning in sub-state 0 instead of kDeclaring repeats the pair under the card already
        // declared.
        phase = RainAndFan;
        subState = 0;
    }
}

// One closing ring at the player's position, a pause of 1.5 s, then 14 aimed rings 0.3 s apart.
// The threshold is tested before the closing ring, and next at the start of SmallRingTripPhase.
void CBossCF4::ClosingMinesPhase(float frameDelta) {
    if (Declaring(frameDelta)) {
        return;
    }
    switch (subState) {
        case 0:
            if (life <= kSecondPairEnd) {
                NextPair(Emitters);
            } else if (Waited(frameDelta, 1.0f)) {
                subState = 1;
            }
            break;
        case 1: {
            const CShooting::ScreenPoint player = owner->GetPlayerCentre();
            // The position is read once, when the ring is made, and the random angle covers a
            // quarter turn, 0 to 89 degrees.
            owner->SpawnClosingRing(player.x, player.y, 0,
                                    static_cast<float>(owner->Random() % 90) * angles::kDegree, 0);
            subState = 2;
            break;
        }
        case 2:
            if (Waited(frameDelta, 1.5f)) {
                volley = 0;
                timerA = 0.0f;
                subState = 3;
            }
            break;
        default:
            if (Every(timerA, 0.3f, frameDelta)) {
                FireRing(32, 250, bulletcolour::Green);
                if (++volley == kClosingRings) {
                    phase = SmallRingTrip;
                    subState = 0;
                    subTimer = 0.0f;
                }
            }
            break;
    }
}

void CBossCF4::SmallRingTripPhase(float frameDelta) {
    if ((subState == 0 || subState == 4) && life <= kSecondPairEnd) {
        NextPair(Emitters);
        return;
    }
    // Half as many shots as in RingTripPhase, but more than three times as often; again only while
    // he is flying.
    if (subState >= 1 && subState <= 3 && Every(timerA, 0.18f, frameDelta)) {
        FireRing(16, 200, bulletcolour::Green);
    }
    if (SideTrip(frameDelta, 80, 201, 280, 201)) {
        phase = ClosingMines;
        subState = 0;
    }
}

void CBossCF4::EmittersPhase(float frameDelta) {
    if (Declaring(frameDelta)) {
        return;
    }
    if ((subState == 0 || subState == 4) && life <= kThirdPairEnd) {
        NextPair(MineV);
        return;
    }
    // Indexed by subState, so this phase may only run in sub-states 0 to 4 once Declaring is done.
    // The five waits make a round of 12 s: release, lasers, release, lasers, then the trip.
    constexpr float kWaits[] = {1.0f, 2.5f, 3.0f, 2.5f, 3.0f};
    if (!Waited(frameDelta, kWaits[subState])) {
        return;
    }
    switch (subState) {
        case 0:
            Release(2);
            break;
        case 2:
            Release(6);
            break;
        case 4:
            phase = LaserTrip;
            subState = 0;
            // Leaves before the increment below, so LaserTrip starts in its sub-state 0.
            return;
        default:
            FireLaserFan(10, kInnerDelays);
            break;
    }
    ++subState;
}

void CBossCF4::LaserTripPhase(float frameDelta) {
    if ((subState == 0 || subState == 4) && life <= kThirdPairEnd) {
        NextPair(MineV);
        return;
    }
    // SideTrip moves subState by itself, so the value from before the call is kept to notice an
    // arrival.
    const int before = subState;
    if (subState == 2 && Every(timerA, 0.22f, frameDelta)) {
        for (int i = -2; i <= 2; ++i) {
            // Five shots 22.5 degrees apart, from -45 to +45 around straight up. The colour test
            // compares with 0 because -1 % 2 is -1 in C++, so a test for 1 would miss the negative
            // odd shots.
            owner->CreateReflectShot(CentreX(), CentreY(), 220, angles::kUp + Ratio(i, kPi / 8.0f),
                                     2, i % 2 == 0 ? bulletcolour::Magenta : bulletcolour::Red);
        }
        owner->PlaySe(se::RingBurst);
    }
    // With turn at 1 he visits x 250 and then 110, with -1 the other way round. turn arrives with
    // whatever sign the first pair's fan left, so the first side isn't fixed.
    const bool done = SideTrip(frameDelta, 180 + 70 * turn, 161, 180 - 70 * turn, 161);
    // Fires once at each of the two side points; the return home brings no lasers.
    if ((before == 1 && subState == 2) || (before == 2 && subState == 3)) {
        FireLaserFan(15, kTripDelays);
    }
    if (done) {
        turn = -turn;
        phase = Emitters;
        subState = 0;
    }
}

void CBossCF4::MineVPhase(float frameDelta) {
    if (Declaring(frameDelta)) {
        return;
    }
    switch (subState) {
        case 0:
            if (life <= kFourthPairEnd) {
                NextPair(RouteShots);
            } else if (Waited(frameDelta, 1.0f)) {
                volley = 0;
                timerA = 0.0f;
                subState = 1;
            }
            break;
        case 1:
            if (Every(timerA, 0.1f, frameDelta)) {
                const int k = volley;
                for (const int way : {1, -1}) {
                    // The arms open 15 px sideways and 26 px down a step, so the V starts at his
                    // centre and its last mines, at step 13, lie 195 px out and 338 px below, plus
                    // up to 19 px of scatter each way.
                    const int mx = CentreX() + way * 15 * k + owner->Random() % 20;
                    const int my = CentreY() + 26 * k + owner->Random() % 20;
                    owner->CreateExplosionShot(mx, my, 0, bulletcolour::Blue);
                }
                if (k <= kMineVRings) {
                    FireRing(16, 280, bulletcolour::Red);
                }
                if (++volley == kMineVSteps) {
                    subState = 2;
                    subTimer = 0.0f;
                }
            }
            break;
        case 2:
            // A second test after the V, so a threshold crossed while it was laid ends the pair
            // before the slow trip begins.
            if (life <= kFourthPairEnd) {
                NextPair(RouteShots);
            } else if (Waited(frameDelta, 1.0f)) {
                phase = MineTrip;
                speed = kMineTripSpeed;
                subState = 0;
            }
            break;
        default:
            // Reached by a threshold: a breath before the first attack.
            if (Waited(frameDelta, 3.5f)) {
                // Sub-state 0 adds its own 1 s, so the first mines come about 4.5 s after the
                // declaration.
                subState = 0;
            }
            break;
    }
}

void CBossCF4::MineTripPhase(float frameDelta) {
    if ((subState == 0 || subState == 4) && life <= kFourthPairEnd) {
        NextPair(RouteShots);
        return;
    }
    // Rings and mines run on separate timers, 0.8 s and 1.2 s, so neither delays the other.
    if (subState >= 1 && subState <= 3) {
        if (Every(timerA, 0.8f, frameDelta)) {
            FireRing(32, 220, bulletcolour::Green);
        }
        if (Every(timerB, 1.2f, frameDelta)) {
            FireMineAtPlayer();
        }
    }
    if (SideTrip(frameDelta, 180 + 70 * turn, 161, 180 - 70 * turn, 161)) {
        turn = -turn;
        // Undoes the trip's speed of 50 before the next V; when the pair ends early, NextPair does
        // the same.
        speed = kFightSpeed;
        phase = MineV;
        subState = 0;
    }
}

// Shots, stars and rings each fly one full route, with a 1 s stand in sub-state 0 before it, then
// hand over in a circle.
void CBossCF4::RoutePhase(float frameDelta) {
    if (Declaring(frameDelta)) {
        return;
    }
    if (phase == RouteStars) {
        // Turns during the stand as well as the flight, at 1.2 radians a second, and is wrapped to
        // stay within one turn.
        baseAngle += 1.2f * frameDelta;
        if (baseAngle > angles::kFullTurn) {
            baseAngle -= angles::kFullTurn;
        }
    }
    if (subState == 0) {
        // Tested only while he stands, so a lethal hit in flight lets the route finish first.
        // subState is already 0, which is where FinalePhase begins.
        if (defeated) {
            owner->EndSpellCard(0);
            phase = Finale;
            subTimer = 0.0f;
        } else if (Waited(frameDelta, 1.0f)) {
            legSet = false;
            subState = 1;
        }
        return;
    }
    if (phase == RouteShots) {
        if (Every(timerA, 0.1f, frameDelta)) {
            const float aim = Aim();
            for (const float way : {-1.0f, 1.0f}) {
                // One shot 18 degrees to each side of the aim, leaving the direct line to the
                // player open.
                owner->CreateEnemyShot(CentreX(), CentreY(), 250, aim + way * kPi / 10.0f,
                                       bulletcolour::Blue);
            }
            owner->PlaySe(se::RingBurst);
        }
        if (Every(timerB, 1.0f, frameDelta)) {
            FireMineAtPlayer();
        }
    } else if (phase == RouteStars) {
        if (Every(timerA, 0.14f, frameDelta)) {
            for (int i = 0; i < 8; ++i) {
                // Eight arms 45 degrees apart. Between volleys baseAngle gains about 9.6 degrees
                // (1.2 x 0.14 radians), which makes the arms spiral.
                owner->CreateMiddleShot(CentreX(), CentreY(), 300, baseAngle + Ratio(i, kPi / 4.0f),
                                        bulletcolour::Cyan);
            }
            owner->PlaySe(se::RingBurst);
        }
    } else {
        if (Every(timerA, 0.8f, frameDelta)) {
            FireRing(16, 220, bulletcolour::Green);
        }
        if (Every(timerB, 0.8f, frameDelta)) {
            FireMineAtPlayer();
        }
    }
    // Legs start at sub-state 1 here because 0 is the stand.
    if (!Route(frameDelta, 1)) {
        return;
    }
    subState = 0;
    subTimer = 0.0f;
    if (phase == RouteShots) {
        baseAngle = static_cast<float>(owner->Random() % 180) * angles::kDegree;
        phase = RouteStars;
    } else if (phase == RouteStars) {
        phase = RouteRings;
    } else {
        // Switched only after the rings, so the three phases of one round share a route and the
        // next round flies the mirrored one.
        side = 1 - side;
        phase = RouteShots;
    }
}
