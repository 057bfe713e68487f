#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace yarl {

/// In scenes x runs to the right and y runs up.
using Vec2 = glm::vec2;

struct Rect {
  Vec2 origin;
  Vec2 size;

  Vec2 Max() const { return origin + size; }
  Vec2 Centre() const { return origin + size / 2.f; }
  bool Contains(Vec2 point) const {
    return point.x >= origin.x && point.y >= origin.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// Maps points of one space into another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset{0, 0};

  Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + offset; }
  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    const Affine linear{xAxis, yAxis};
    return {linear * inner.xAxis, linear * inner.yAxis, *this * inner.offset};
  }
  /// Zero when the map flattens everything, as under an object at scale 0.
  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  /// Needs a determinant other than zero.
  Affine Inverse() const {
    const float determinant = Determinant();
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.offset = -(inverse * offset);
    return inverse;
  }
};

/// Red, green, blue and opacity from 0 to 1; opaque white by default.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [=](unsigned shift) {
      return static_cast<float>(rgb >> shift & 255U) / 255;
    };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Colour operator*(Colour tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Colour&) const = default;
};

}  // namespace yarl
