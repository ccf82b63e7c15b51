/*
 * Pads the coverage with `spread` empty pixels on each side, splits it at half coverage, and
 * measures from each pixel to the nearest inside pixel and to the nearest outside one. Transform2D
 * gets these squared distances by running Transform1D over the columns, then the rows, in place.
 * Both are then joined into one signed distance and scaled to a byte.
 */
#include "platform/gl/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Farther than any two pixels of a glyph field, small enough to keep precision.
constexpr double kFar = 1e8;

// Squared distance transform of one line (Felzenszwalb and Huttenlocher): the lower
// envelope of the parabolas rooted at every sample.
void Transform1D(std::vector<double>& f, std::vector<double>& out, std::vector<int>& roots, std::vector<double>& bounds) {
    const int n = static_cast<int>(f.size());
    // Where the parabolas rooted at q and r cross. Here q > r, so the divisor is not zero; equal
    // samples at 0 and 4 give 16 / 8 = 2, halfway.
    auto intersection = [&f](int q, int r) {
        return ((f[q] + q * q) - (f[r] + r * r)) / (2.0 * (q - r));
    };
    int k = 0;
    roots[0] = 0;
    bounds[0] = -std::numeric_limits<double>::infinity();
    bounds[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        // A parabola whose stretch starts at or after the new crossing is hidden, so it is
        // dropped. bounds[0] is minus infinity and kFar is finite, which stops the loop at k = 0.
        double s = intersection(q, roots[k]);
        while (s <= bounds[k]) s = intersection(q, roots[--k]);
        ++k;
        roots[k] = q;
        bounds[k] = s;
        bounds[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (bounds[k + 1] < q) ++k;
        double d = q - roots[k];
        out[q] = d * d + f[roots[k]];
    }
    std::copy(out.begin(), out.begin() + n, f.begin());
}

// Squared distance from every pixel to the nearest pixel marked 0 in `grid`.
void Transform2D(std::vector<double>& grid, glm::ivec2 size) {
    // The scratch buffers fit the longer side, so both passes share them; bounds needs one more
    // entry for the closing infinity.
    int longest = std::max(size.x, size.y);
    std::vector<double> line, out(static_cast<size_t>(longest)), bounds(static_cast<size_t>(longest) + 1);
    std::vector<int> roots(static_cast<size_t>(longest));
    for (int x = 0; x < size.x; ++x) {
        line.resize(static_cast<size_t>(size.y));
        for (int y = 0; y < size.y; ++y) line[y] = grid[static_cast<size_t>(y) * size.x + x];
        Transform1D(line, out, roots, bounds);
        for (int y = 0; y < size.y; ++y) grid[static_cast<size_t>(y) * size.x + x] = line[y];
    }
    // The rows add the horizontal part: for a zero pixel 3 across and 4 down, the columns leave 16
    // and this pass makes it 9 + 16 = 25.
    for (int y = 0; y < size.y; ++y) {
        line.assign(grid.begin() + static_cast<ptrdiff_t>(y) * size.x, grid.begin() + static_cast<ptrdiff_t>(y + 1) * size.x);
        Transform1D(line, out, roots, bounds);
        std::copy(line.begin(), line.end(), grid.begin() + static_cast<ptrdiff_t>(y) * size.x);
    }
}

}  // namespace

DistanceField DistanceFieldFromCoverage(const uint8_t* coverage, glm::ivec2 size, int pitch, int spread) {
    DistanceField field;
    field.size = size + glm::ivec2(2 * spread);
    auto count = static_cast<size_t>(field.size.x) * field.size.y;
    std::vector<float> cover(count, 0.0f);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            cover[static_cast<size_t>(y + spread) * field.size.x + x + spread] =
                static_cast<float>(coverage[static_cast<ptrdiff_t>(y) * pitch + x]) / 255.0f;
    std::vector<double> toInside(count), toOutside(count);
    for (size_t i = 0; i < count; ++i) {
        toInside[i] = cover[i] >= 0.5f ? 0.0f : kFar;
        toOutside[i] = cover[i] >= 0.5f ? kFar : 0.0f;
    }
    Transform2D(toInside, field.size);
    Transform2D(toOutside, field.size);
    field.values.resize(count);
    double perPixel = 128.0 / spread;
    for (size_t i = 0; i < count; ++i) {
        // Pixels on the edge know their distance best from their own coverage.
        bool edge = cover[i] > 0.0f && cover[i] < 1.0f;
        // The outline runs halfway between pixel centres, hence the 0.5. With spread 8 a pixel is
        // worth 16: coverage 0.75 gives 132, a full pixel beside an empty one 136, an empty pixel
        // 3 away from the inside 88.
        double d = edge ? cover[i] - 0.5
                        : cover[i] >= 0.5f ? std::sqrt(toOutside[i]) - 0.5 : 0.5 - std::sqrt(toInside[i]);
        field.values[i] = static_cast<uint8_t>(std::clamp(128.0 + d * perPixel, 0.0, 255.0));
    }
    return field;
}
