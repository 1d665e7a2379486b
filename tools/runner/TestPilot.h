// The headless runner's test pilot: it flies the ship from what a player sees
// (the ship, enemy bullets, enemies, the boss, items), never from an input
// script, and never changes the game.
//
// Each frame it follows every bullet and enemy from its last two positions,
// extends that straight line a short time ahead, and tries the moves a player
// has (eight directions or none, fast or slow), each held for that time. It
// takes the move that stays clear longest, then the one that passes furthest
// from danger, leaning toward items and under enemies. It keeps shooting and
// bombs only when every move is hit at once, or in the window after a hit.
// Candidates are tried in a fixed order with no clock or randomness, so the
// same game plays the same way.
#pragma once

#include <vector>

#include "play/CollisionGeometry.h"
#include "tools/runner/HeadlessSession.h"

class CShooting;

class TestPilot {
  public:
    // What the pilot holds on one frame; dx, dy are -1, 0 or 1.
    struct Decision {
        int dx = 0;
        int dy = 0;
        bool slow = false;
        bool shot = false;
        bool bomb = false;
        // Frames ahead the chosen move stays clear; the horizon + 1 when it is clear throughout.
        int clearFrames = 0;
    };

    // Looks at the field after a frame and chooses the next frame's keys.
    FrameInput Step(const CShooting& play, double deltaMs);
    const Decision& Last() const { return last; }
    // The pilot has flown and the game is over (the continue screen is not the pilot's to
    // answer) or play was left (the ending, the title): its run is done.
    bool Finished(const CShooting& play) const;

  private:
    // Where an object was when last seen, to read its motion from the next sighting.
    struct Sighting {
        const void* object = nullptr;
        float x = 0.0f;
        float y = 0.0f;
    };
    // A box that harms the ship, moving `vx`, `vy` a frame, from `from` frames ahead.
    struct Hazard {
        collision::Box box;
        float vx = 0.0f;
        float vy = 0.0f;
        int from = 1;
        // How fast the box may grow a frame in every direction: a stopped bullet may start again.
        float spread = 0.0f;
    };
    // Where the ship would like its centre, when nothing is in the way.
    struct Target {
        float x;
        float y;
    };

    void Look(const CShooting& play);
    // Follows the objects of one list from `seen` to now, adding the hazard of each, in motion.
    template <class List, class HazardOf>
    void Follow(const List& list, std::vector<Sighting>& seen, HazardOf hazardOf);
    Decision Choose(const CShooting& play, double deltaMs) const;
    Target Pull(const CShooting& play) const;

    std::vector<Sighting> seenShots;
    std::vector<Sighting> seenSignalShots;
    std::vector<Sighting> seenEnemies;
    Sighting seenBoss{};
    // This frame's sightings while a list is followed; kept to spare the allocations.
    std::vector<Sighting> sightingsNow;
    std::vector<Hazard> hazards;
    Decision last;
    int frame = 0;
    bool flown = false;
};
