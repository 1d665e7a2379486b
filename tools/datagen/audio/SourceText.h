#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace audiogen {

// Text gathered from several lines (possibly of several files) that still knows where each
// character came from, so an error can name "file:line".
class SourceText {
  public:
    void Append(std::string_view piece, const std::string& file, int line);
    const std::string& Text() const { return text_; }
    std::string Where(size_t offset) const;

  private:
    struct Mark {
        size_t offset;
        std::string file;
        int line;
    };
    std::string text_;
    std::vector<Mark> marks_;
};

}  // namespace audiogen
