// The play scene's side of the player between frames: the volley still
// firing after the shot key, the game's and the stage's misses and bombs,
// and the current ship's pictures.
#pragma once

struct PlayerState {
    // Volleys still to fire; the shot key refills it.
    int shotFrames = 0;
    float shotSoundTimer = 0.0f;
    float mainShotTimer = 0.0f;
    float spinShotTimer = 0.0f;
    int bombsUsed = 0;
    // Death-bombs in this stage.
    int stageBombs = 0;
    int misses = 0;
    int stageMisses = 0;
    int sheet = -1;
    int resultPicture = -1;
    int portrait = -1;
};
