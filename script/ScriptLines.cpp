#include "script/ScriptLines.h"

#include <algorithm>

#include "script/TextScramble.h"

namespace scriptlines {

void Append(const std::string& scrambled, ObjectList<CTextBuffer>& lines) {
    const std::string plain = textscramble::Unscramble(scrambled);
    std::size_t start = 0;
    for (std::size_t end = plain.find(textscramble::kLineFeed); end != std::string::npos;
         end = plain.find(textscramble::kLineFeed, start)) {
        std::string line = plain.substr(start, end - start);
        // A line ends at a NUL byte, as C text always did.
        line.resize(std::min(line.size(), line.find('\0')));
        if (!line.empty()) {
            lines.Append(new CTextBuffer(std::move(line)));
        }
        start = end + 1;
    }
}

}  // namespace scriptlines
