// Three-component vector arithmetic for the objects and the worlds that place them. Small and
// inline; the callers keep the precision (double or float) their data has.
#pragma once
#include <cmath>
#include <type_traits>

namespace vec {

template <typename T>
inline T Dot(const T a[3], const T b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

template <typename T>
inline void Set(T out[3], T x, T y, T z) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

template <typename T, typename U>
inline void Copy(T out[3], const U in[3]) {
    out[0] = static_cast<T>(in[0]);
    out[1] = static_cast<T>(in[1]);
    out[2] = static_cast<T>(in[2]);
}

// out = from + (x, y, z).
template <typename T>
inline void Offset(T out[3], const T from[3], std::type_identity_t<T> x, std::type_identity_t<T> y,
                   std::type_identity_t<T> z) {
    out[0] = from[0] + x;
    out[1] = from[1] + y;
    out[2] = from[2] + z;
}

template <typename T>
inline void Sub(T out[3], const T a[3], const T b[3]) {
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

// out = a x b in the form every frame here uses: x = a.y b.z - a.z b.y, and so on.
template <typename T>
inline void Cross(T out[3], const T a[3], const T b[3]) {
    const T x = a[1] * b[2] - a[2] * b[1];
    const T y = a[2] * b[0] - a[0] * b[2];
    const T z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// v / sqrt(|v|^2 + e); e keeps a zero vector from dividing by zero.
template <typename T>
inline void Unit(T out[3], const T v[3], T e) {
    const T len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + e);
    out[0] = v[0] / len;
    out[1] = v[1] / len;
    out[2] = v[2] / len;
}

// u - (u . w) w, then its unit with 0.00000001 under the root.
template <typename T>
inline void Orthogonalise(T out[3], const T u[3], const T w[3]) {
    const T d = Dot(u, w);
    T v[3] = {u[0] - d * w[0], u[1] - d * w[1], u[2] - d * w[2]};
    Unit(out, v, static_cast<T>(0.00000001));
}

// Turns the pair (right, up) by r radians about the third axis: right := cos r R + sin r U,
// up := cos r U - sin r R.
template <typename T>
inline void TurnPair(T right[3], T up[3], T r) {
    const T c = std::cos(r), s = std::sin(r);
    for (int a = 0; a < 3; ++a) {
        const T R = right[a], U = up[a];
        right[a] = c * R + s * U;
        up[a] = c * U - s * R;
    }
}

}  // namespace vec
