// SIGTERM and SIGINT as a request to quit: the game loop sees a closed
// window. A message box blocks the loop, and the toolkit shows it from a
// child process it waits for, so while a box is up the request also ends
// that process; the box then returns at once and the kit can leave cleanly.
#pragma once

namespace platform {

class QuitSignals {
  public:
    // Catches both signals until Release(), which puts the earlier handlers back.
    static void Install();
    static void Release();
    // True once either signal has arrived; Forget() clears it, as a fresh process would start.
    static bool Requested();
    static void Forget();

    // While one lives, every process forked is one showing a message box: a
    // quit request ends it, and one forked after the request ends at once.
    class BoxWatch {
      public:
        BoxWatch();
        ~BoxWatch();
        BoxWatch(const BoxWatch&) = delete;
        BoxWatch& operator=(const BoxWatch&) = delete;
    };
};

}  // namespace platform
