/*
 * Turns the title's newly pressed keys into a Reply naming the next state, the sound and whether
 * to leave, without changing the title itself. Step sends the reset question to its own handler
 * and other states to the score or spell handler, which take the page and row keys first and pass
 * the rest to a shared exit handler. Pages, cursors and the two-stage reset live in members
 * between frames, so Open has to run on entry to start from the top.
 */
#include "frontend/CRecordsScreens.h"

#include "frontend/CStart.h"
#include "frontend/MenuCursor.h"
#include "play/CShooting.h"

CRecordsScreens::CRecordsScreens() {
    Open();
}

void CRecordsScreens::Open() {
    scorePage = 0;
    spellPage = 0;
    spellRow = 0;
    resetCursor = 0;
    resetConfirmed = false;
    returnState = CStart::ScoreRecords;
    shownState = CStart::ScoreRecords;
}

CRecordsScreens::Reply CRecordsScreens::Step(int state, const CStart& title, CShooting& play) {
    if (state == CStart::ResetQuestion) {
        return StepReset(title, play);
    }
    // Not reached for the reset question, so this goes on naming a records screen while the
    // question is up.
    shownState = state;
    return state == CStart::SpellRecords ? StepSpells(title) : StepScores(title, play);
}

CRecordsScreens::Reply CRecordsScreens::StepScores(const CStart& title, const CShooting& play) {
    // Two pages while play.unlocked is 0, four otherwise.
    const int pages = play.unlocked != 0 ? CStart::kAllModes : CStart::kBaseModes;
    if (title.Pressed(kSlotLeft) || title.Pressed(kSlotRight)) {
        // Left is tested first, so both keys in one frame count as left.
        scorePage = WrapCursor(scorePage + (title.Pressed(kSlotLeft) ? -1 : 1), pages);
        return {CStart::ScoreRecords};
    }
    return StepAway(title, CStart::ScoreRecords, CStart::SpellRecords);
}

CRecordsScreens::Reply CRecordsScreens::StepSpells(const CStart& title) {
    if (title.Pressed(kSlotLeft) || title.Pressed(kSlotRight)) {
        spellPage = WrapCursor(spellPage + (title.Pressed(kSlotLeft) ? -1 : 1), kSpellPages);
        return {CStart::SpellRecords, CStart::SoundCursor};
    }
    if (title.Pressed(kSlotUp) || title.Pressed(kSlotDown)) {
        spellRow = WrapCursor(spellRow + (title.Pressed(kSlotUp) ? -1 : 1), kSpellRows);
        return {CStart::SpellRecords, CStart::SoundCursor};
    }
    return StepAway(title, CStart::SpellRecords, CStart::ScoreRecords);
}

CRecordsScreens::Reply CRecordsScreens::StepAway(const CStart& title, int screen, int other) {
    if (title.BackPressed()) {
        return {screen, CStart::SoundCancel, true};
    }
    if (title.ActionPressed(Action::Shot)) {
        return {other, CStart::SoundDecide};
    }
    if (title.ActionPressed(Action::Skip)) {
        // Kept for CloseReset, since the question can be asked from either screen.
        returnState = screen;
        return {CStart::ResetQuestion, CStart::SoundDecide};
    }
    return {screen};
}

CRecordsScreens::Reply CRecordsScreens::StepReset(const CStart& title, CShooting& play) {
    if (title.Pressed(kSlotUp) || title.Pressed(kSlotDown)) {
        // 1 - 0 is 1 and 1 - 1 is 0, so up and down both swap yes and no.
        resetCursor = 1 - resetCursor;
        return {CStart::ResetQuestion, CStart::SoundCursor};
    }
    if (title.ActionPressed(Action::Shot)) {
        if (resetCursor != 0) {
            return CloseReset(returnState, CStart::SoundDecide);
        }
        // The first shot on yes only arms the reset; a later shot on yes with the flag set erases
        // the records.
        if (!resetConfirmed) {
            resetConfirmed = true;
            return {CStart::ResetQuestion, CStart::SoundDecide};
        }
        play.ResetScores();
        play.ResetSpellRecords();
        return CloseReset(returnState, CStart::SoundDecide);
    }
    // Backing out always lands on the score records, whichever screen asked.
    if (title.BackPressed()) {
        return CloseReset(CStart::ScoreRecords, CStart::SoundCancel);
    }
    return {CStart::ResetQuestion};
}

CRecordsScreens::Reply CRecordsScreens::CloseReset(int state, int sound) {
    // Disarms the reset, so the next question needs two shots again.
    resetCursor = 0;
    resetConfirmed = false;
    return {state, sound};
}
