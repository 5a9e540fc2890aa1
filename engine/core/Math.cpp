/*
 * Holds the larger operations on rotations, matrices and colours. Matrices are indexed
 * m[column][row], with the translation in column 3, and multiply column vectors. TRS, the product
 * and AffineInverse all depend on that layout, so a change to it has to reach all three.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): z applied last, then x, then y.
    float sinx = 2.f * (w * x - y * z);
    // Rounding can push sinx slightly past 1, where asin gives NaN; such values become exactly 90
    // degrees with the sign kept.
    float ex = std::fabs(sinx) >= 1.f ? std::copysign(90.f, sinx) : std::asin(sinx) * kRad2Deg;
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) * kRad2Deg;
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) * kRad2Deg;
    // atan2 and asin give negative angles too; -90 is returned as 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosAngle = Dot(a, b);
    // q and -q are the same rotation: go the short way round.
    if (cosAngle < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    float wa = 1 - t, wb = t;
    // Nearly equal rotations: the straight blend is exact enough and avoids
    // dividing by a vanishing sine.
    if (cosAngle < 0.9995f) {
        const float angle = std::acos(cosAngle), sinAngle = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sinAngle;
        wb = std::sin(t * angle) / sinAngle;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    // The straight blend cuts across the arc and comes out shorter than 1, so the result is scaled
    // back to unit length. If there is almost no length to divide by, a is returned.
    const float length = std::sqrt(Dot(q, q));
    return length > 1e-12f ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : a;
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each rotation column is multiplied by its own scale factor, so scaling happens before
    // rotation, and translation last. The formulas expect a unit quaternion. Elements m[0][3] to
    // m[3][3] are not written and keep their default values.
    r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[0][1] = (2 * (xy + wz)) * s.x;
    r.m[0][2] = (2 * (xz - wy)) * s.x;
    r.m[1][0] = (2 * (xy - wz)) * s.y;
    r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    r.m[1][2] = (2 * (yz + wx)) * s.y;
    r.m[2][0] = (2 * (xz + wy)) * s.z;
    r.m[2][1] = (2 * (yz - wx)) * s.z;
    r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            // Row of this matrix times column of o, so the product applies o first and then this
            // one.
            for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Mat4 Mat4::AffineInverse() const {
    // Inverse of the upper 3x3 by cofactors, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    // A scale of 0 on one axis makes the determinant 0. No inverse exists then, and a default Mat4
    // is returned.
    if (std::fabs(det) < 1e-20f) return r;
    float inv = 1.f / det;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[1][0] = (c * h - b * i) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = (c * d - a * f) * inv;
    r.m[0][2] = (d * h - e * g) * inv;
    r.m[1][2] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // Undoing y = A x + t gives x = A⁻¹ y - A⁻¹ t, so the new translation is the old one passed
    // through the inverted 3x3 and negated.
    Vec3 t = r.MultiplyVector(Translation());
    r.m[3][0] = -t.x;
    r.m[3][1] = -t.y;
    r.m[3][2] = -t.z;
    return r;
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255. Nothing is written to out unless every pair parses.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        char buf[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
        char* end = nullptr;
        v[i] = static_cast<unsigned>(std::strtoul(buf, &end, 16));
        // strtoul stops at the first character it cannot use; for "1G" end is one short of the
        // pair's end and the text is refused.
        if (end != buf + 2) return false;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

uint32_t Color::ToRGBA8() const {
    // Clamping keeps a channel from spilling into its neighbour's bits, and adding 0.5 rounds to
    // nearest: 0.5 gives 128. Red takes the top byte, so opaque red is 0xFF0000FF.
    auto c = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

}  // namespace engine
