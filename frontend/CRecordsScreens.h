// The title's records screens: the score records of each game mode, the
// spell-card records five cards a page, and the two-step question that erases
// them all. The title keeps the state number; these screens tell it where
// each frame's keys lead.
#pragma once

class CShooting;
class CStart;

class CRecordsScreens {
  public:
    static constexpr int kNoSound = -1;
    static constexpr int kSpellPages = 2;
    static constexpr int kSpellRows = 5;

    // What one frame's keys ask of the title.
    struct Reply {
        // The title's state for the next frame.
        int state;
        // The menu sound to play, or kNoSound.
        int sound = kNoSound;
        // Back to the main menu through the cross-fade.
        bool leave = false;
    };
    // The title's pictures these screens draw from.
    struct Art {
        int menuTexts;
        int modeNames;
        int cursor;
    };

    CRecordsScreens();
    // Entering from the main menu: the first page of each screen, the cursors on top.
    void Open();
    // One frame of the title's keys on its state `state` (score records, spell records or
    // the reset question).
    Reply Step(int state, const CStart& title, CShooting& play);
    // Draws state `state` with `alpha`; the cross-fade shows the records screen shown last.
    void Draw(int state, const Art& art, CShooting& play, int cursorWobble, int alpha) const;

    int scorePage = 0;
    int spellPage = 0;
    int spellRow = 0;
    // 0 yes, 1 no.
    int resetCursor = 0;
    bool resetConfirmed = false;
    // The records screen the reset question came from, drawn beneath it.
    int returnState;
    // The records screen the title showed last, drawn while it fades.
    int shownState;

  private:
    Reply StepScores(const CStart& title, const CShooting& play);
    Reply StepSpells(const CStart& title);
    Reply StepReset(const CStart& title, CShooting& play);
    // The keys both records screens share: back out, the shot key to `other`, the skip key
    // to the reset question.
    Reply StepAway(const CStart& title, int screen, int other);
    // Closes the question and goes to `state`.
    Reply CloseReset(int state, int sound);

    void DrawScores(const Art& art, const CShooting& play) const;
    void DrawSpells(const Art& art, CShooting& play, int cursorWobble, bool withCursor) const;
    void DrawReset(const Art& art, int cursorWobble) const;
};
