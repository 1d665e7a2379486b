#include "tools/runner/Summary.h"

#include <sstream>

#include "app/CGame.h"
#include "play/CShooting.h"

std::string DescribeGameState(CGame& game, int framesRun) {
    const CShooting& play = *game.playScene;
    std::ostringstream out;
    out << "frames " << framesRun << '\n'
        << "scene " << game.currentSceneId << (game.switching ? " (switching)" : "") << '\n'
        << "mode " << play.gameMode << '\n'
        << "stage " << play.stage << '\n'
        << "score " << play.score << '\n'
        << "graze " << play.graze << '\n'
        << "bombs " << play.bombs << '\n'
        << "player_shots " << play.playerShots.Count() << '\n'
        << "enemy_shots " << play.enemyShots.Count() << '\n'
        << "signal_shots " << play.signalShots.Count() << '\n';
    return out.str();
}
