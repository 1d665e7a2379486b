// Spell-card bookkeeping of the play scene: a card's start and end, its
// bonus and capture, its record, and the bar's countdown.
#include "boss/spell/SpellBarState.h"
#include "play/CShooting.h"
#include "save/CSpellData.h"
#include "save/Records.h"

namespace {
constexpr float kBarStepSeconds = 0.05f;
constexpr int kBarSteps = 10;
constexpr float kBonusStepSeconds = 0.05f;
constexpr int kBonusStep = 10;
}  // namespace

CSpellData* CShooting::SpellRecord(int n) {
    if (n < 0) {
        return nullptr;
    }
    CSpellData* record = records->spellData.Head();
    for (int i = 0; i < n && record != nullptr; ++i) {
        record = record->next;
    }
    return record;
}

void CShooting::StartSpellCard(int n, int bonus) {
    spellBar->capturable = 1;
    spellBar->bonus = bonus;
    spellBar->bonusTimer = 0.0f;
    StartSpellBackground();
    spellBar->record = SpellRecord(n);
    if (spellBar->record != nullptr) {
        spellBar->record->CountMet(shipType);
    }
    spellBar->fadeStep = 0;
    spellBar->fadeTimer = 0.0f;
    spellBar->active = 1;
    ++spellBar->cardsMet;
}

void CShooting::EndSpellCard(int keepBackground) {
    bool captured = false;
    // Cleared at once, so a card ended twice (a boss's kill, then its fall) pays once.
    if (spellBar->capturable == 1) {
        AddScoreRaw(spellBar->bonus);
        ++spellBar->cardsCaptured;
        captured = true;
        spellBar->capturable = 0;
    }
    EndSpellBackground(keepBackground == 1 ? 1 : 0);
    CloseSpellRecord(captured);
}

void CShooting::CloseSpellRecord(bool captured) {
    if (spellBar->record != nullptr) {
        spellBar->record->CountEnd(shipType, captured);
        spellBar->record = nullptr;
    }
    spellBar->active = 0;
}

void CShooting::AbandonSpellCard() {
    LoseSpellBonus();
    CloseSpellRecord(false);
}

void CShooting::UpdateSpellBar() {
    SpellBarState& bar = *spellBar;
    if (bar.active == 0) {
        return;
    }
    const float frameDelta = FrameDelta();
    if (bar.fadeStep < kBarSteps) {
        bar.fadeTimer += frameDelta;
        if (bar.fadeTimer > kBarStepSeconds) {
            bar.fadeTimer = 0.0f;
            ++bar.fadeStep;
        }
    }
    // A bonus that is no multiple of ten stops at its first value at or below zero.
    if (bar.bonus > 0) {
        bar.bonusTimer += frameDelta;
        if (bar.bonusTimer > kBonusStepSeconds) {
            bar.bonusTimer = 0.0f;
            bar.bonus -= kBonusStep;
        }
    }
}
