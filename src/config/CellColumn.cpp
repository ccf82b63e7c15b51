/*
 * Appends cells to one text and records where each ends, so a cell is read back as the slice
 * between two neighbouring ends. Writers go through Own, which first copies the storage if another
 * column shares it.
 */
#include "config/CellColumn.h"

#include <cassert>

CellColumn::CellColumn(std::initializer_list<std::string_view> cells) {
    for (std::string_view cell : cells) Add(cell);
}

void CellColumn::Reserve(size_t cells, size_t bytes) {
    Cells& own = Own();
    own.ends.reserve(own.ends.size() + cells);
    own.text.reserve(own.text.size() + bytes);
}

void CellColumn::Add(std::string_view cell) {
    Cells& own = Own();
    assert(own.text.size() + cell.size() <= kMaxBytes);
    own.text += cell;
    own.ends.push_back(static_cast<uint32_t>(own.text.size()));
}

std::string_view CellColumn::operator[](size_t row) const {
    assert(row < size());
    // Adding "ab", "" and "c" gives the ends 2, 2, 3: row 1 is the empty slice at 2 and row 2 is
    // "c".
    size_t begin = row == 0 ? 0 : cells_->ends[row - 1];
    return std::string_view(cells_->text).substr(begin, cells_->ends[row] - begin);
}

bool operator==(const CellColumn& a, const CellColumn& b) {
    if (a.cells_ == b.cells_) return true;
    if (a.size() != b.size()) return false;
    // Two empty columns are equal even if one has no storage, which must not be dereferenced.
    return a.empty() || (a.cells_->text == b.cells_->text && a.cells_->ends == b.cells_->ends);
}

CellColumn::Cells& CellColumn::Own() {
    if (!cells_)
        cells_ = std::make_shared<Cells>();
    else if (cells_.use_count() > 1)
        cells_ = std::make_shared<Cells>(*cells_);
    return *cells_;
}
