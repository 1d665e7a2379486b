/*
 * Reads the play scene, its stage-end state and the ship, and writes them as text lines that each
 * start with a label. Nothing is changed in the game, so the report shows the state exactly as the
 * last frame left it. The ship's part has its own helper because it is the one object here that
 * may be absent.
 */
#include "tools/runner/Summary.h"

#include <sstream>

#include "app/CGame.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"

namespace {
void DescribePlayer(const CShooting& play, std::ostringstream& out) {
    // With no ship, this single line stands in for the position, lives, power and player_state
    // lines.
    if (!play.player) {
        out << "player none\n";
        return;
    }
    const CJiki& player = *play.player;
    // The casts drop the fraction toward zero: x 223.9 prints as 223.
    out << "player " << static_cast<int>(player.x) << ' ' << static_cast<int>(player.y) << '\n'
        << "lives " << player.lives << '\n'
        << "power " << player.power << " (levels " << player.powerLevel << ' ' << player.optionLevel
        << ")\n"
        << "player_state death " << player.deathState << " blink " << player.blinkStep
        << (player.bombing ? " bombing" : "") << '\n';
}
}  // namespace

// The play scene and its stage-end state must exist, as both are dereferenced unchecked.
std::string DescribeGameState(CGame& game, int framesRun) {
    const CShooting& play = *game.playScene;
    std::ostringstream out;
    out << "frames " << framesRun << '\n'
        << "scene " << game.currentSceneId << (game.switching ? " (switching)" : "") << '\n'
        << "mode " << play.gameMode << '\n'
        << "stage " << play.stage << '\n'
        << "score " << play.score << '\n'
        << "graze " << play.graze << '\n'
        << "point_items " << play.pointItems << '\n'
        << "extend_index " << play.extendIndex << '\n'
        << "bombs " << play.bombs << '\n'
        << "kills " << play.stageKills << ' ' << play.totalKills << '\n';
    const StageEndState& end = *play.stageEnd;
    const StageEndState::Bonus& bonus = end.bonus;
    out << "stage_end " << end.state << " step " << end.step << " prompt " << end.prompt << '\n'
        << "continues " << play.continues << '\n'
        << "bonus mode " << bonus.mode << " stage " << bonus.stage << " bombs " << bonus.bombs
        << " misses " << bonus.misses << " start_bombs " << bonus.startBombs << " start_lives "
        << bonus.startLives << " sum " << bonus.sum << " total " << bonus.total << '\n';
    DescribePlayer(play, out);
    // The suffix follows the boss pointer alone, whatever life is left: "enemies 3 boss".
    out << "enemies " << play.enemies.Count() << (play.boss ? " boss" : "") << '\n'
        << "items " << play.items.Count() << '\n'
        << "player_shots " << play.playerShots.Count() << '\n'
        << "enemy_shots " << play.enemyShots.Count() << '\n'
        << "signal_shots " << play.signalShots.Count() << '\n';
    return out.str();
}
