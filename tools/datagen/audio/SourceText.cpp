#include "SourceText.h"

#include <algorithm>

namespace audiogen {

void SourceText::Append(std::string_view piece, const std::string& file, int line) {
    // A separator keeps the last token of one line from running into the first of the next.
    if (!text_.empty()) {
        text_ += '\n';
    }
    marks_.push_back({text_.size(), file, line});
    text_ += piece;
}

std::string SourceText::Where(size_t offset) const {
    auto after =
        std::upper_bound(marks_.begin(), marks_.end(), offset,
                         [](size_t value, const Mark& mark) { return value < mark.offset; });
    if (after == marks_.begin()) {
        return "?";
    }
    const Mark& mark = *(after - 1);
    return mark.file + ":" + std::to_string(mark.line);
}

}  // namespace audiogen
