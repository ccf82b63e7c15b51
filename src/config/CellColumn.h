// The cells of one table column in row order, kept as one text plus the end of each
// cell in it: a cell costs its own bytes and four more, so a table of short cells stays
// close to the size of its file. Copies share the cells until one of them adds a cell.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CellColumn {
public:
    // The most text one column holds; the reader refuses longer texts before storing.
    static constexpr size_t kMaxBytes = UINT32_MAX;

    CellColumn() = default;
    CellColumn(std::initializer_list<std::string_view> cells);

    // Room for `cells` more cells of `bytes` bytes in all, so adding them allocates nothing.
    void Reserve(size_t cells, size_t bytes);
    void Add(std::string_view cell);

    size_t size() const { return cells_ ? cells_->ends.size() : 0; }
    bool empty() const { return size() == 0; }
    // A view into the column: valid while the column or a copy of it lives unchanged.
    std::string_view operator[](size_t row) const;

    friend bool operator==(const CellColumn& a, const CellColumn& b);

private:
    struct Cells {
        std::string text;
        std::vector<uint32_t> ends;
    };
    // The cells, made for this column alone if a copy still shares them.
    Cells& Own();

    std::shared_ptr<Cells> cells_;
};
