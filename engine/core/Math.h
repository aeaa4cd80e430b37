#pragma once
// Small value types shared by the whole engine: vectors, colours, rotations and rectangles.
#include <cmath>

namespace engine {

constexpr float Pi = 3.14159265358979323846f;
constexpr float DegToRad = Pi / 180.0f;
constexpr float RadToDeg = 180.0f / Pi;

struct Vec2 {
  float X = 0, Y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : X(x), Y(y) {}
  constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
  constexpr Vec2 operator*(float s) const { return {X * s, Y * s}; }
  constexpr Vec2 operator/(float s) const { return {X / s, Y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(X * X + Y * Y); }
};

struct Vec3 {
  float X = 0, Y = 0, Z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}
  constexpr Vec3(Vec2 v) : X(v.X), Y(v.Y), Z(0) {}  // NOLINT: a 2D point is a 3D point on z = 0
  constexpr Vec3 operator+(Vec3 o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
  constexpr Vec3 operator-() const { return {-X, -Y, -Z}; }
  constexpr Vec3 operator*(float s) const { return {X * s, Y * s, Z * s}; }
  constexpr Vec3 operator/(float s) const { return {X / s, Y / s, Z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {X, Y}; }
  float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Linear RGBA with components from 0 to 1.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

// Axis-aligned rectangle: position of the lower left corner and size.
struct Rect {
  float X = 0, Y = 0, Width = 0, Height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X < X + Width && p.Y >= Y && p.Y < Y + Height; }
};

// Unit quaternion. Euler angles are in degrees and applied z, then x, then y,
// the convention authored rotations use.
struct Quat {
  float X = 0, Y = 0, Z = 0, W = 1;
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat FromEuler(Vec3 degrees);
  Vec3 ToEuler() const;  // each angle in [0, 360)
  Quat operator*(Quat o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Inverse() const { return {-X, -Y, -Z, W}; }
};

// Column-major 4x4 matrix, enough for transforms and cameras.
struct Mat4 {
  float M[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& At(int row, int col) { return M[col * 4 + row]; }
  float At(int row, int col) const { return M[col * 4 + row]; }
  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;  // with the perspective divide
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 Inverse() const;
};

}  // namespace engine
