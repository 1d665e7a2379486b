// The readable record of draw, sound and clock-wait calls that the headless seam hands to
// tests.
#pragma once

#include <string>
#include <vector>

namespace platform {

class CallLog {
  public:
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // One line in printf style; nothing when the log is off.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::vector<std::string> Take();
    void Clear() { lines_.clear(); }

  private:
    bool enabled_ = false;
    std::vector<std::string> lines_;
};

}  // namespace platform
