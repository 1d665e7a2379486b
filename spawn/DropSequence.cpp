// The fixed sequence of drop kinds that most enemies draw from, one entry
// each, in creation order.
#include "play/CShooting.h"

namespace {
// Only the first 121 entries are ever read: the cursor wraps after entry 120.
constexpr int kDropSequenceRead = 121;
constexpr int kDropSequence[] = {
    1, 0, 0, 0, 2, 1, 1, 2, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 2, 0, 1, 0, 2, 0, 0, 2, 0, 2,
    2, 0, 2, 0, 2, 1, 1, 2, 0, 0, 1, 0, 0, 0, 2, 1, 0, 2, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 1,
    0, 1, 2, 1, 0, 0, 0, 2, 1, 1, 2, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 2, 0, 1, 0, 2, 0, 0,
    2, 0, 2, 2, 0, 2, 0, 2, 1, 1, 2, 0, 0, 1, 0, 3, 0, 2, 1, 0, 2, 0, 1, 0, 0, 0, 1, 0,
};
static_assert(sizeof(kDropSequence) / sizeof(kDropSequence[0]) == kDropSequenceRead);
}  // namespace

int CShooting::NextDropKind() {
    // A cursor out of range (never set by a game start) starts the sequence over.
    if (dropCursor < 0 || dropCursor >= kDropSequenceRead) {
        dropCursor = 0;
    }
    const int kind = kDropSequence[dropCursor];
    dropCursor = (dropCursor + 1) % kDropSequenceRead;
    return kind;
}
