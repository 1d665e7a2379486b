// The seven collision steps, run once a frame after everything has moved,
// in a fixed order.
#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "play/CollisionGeometry.h"
#include "player/CJiki.h"
#include "services/PlayAudioFiles.h"

using collision::Box;
using collision::InField;
using collision::Overlap;
using collision::Placed;

namespace {
constexpr int kShotHitScore = 10;
constexpr int kEnemySparkSpread = 20;
constexpr int kBossSparkSpreadX = 10;
constexpr int kBossSparkSpreadY = 20;
constexpr int kSparkStyle = 0;
constexpr float kGrazeMargin = 15.0f;
constexpr float kPickUpMargin = 10.0f;
constexpr int kGrazeSparkOffset = 4;
constexpr int kGrazeSparkColour = 5;
constexpr int kLevelUpLabelRow = 1;
constexpr int kExtraLifeLabelRow = 0;
constexpr int kBossBodyDamage = 1;

constexpr int kPointItemScoreRaw = 100;

// The margins are the shot's full width and height, on the left and top only: a shot 16 wide
// counts from x = 54 (70 - 16) to 378.
bool ShotInField(const CJikiShot& shot) {
    return shot.active && InField(shot.x, shot.y, shot.width, shot.height);
}

Box PlayerBox(const CJiki& player) {
    return Placed(player.hitRect, player.x, player.y);
}
}  // namespace

// The guard is read once for both bullet lists, but the two body steps ask it again, so a hit that
// leaves the ship invulnerable also spares it the later contacts. Items are taken in between,
// under their own conditions.
void CShooting::RunCollisions() {
    CollidePlayerShotsWithEnemies();
    CollidePlayerShotsWithBoss();
    // A hit among the first list ends only that list's walk: the second is still tested.
    if (PlayerCanBeHit()) {
        CollideBulletsWithPlayer(enemyShots);
        CollideBulletsWithPlayer(signalShots);
    }
    CollideItemsWithPlayer();
    CollideEnemyBodiesWithPlayer();
    CollideBossBodyWithPlayer();
}

bool CShooting::PlayerCanBeHit() const {
    return player && player->lives > 0 && !player->Invulnerable();
}

void CShooting::HitPlayer() {
    // A ship held still by a boss could never play out its hit.
    ReturnPlayerControl();
    LoseSpellBonus();
    player->Hit();
    PlaySe(se::PlayerHit);
}

void CShooting::CollidePlayerShotsWithEnemies() {
    playerShots.ForEach([this](CJikiShot* shot) {
        if (!ShotInField(*shot)) {
            return;
        }
        const Box shotBox = Placed(shot->hitRect, shot->x, shot->y);
        enemies.ForEach([&](CEnemy* enemy) {
            // Half the frame is the margin, on the right as well: an enemy 32 wide and 24 high can
            // be shot from x = 54 to 394 and y = 49 to 420.
            const int halfWidth = enemy->frameWidth / 2;
            if (enemy->invincible ||
                !InField(enemy->x, enemy->y, halfWidth, enemy->frameHeight / 2, halfWidth) ||
                !Overlap(shotBox, Placed(enemy->shotRect, enemy->x, enemy->y))) {
                return;
            }
            // Read before Vanish, so nothing it changes in the shot can alter this hit.
            const int damage = shot->damage;
            const int sx = static_cast<int>(shot->x);
            const int sy = static_cast<int>(shotBox.top);
            // Vanished, the shot stays active for the step: it hits overlapping enemies too.
            if (shot->persistent == 0) {
                shot->Vanish();
            }
            // The first draw moves the spark down, the second sideways.
            const int r1 = StageRandom();
            // Two statements fix the order of the draws, which C++ would leave open inside the
            // argument list. Draws of 47 and 33 put the spark 33 % 20 = 13 to the right and 47 %
            // 20 = 7 down.
            const int r2 = StageRandom();
            SpawnHitSpark(sx + r2 % kEnemySparkSpread, sy + r1 % kEnemySparkSpread, kSparkStyle);
            AddScoreRaw(kShotHitScore);
            enemy->Damage(damage);
            if (enemy->life > 0) {
                enemy->StartHitFlash();
            } else {
                KillEnemy(enemy, KilledByShot);
            }
        });
    });
}

void CShooting::CollidePlayerShotsWithBoss() {
    if (boss == nullptr || boss->life <= 0 || boss->invincible ||
        !InField(boss->x, boss->y, boss->frameWidth, boss->frameHeight)) {
        return;
    }
    // ForEach cannot be left early, so this flag turns the remaining visits into no-ops. A
    // bomb-proof boss raises it while a bomb runs, and the shots then pass through without
    // vanishing.
    bool stopped = false;
    playerShots.ForEach([&](CJikiShot* shot) {
        if (stopped || boss->life < 1 || (boss->bombProof && BombRunning())) {
            stopped = true;
            return;
        }
        if (!ShotInField(*shot)) {
            return;
        }
        const Box shotBox = Placed(shot->hitRect, shot->x, shot->y);
        if (!Overlap(shotBox, Placed(boss->shotRect, boss->x, boss->y))) {
            return;
        }
        boss->Damage(shot->damage);
        AddScoreRaw(kShotHitScore);
        if (boss->life < 1) {
            DefeatBoss(true);
        } else {
            boss->StartHitFlash();
        }
        const int r1 = StageRandom();
        const int r2 = StageRandom();
        SpawnHitSpark(static_cast<int>(shot->x + static_cast<float>(r2 % kBossSparkSpreadX)),
                      static_cast<int>(shotBox.top + static_cast<float>(r1 % kBossSparkSpreadY)),
                      kSparkStyle);
        if (shot->persistent == 0) {
            shot->Vanish();
        }
    });
}

