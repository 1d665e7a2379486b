/*
 * Runs frames until a turn returns false; a failed boot exits with -1.
 */
#include "app/GameProcess.h"

int main() {
    GameProcess process;
    if (!process.Boot()) {
        return -1;
    }
    while (process.Turn()) {
    }
    return process.Shutdown();
}
