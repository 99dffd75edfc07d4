#pragma once
// Small value types shared by the whole engine.

#include <cstdint>

namespace eng {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Point {
    float x = 0, y = 0;
};

// An axis-aligned rectangle in content units.
struct Bounds {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool contains(float x, float y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
};

// A 2-D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const;
};

}  // namespace eng
