#include "script/CEvent.h"

#include "app/CGame.h"

void CEvent::Init(CGame* owner) {
    game = owner;
    keyStates = owner->keyStates;
}

// Endings need the dialogue engine; until it exists every ending is missing.
bool CEvent::StartEnding(int character) {
    return false;
}

void CEvent::BeginShowing(const KeyConfig& configuration) {
    keyConfig = configuration;
    active = true;
}

void CEvent::Finish() {}
