// Base of every boss: an enemy kept in the play scene's boss slot instead of
// its enemy list. Each frame it runs one phase operation of its class's table
// (row: the game mode, column: `phase`) unless a pause holds it; then its
// lights follow it and it animates. Phases move it with CEnemy's movement
// operations and use the declaration and phase-change steps here.
//
// The play scene's side of the boss (creation by number, the boss cue, the
// destroyed sequence, spell cards) lives in boss/Shooting*.cpp.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "boss/decoration/CBossOption.h"
#include "enemy/CEnemy.h"

class CBoss : public CEnemy {
  public:
    using PhaseOp = void (CBoss::*)(float frameDelta);
    // A boss class's phase operations: `rows` rows of `columns`, row after row, or a single
    // row of them that every row runs when the rows differ only in their numbers.
    struct PhaseTable {
        const PhaseOp* cells;
        int rows;
        int columns;
        bool rowsShareCells = false;
    };
    // The speeds of a volley's layers, as a row of a boss's tuning gives them.
    struct LayerSpeeds {
        int layers;
        int speed[2];
    };
    // One bullet per layer; `fire` takes the layer's speed.
    template <class Fire>
    static void EachLayer(const LayerSpeeds& speeds, Fire&& fire) {
        for (int i = 0; i < speeds.layers; ++i) {
            fire(speeds.speed[i]);
        }
    }
    // What a boss class is built from.
    struct BossTraits {
        int frameWidth;
        int frameHeight;
        HitRect bodyRect;
        int life;
        int killScore;
        int firstPhase;
        int animationCells;
        PhaseTable table;
    };
    // The traits of the bosses drawn from 96 x 96 cells in four columns that enter in column 0.
    static constexpr BossTraits SheetTraits(HitRect body, int life, int killScore,
                                            PhaseTable table) {
        return {kSheetCell, kSheetCell, body, life, killScore, 0, kSheetColumns, table};
    }
    enum SubState { FlyingToDeclaration = 2 };

    // Sprite top-left at (left, top). `row` is the wanted table row; a row the
    // table lacks (a two-row boss in the extra modes) falls back to its last.
    CBoss(CShooting* owner, int image, const BossTraits& traits, int left, int top, int row);

    // The pause, or else the phase; then the lights follow; then the animation.
    void Update(float frameDelta) final;
    // The sheet cell (animFrame, poseRow), then the lights.
    void Draw() override;
    // The name under the life bar and the spell cut-in portrait: the stage's own boss's,
    // unless the boss brings its own.
    int NameImage() const;
    int PortraitImage() const;
    // A step through the class's cells every 0.15 s.
    void Animate(float frameDelta) override;

    int phase;
    std::vector<std::unique_ptr<CBossOption>> options;

  protected:
    // What one phase change of the spell-card bosses does besides its own resets.
    struct PhaseChange {
        bool killEnemies;
        bool dropItems;
        bool endsCard;
        int keepBackground;
        int reseed;
    };

    // A phase operation of a boss class, as a cell of its table.
    template <class Boss>
    static constexpr PhaseOp Phase(void (Boss::*op)(float)) {
        return static_cast<PhaseOp>(op);
    }
    // For the cells no transition reaches.
    void NoPhase(float frameDelta) {}

    // A light of `orbit` created at the boss centre.
    void AddOption(int sheet, const CBossOption::Orbit& orbit);
    // One light of the lights' picture for each orbit.
    void AddLights(std::span<const CBossOption::Orbit> orbits);
    // Moves the lights with the boss centre; bosses that carry theirs elsewhere override it.
    virtual void FollowDecorations(float frameDelta);
    // The lights over the boss, last in its draw.
    void DrawOptions() const;

    // Declares card `card` worth `bonus`: the bar, the flash, 1.5 s of standing invincible.
    void DeclareSpellCard(int card, int bonus);
    // One step to the target; on arrival sub-state `nextSubState` starts with its timer at 0.
    void ArriveThen(float frameDelta, int nextSubState);
    // The entry from above: down at `speed` until the top reaches `line` (true then).
    bool Descend(float frameDelta, float line);
    // `subTimer` past `seconds`: true once, and it starts again from 0.
    bool Waited(float frameDelta, float seconds);
    // A wait of more than `wait` s, then a `SetWanderTarget` step and sub-state `nextSubState`.
    void WaitThenWander(float frameDelta, float wait, int step, int ny, int y0, int nextSubState);
    // The wander of the spell-card bosses: in sub-state 0 a wait of more than `wait` s, then a
    // `SetWanderTarget` step and sub-state 1, which moves there and goes back to 0.
    void Wander(float frameDelta, float wait, int step, int ny, int y0);
    // The flight of a new phase to its declaration point; declares on arrival (true then).
    bool FlyToDeclaration(float frameDelta, int px, int py, int card, int bonus);
    // The field cleared, the card ended, the next column, a reseed, the volley timer at 0 and
    // a second of pause before the flight to the next declaration.
    void ChangePhase(const PhaseChange& change);

    // A boss met on the way names and shows itself with these play images.
    void UseOwnPictures(int nameImage, int portraitImage);

  private:
    static constexpr int kSheetCell = 96;
    static constexpr int kSheetColumns = 4;

    void RunPhase(float frameDelta);

    // Play-image indices, or -1 for the stage's own pictures.
    int ownNameImage = -1;
    int ownPortraitImage = -1;

    PhaseTable table;
    int animationCells;
};
