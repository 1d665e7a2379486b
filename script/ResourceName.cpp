/*
 * Checks a name as a whole first, then compares each component between slashes or backslashes with
 * "..", so "a/../b" is refused while "a..b" passes.
 */
#include "script/ResourceName.h"

namespace resourcename {
namespace {
bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}
}  // namespace

bool IsSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxLength || IsSeparator(name.front()) ||
        name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        // After a trailing separator start equals size(), where substr still yields an empty
        // component.
        start = end + 1;
    }
    return true;
}

}  // namespace resourcename
