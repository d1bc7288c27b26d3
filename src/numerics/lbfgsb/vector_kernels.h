// The engine's loops over n that read the stored columns. Each works on two neighbouring
// elements at a time with a separate partial sum per element, written so that compilers turn
// them into vector instructions at R's usual optimisation level; the partial sums are combined
// in a fixed order, so a result depends only on its inputs.
#ifndef TANDREL_LBFGSB_VECTOR_KERNELS_H
#define TANDREL_LBFGSB_VECTOR_KERNELS_H

namespace tandrel {
namespace detail {
namespace lbfgsb {

constexpr int lanes = 2;

// Element f of a loop is element f of the vectors...
struct Contiguous {
    int operator[](int f) const { return f; }
};

// ...or element index[f] of them.
struct Listed {
    const int* index;
    int operator[](int f) const { return index[f]; }
};

// Elements start, start + 1, ... of another indexing: a block of a longer loop.
template <class Index>
struct Offset {
    Index base;
    int start;
    int operator[](int f) const { return base[start + f]; }
};

inline double dot(int n, const double* a, const double* b) {
    double s0[lanes] = {}, s1[lanes] = {};
    int i = 0;
    for (; i + 2 * lanes <= n; i += 2 * lanes) {
        for (int l = 0; l < lanes; ++l) {
            s0[l] += a[i + l] * b[i + l];
            s1[l] += a[i + lanes + l] * b[i + lanes + l];
        }
    }
    for (; i < n; ++i) s0[0] += a[i] * b[i];
    return (s0[0] + s1[0]) + (s0[1] + s1[1]);
}

// a'u and b'u in one pass.
template <class Index>
void pairDots(int count, Index at, const double* a, const double* b, const double* u, double& au,
              double& bu) {
    double sa[lanes] = {}, sb[lanes] = {};
    int f = 0;
    for (; f + lanes <= count; f += lanes) {
        for (int l = 0; l < lanes; ++l) {
            const int i = at[f + l];
            sa[l] += a[i] * u[i];
            sb[l] += b[i] * u[i];
        }
    }
    for (; f < count; ++f) {
        const int i = at[f];
        sa[0] += a[i] * u[i];
        sb[0] += b[i] * u[i];
    }
    au = sa[0] + sa[1];
    bu = sb[0] + sb[1];
}

// The six products of the columns a, b with the vectors u, v, w in one pass.
struct ColumnProducts {
    double au, bu, av, bv, aw, bw;
};

inline ColumnProducts columnProducts(int n, const double* a, const double* b, const double* u,
                                     const double* v, const double* w) {
    double au[lanes] = {}, bu[lanes] = {}, av[lanes] = {}, bv[lanes] = {};
    double aw[lanes] = {}, bw[lanes] = {};
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        for (int l = 0; l < lanes; ++l) {
            au[l] += a[i + l] * u[i + l];
            bu[l] += b[i + l] * u[i + l];
            av[l] += a[i + l] * v[i + l];
            bv[l] += b[i + l] * v[i + l];
            aw[l] += a[i + l] * w[i + l];
            bw[l] += b[i + l] * w[i + l];
        }
    }
    for (; i < n; ++i) {
        au[0] += a[i] * u[i];
        bu[0] += b[i] * u[i];
        av[0] += a[i] * v[i];
        bv[0] += b[i] * v[i];
        aw[0] += a[i] * w[i];
        bw[0] += b[i] * w[i];
    }
    return {au[0] + au[1], bu[0] + bu[1], av[0] + av[1],
            bv[0] + bv[1], aw[0] + aw[1], bw[0] + bw[1]};
}

// r -= alpha a + beta b. Each group of elements is read before it is written, so the group
// becomes one vector operation even though r might overlap a or b.
template <class Index>
void subtractColumns(int count, Index at, double alpha, const double* a, double beta,
                     const double* b, double* r) {
    int f = 0;
    for (; f + lanes <= count; f += lanes) {
        double next[lanes];
        for (int l = 0; l < lanes; ++l) {
            const int i = at[f + l];
            next[l] = r[i] - (alpha * a[i] + beta * b[i]);
        }
        for (int l = 0; l < lanes; ++l) r[at[f + l]] = next[l];
    }
    for (; f < count; ++f) {
        const int i = at[f];
        r[i] -= alpha * a[i] + beta * b[i];
    }
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_VECTOR_KERNELS_H
