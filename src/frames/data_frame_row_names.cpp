#include <tandrel/frames.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace tandrel {

namespace {

// The text R shows for row i of automatic row names, counted from 0.
struct RowNumberText {
    char digits[16];
    std::size_t length;

    explicit RowNumberText(int i) {
        length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, i + 1).ptr -
                                          digits);
    }
    bool operator==(const std::string& name) const {
        return name.size() == length && std::memcmp(name.data(), digits, length) == 0;
    }
};

}  // namespace

std::size_t DataFrame::getNumRows() const {
    if (rowNamesForm == compactNames && rowNamesUse != namesHandedOut) {
        return static_cast<std::size_t>(std::abs(compactRowCount));
    }
    return rowNames.size();
}

const std::vector<std::string>& DataFrame::getRowNames() const {
    if (rowNamesForm == compactNames && rowNamesUse == namesUnread) {
        const int n = std::abs(compactRowCount);
        rowNames.clear();
        rowNames.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const RowNumberText text(i);
            rowNames.emplace_back(text.digits, text.length);
        }
        rowNamesUse = namesRead;
    }
    return rowNames;
}

std::vector<std::string>& DataFrame::getRowNames() {
    static_cast<const DataFrame&>(*this).getRowNames();
    rowNamesUse = namesHandedOut;
    return rowNames;
}

// Names handed out for changing are compared with the automatic ones: the comparison costs
// less than the R strings it saves.
bool DataFrame::rowNamesStayCompact() const {
    if (rowNamesForm != compactNames) return false;
    if (rowNamesUse != namesHandedOut) return true;
    const int n = std::abs(compactRowCount);
    if (rowNames.size() != static_cast<std::size_t>(n)) return false;
    for (int i = 0; i < n; ++i) {
        if (!(RowNumberText(i) == rowNames[i])) return false;
    }
    return true;
}

}  // namespace tandrel