void CShooting::CollideBulletsWithPlayer(ObjectList<CJikiShot>& bullets) {
    // Edges are cut toward zero: a left edge at 203.6 becomes 203, and the graze box then starts
    // at 188.
    const Box playerBox = collision::Truncated(PlayerBox(*player));
    const Box grazeBox = collision::Grown(playerBox, kGrazeMargin);
    // Cutting edges to whole pixels moves them by less than one, so this box holds every candidate.
    const Box nearBox = collision::Grown(grazeBox, 1.0f);
    bool hit = false;
    bullets.ForEach([&](CJikiShot* bullet) {
        const Box placed = Placed(bullet->hitRect, bullet->x, bullet->y);
        // Most bullets are nowhere near the ship: reject them before anything else.
        if (hit || !Overlap(placed, nearBox) || !ShotInField(*bullet)) {
            return;
        }
        // Cut only after the field test, since converting a float too large for an int is
        // undefined.
        const Box bulletBox = collision::Truncated(placed);
        if (Overlap(bulletBox, playerBox)) {
            if (bullet->persistent == 0) {
                bullets.Remove(bullet);
            }
            HitPlayer();
            hit = true;
        } else if (bullet->grazed == 0 && Overlap(bulletBox, grazeBox)) {
            bullet->grazed = 1;
            // Counted before GrazeScore, which reads the total: the tenth graze already earns 110
            // instead of 100, before the mode multiplier.
            ++graze;
            GrazeScore();
            SpawnGrazeSpark(player->CentreX() - kGrazeSparkOffset,
                            player->CentreY() - kGrazeSparkOffset, kGrazeSparkColour);
            PlaySe(se::Graze);
        }
    });
}

// Invulnerability does not matter here: a ship with lives left and a non-zero alpha can still
// collect.
void CShooting::CollideItemsWithPlayer() {
    if (!player || player->lives <= 0 || player->alpha == 0) {
        return;
    }
    const Box reach = collision::Grown(PlayerBox(*player), kPickUpMargin);
    items.ForEach([&](CItemBase* item) {
        if (!Overlap(Placed(item->hitRect, item->x, item->y), reach)) {
            return;
        }
        // TakeItem gets the first say; the switch rewards only what it answers with TakeNothing,
        // while a level-up or extra life is announced after the removal.
        const int taken = player->TakeItem(item->kind);
        if (taken == CJiki::TakeNothing) {
            switch (item->kind) {
                case CItemBase::KindScoreUp:
                    // The item's height, taken kCentreOffset below its y, sets the value, and
                    // AddScore applies the mode multiplier; the small item's 100 goes in raw.
                    AddScore(PointItemValue(
                        static_cast<int>(item->y + static_cast<float>(CItemBase::kCentreOffset))));
                    ++pointItems;
                    ++stageItems;
                    PlaySe(se::ItemTaken);
                    break;
                case CItemBase::KindScoreUpS:
                    PlaySe(se::ItemTaken);
                    AddScoreRaw(kPointItemScoreRaw);
                    break;
                case CItemBase::KindPowUp:
                case CItemBase::KindPowUp2:
                case CItemBase::KindFullPow:
                    PlaySe(se::ItemTaken);
                    break;
                case CItemBase::KindBombGageUp:
                    AddBombs(1);
                    PlaySe(se::ItemTaken);
                    break;
                default:
                    break;
            }
        }
        // Every item in reach goes, even a kind with no case above. Remove only marks it, and the
        // deletion waits for the end of the walk.
        items.Remove(item);
        const ScreenPoint at = GetPlayerPosition();
        if (taken == CJiki::TakeLevelUp) {
            SpawnTextLabel(at.x, at.y, kLevelUpLabelRow);
            PlaySe(se::PowerUp);
        } else if (taken == CJiki::TakeExtraLife) {
            SpawnTextLabel(at.x, at.y, kExtraLifeLabelRow);
            PlaySe(se::ExtraLife);
        }
    });
}

void CShooting::CollideEnemyBodiesWithPlayer() {
    if (!PlayerCanBeHit()) {
        return;
    }
    const Box playerBox = PlayerBox(*player);
    // The guard holds for the whole walk: a second touching enemy hits again.
    enemies.ForEach([&](CEnemy* enemy) {
        // The full frame size is the margin here, not half of it as in the shot step, and the
        // right side gets none. The touch deals the enemy no damage.
        if (InField(enemy->x, enemy->y, enemy->frameWidth, enemy->frameHeight) &&
            Overlap(Placed(enemy->bodyRect, enemy->x, enemy->y), playerBox)) {
            HitPlayer();
        }
    });
}

void CShooting::CollideBossBodyWithPlayer() {
    // No field test here. The null and life tests come first because building the boxes
    // dereferences boss and player.
    if (!PlayerCanBeHit() || boss == nullptr || boss->life <= 0 ||
        !Overlap(Placed(boss->bodyRect, boss->x, boss->y), PlayerBox(*player))) {
        return;
    }
    HitPlayer();
    // Contact costs the boss one point of damage, and a boss that falls to it passes false to
    // DefeatBoss, where a shot passes true.
    boss->Damage(kBossBodyDamage);
    if (boss->life > 0) {
        boss->StartHitFlash();
    } else {
        DefeatBoss(false);
    }
}
