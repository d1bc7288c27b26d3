// The engine's loops over n that read the stored columns, and the element-wise writes. Each
// works on two neighbouring elements at a time with a separate partial sum per element,
// written so that compilers turn them into vector instructions at R's usual optimisation
// level; the partial sums are combined in a fixed order, so a result depends only on its
// inputs.
#ifndef TANDREL_LBFGSB_VECTOR_KERNELS_H
#define TANDREL_LBFGSB_VECTOR_KERNELS_H

#include <type_traits>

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

// out[i] = value(i) for every i, each pair of elements computed before it is stored: with a
// value free of branches (a choice between two computed values is not a branch), each pair
// becomes one vector operation.
template <class Value>
void writeEach(int n, const Value& value, double* out) {
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        double next[lanes];
        for (int l = 0; l < lanes; ++l) next[l] = value(i + l);
        for (int l = 0; l < lanes; ++l) out[i + l] = next[l];
    }
    for (; i < n; ++i) out[i] = value(i);
}

// Up to groupSize pairs of columns (a_g, b_g) with their weights, for the kernels below, which
// take a group in one pass where one pass per pair would read and write r or run a sum's
// latency once per pair. Their loops over the group are unrolled so that its pointers and
// partial sums stay in registers, which R's -O2 would not do by itself.
constexpr int groupSize = 6;

struct ColumnGroup {
    int size;
    const double* a[groupSize];
    const double* b[groupSize];
    double alpha[groupSize], beta[groupSize];
};

// Calls f(std::integral_constant<int, G>()) for the group's size G, so that each kernel is
// compiled for every size a group takes.
template <class F>
void withGroupSize(const ColumnGroup& group, F&& f) {
    static_assert(groupSize == 6, "one case per group size");
    switch (group.size) {
        case 1:
            return f(std::integral_constant<int, 1>());
        case 2:
            return f(std::integral_constant<int, 2>());
        case 3:
            return f(std::integral_constant<int, 3>());
        case 4:
            return f(std::integral_constant<int, 4>());
        case 5:
            return f(std::integral_constant<int, 5>());
        default:
            return f(std::integral_constant<int, 6>());
    }
}

// r = start(i) - (alpha_0 a_0 + beta_0 b_0) - ... - (alpha_G-1 a_G-1 + beta_G-1 b_G-1), term by
// term from the left: on each element the operations of G separate passes, in their order.
// Each group of elements is read before it is written, so it can become one vector operation
// even though r might overlap a column or what start reads.
template <int G, class Index, class Start>
void subtractGroupOf(int count, Index at, const Start& start, const ColumnGroup& group, double* r) {
    // Local copies: stores to r could otherwise alias the group and force reloads.
    const double *a[G], *b[G];
    double alpha[G], beta[G];
    for (int g = 0; g < G; ++g) {
        a[g] = group.a[g], b[g] = group.b[g];
        alpha[g] = group.alpha[g], beta[g] = group.beta[g];
    }
    const auto value = [&](int i) {
        double v = start(i);
#pragma GCC unroll 6
        for (int g = 0; g < G; ++g) v -= alpha[g] * a[g][i] + beta[g] * b[g][i];
        return v;
    };
    int f = 0;
    for (; f + lanes <= count; f += lanes) {
        double next[lanes];
        for (int l = 0; l < lanes; ++l) next[l] = value(at[f + l]);
        for (int l = 0; l < lanes; ++l) r[at[f + l]] = next[l];
    }
    for (; f < count; ++f) r[at[f]] = value(at[f]);
}

template <class Index, class Start>
void subtractGroup(int count, Index at, const Start& start, const ColumnGroup& group, double* r) {
    withGroupSize(group, [&](auto size) {
        subtractGroupOf<decltype(size)::value>(count, at, start, group, r);
    });
}

// a_g'u and b_g'u for every pair of the group, each sum as pairDots forms it.
template <int G, class Index>
void groupDotsOf(int count, Index at, const ColumnGroup& group, const double* u, double* au,
                 double* bu) {
    const double *a[G], *b[G];
    for (int g = 0; g < G; ++g) a[g] = group.a[g], b[g] = group.b[g];
    double sa[G][lanes] = {}, sb[G][lanes] = {};
    int f = 0;
    for (; f + lanes <= count; f += lanes) {
        for (int l = 0; l < lanes; ++l) {
            const int i = at[f + l];
#pragma GCC unroll 6
            for (int g = 0; g < G; ++g) {
                sa[g][l] += a[g][i] * u[i];
                sb[g][l] += b[g][i] * u[i];
            }
        }
    }
    for (; f < count; ++f) {
        const int i = at[f];
        for (int g = 0; g < G; ++g) {
            sa[g][0] += a[g][i] * u[i];
            sb[g][0] += b[g][i] * u[i];
        }
    }
    for (int g = 0; g < G; ++g) {
        au[g] = sa[g][0] + sa[g][1];
        bu[g] = sb[g][0] + sb[g][1];
    }
}

template <class Index>
void groupDots(int count, Index at, const ColumnGroup& group, const double* u, double* au,
               double* bu) {
    withGroupSize(
        group, [&](auto size) { groupDotsOf<decltype(size)::value>(count, at, group, u, au, bu); });
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_VECTOR_KERNELS_H
