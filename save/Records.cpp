#include "save/Records.h"

#include "save/CSpellData.h"

// Defined where a card record is complete, so that the list can delete its records.
Records::Records() = default;
Records::~Records() = default;
