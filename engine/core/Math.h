/*
 * Arithmetic on plain floats, passed by value and mostly returned as new values. Angles come in
 * and go out in degrees, and the quaternion functions convert to the half angle in radians that
 * sine and cosine need. Vectors are turned by a Quat, or moved, turned and scaled at once by a
 * Mat4, which treats points and directions differently. The interpolating functions defined here
 * extrapolate when t lies outside 0..1.
 */
#pragma once
// Small value types for positions, rotations, colours and rectangles.
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Exact comparison per component, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where only an order matters: (3, 4) gives 25, to be compared with a
    // squared distance.
    float SqrLength() const { return x * x + y * y; }
    // A vector too short to have a usable direction gives zero instead of a division by almost
    // nothing, so callers must expect a result of length 0.
    Vec2 Normalized() const {
        float l = Length();
        return l > 1e-12f ? *this / l : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands on the plane z =
    // 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: x cross y gives +z, y cross x gives -z. Parallel vectors give zero.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Quat {
    // The default is the identity, a turn by nothing.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    // The axis may have any length but zero. A turn of 90 degrees about z stores z = sin 45 and w
    // = cos 45, both about 0.707.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation in degrees about x, then y, then z (applied z last).
    static Quat Euler(float ex, float ey, float ez) {
        if (ex == 0 && ey == 0) {
            // A turn about z alone, the usual one in 2D: the same quaternion
            // without multiplying by two identities (+ 0 gives the product's 0 for -0).
            float h = ez * kDeg2Rad * 0.5f;
            return {0, 0, std::sin(h) + 0.f, std::cos(h)};
        }
        // The rightmost factor acts on a vector first, so this turns about y, then x, then z.
        // Reordering the factors gives another rotation.
        return AngleAxis(ez, {0, 0, 1}) * AngleAxis(ex, {1, 0, 0}) * AngleAxis(ey, {0, 1, 0});
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // Chains rotations: (a * b) * v equals a * (b * v), so b acts first.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Turns v without building a matrix and expects a unit quaternion. For 90 degrees about z and
    // v = (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0), the last cross product adds (-1, 0,
    // 0), and the result is (0, 1, 0).
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Flipping the vector part undoes the rotation only while the quaternion has unit length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    // 1 for the same rotation, -1 for the same rotation written with the
    // opposite sign; near 0 for rotations half a turn apart.
    static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The rotation a fraction t of the way from a to b along the shorter arc,
    // turning at an even speed (t outside 0..1 is clamped).
    static Quat Slerp(Quat a, Quat b, float t);
    // Angle about the z axis in degrees, the only one a 2D game usually reads.
    float ZAngle() const { return std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (y * y + z * z)) * kRad2Deg; }
    Vec3 EulerAngles() const;
};

// A 4x4 affine matrix, column-major (m[column][row]).
struct Mat4 {
    // Starts as the identity. The translation sits in column m[3].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    // For positions: adds the translation column. The bottom row is not read, since an affine
    // matrix needs no division by w.
    Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    // For directions and offsets: rotation and scale apply, the translation does not.
    Vec3 MultiplyVector(Vec3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z, m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z};
    }
    Mat4 AffineInverse() const;
    Vec3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

struct Color {
    // Opaque white is the default and leaves the other colour unchanged in operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; returns false on a malformed text.
    static bool FromHex(const char* text, Color& out);
    uint32_t ToRGBA8() const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Expects lo <= hi.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Expects maxDelta >= 0. From 0 towards 10 in steps of 3 it gives 3, 6, 9 and then exactly 10.
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing on the target itself keeps the value from stepping back and forth around it.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}

}  // namespace engine
