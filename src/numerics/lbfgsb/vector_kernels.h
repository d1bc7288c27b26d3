// The engine's loops over n that reduce to inner products. Each keeps several independent
// partial sums so that the additions do not wait on one another, which also lets the compiler
// pair them into vector instructions; the sums are combined in a fixed order, so a result
// depends only on its inputs.
#ifndef TANDREL_LBFGSB_VECTOR_KERNELS_H
#define TANDREL_LBFGSB_VECTOR_KERNELS_H

namespace tandrel {
namespace detail {
namespace lbfgsb {

// Element f of a loop is element f of the vectors...
struct Contiguous {
    int operator[](int f) const { return f; }
};

// ...or element index[f] of them.
struct Listed {
    const int* index;
    int operator[](int f) const { return index[f]; }
};

template <class Index>
double dot(int count, Index at, const double* a, const double* b) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int f = 0;
    for (; f + 4 <= count; f += 4) {
        s0 += a[at[f]] * b[at[f]];
        s1 += a[at[f + 1]] * b[at[f + 1]];
        s2 += a[at[f + 2]] * b[at[f + 2]];
        s3 += a[at[f + 3]] * b[at[f + 3]];
    }
    for (; f < count; ++f) s0 += a[at[f]] * b[at[f]];
    return (s0 + s2) + (s1 + s3);
}

inline double dot(int n, const double* a, const double* b) { return dot(n, Contiguous{}, a, b); }

// a'u and b'u in one pass.
template <class Index>
void pairDots(int count, Index at, const double* a, const double* b, const double* u, double& au,
              double& bu) {
    double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
    int f = 0;
    for (; f + 2 <= count; f += 2) {
        const int i = at[f], j = at[f + 1];
        a0 += a[i] * u[i];
        a1 += a[j] * u[j];
        b0 += b[i] * u[i];
        b1 += b[j] * u[j];
    }
    for (; f < count; ++f) {
        const int i = at[f];
        a0 += a[i] * u[i];
        b0 += b[i] * u[i];
    }
    au = a0 + a1;
    bu = b0 + b1;
}

// The four products of the columns a, b with the vectors u, v in one pass.
struct BlockDots {
    double au, bu, av, bv;
};

template <class Index>
BlockDots blockDots(int count, Index at, const double* a, const double* b, const double* u,
                    const double* v) {
    double au0 = 0.0, au1 = 0.0, bu0 = 0.0, bu1 = 0.0;
    double av0 = 0.0, av1 = 0.0, bv0 = 0.0, bv1 = 0.0;
    int f = 0;
    for (; f + 2 <= count; f += 2) {
        const int i = at[f], j = at[f + 1];
        au0 += a[i] * u[i];
        au1 += a[j] * u[j];
        bu0 += b[i] * u[i];
        bu1 += b[j] * u[j];
        av0 += a[i] * v[i];
        av1 += a[j] * v[j];
        bv0 += b[i] * v[i];
        bv1 += b[j] * v[j];
    }
    for (; f < count; ++f) {
        const int i = at[f];
        au0 += a[i] * u[i];
        bu0 += b[i] * u[i];
        av0 += a[i] * v[i];
        bv0 += b[i] * v[i];
    }
    return {au0 + au1, bu0 + bu1, av0 + av1, bv0 + bv1};
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_VECTOR_KERNELS_H
