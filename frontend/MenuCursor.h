// The title's menus move their cursors round: past the last entry is the first.
#pragma once

// `value` brought into 0..count-1, counting round from either end.
constexpr int WrapCursor(int value, int count) {
    return (value % count + count) % count;
}
