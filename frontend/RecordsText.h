// The texts of the title's records screens, made from the saved records.
// A value read from a file picks no table entry unchecked: a ship outside the
// tables shows as the placeholder of an entry no ship made.
#pragma once

#include <string>

#include "save/ScoreFiles.h"

class CSpellData;

namespace recordstext {

// Ships 0-5 and, last, the placeholder.
constexpr int kShipEntries = 7;
constexpr int kPlaceholderShip = kShipEntries - 1;

// The option type of `ship`'s shot.
const char* OptionName(int ship);
// `ship`'s one-character label.
const char* ShipLabel(int ship);

// The score and the stage reached, or "(C)" for a cleared game.
std::string ScoreText(const scorefiles::ScoreEntry& entry);
// The ship's label in brackets.
std::string ShipLabelText(int ship);
// The card's number and name, hidden until the card has been met.
std::string CardLine(int number, const CSpellData& record);
// Who uses the card (its second line); null: a card not met yet.
std::string UserLine(const CSpellData* record);
// Captures by ship (ships 0-3 with `allShips`, else 0-2 and a blank of the same width),
// then all captures and times met. Null: a card not met yet, every count 0.
std::string CountsLine(const CSpellData* record, bool allShips);

}  // namespace recordstext
