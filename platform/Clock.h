// The kit's clock: the high-resolution counter, or a manual clock that only
// moves when the headless seam (or Sleep) moves it.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
  public:
    Clock();
    // Switching to manual starts it at 0 ms.
    void SetManual(bool manual);
    double NowMs() const;
    void Sleep(int milliseconds);
    // Returns at the deadline, not a scheduler tick after it. The manual clock reads at
    // least the deadline from then on, but the next Advance counts from where it stood
    // when the wait began: the headless seam's advance before a turn is the time since
    // the last frame started, and in the loop the drawing it stands for comes before
    // that frame's wait.
    void WaitUntil(double deadlineMs);
    void Advance(double milliseconds);

  private:
    bool manual_ = false;
    double manualMs_ = 0.0;
    double waitedUntilMs_ = 0.0;
    std::uint64_t start_ = 0;
};

}  // namespace platform
