// Points, sizes, rectangles and 2-D affine transforms in design coordinates.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Plain double-precision values for placing and transforming things in the plane. Affine moves
// points through apply, and composition, inversion and applyToRect all follow that same formula,
// so a change to the coefficient order must reach every one of them. Equality is exact, without
// tolerance for rounding.
struct Vec2 {
  double x = 0;
  double y = 0;

  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(double s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  double minX() const { return origin.x; }
  double minY() const { return origin.y; }
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

  // All four edges belong to the rectangle, so a point shared by two adjoining rectangles is in
  // both.
  bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Touching counts: x from 0 to 10 meets x from 10 to 20.
  bool intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise rotation in degrees, as the layout editor measures it.
  static Affine rotationClockwise(double degrees) {
    // The minus makes the turn clockwise where y points up: 90 degrees takes (1, 0) to (0, -1).
    const double r = -degrees * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  // this applied after `inner`.
  Affine operator*(const Affine& inner) const {
    // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (2, 2) and then to (12,
    // 2).
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  Affine inverse() const {
    const double det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // (0, 0) instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  // Gives the upright box around the four moved corners, since a rotation can make any of them the
  // outermost. A 4 by 2 rectangle at (0, 0) turned 90 degrees clockwise becomes origin (0, -4),
  // size 2 by 4.
  Rect applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
};

}  // namespace engine
