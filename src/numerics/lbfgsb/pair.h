// Two neighbouring elements as one vector value, for the few loops over n whose element-wise
// part GCC does not vectorize at R's -O2 by itself (a choice that feeds a division, say). Each
// operation is the IEEE operation on each element, so the results are those of the scalar
// code, bit for bit. Only direct comparisons serve as conditions: GCC keeps those in vector
// registers, while it takes masks combined by hand apart element by element.
#ifndef TANDREL_LBFGSB_PAIR_H
#define TANDREL_LBFGSB_PAIR_H

#include <cstring>

namespace tandrel {
namespace detail {
namespace lbfgsb {

typedef double Pair __attribute__((vector_size(2 * sizeof(double))));

inline Pair loadPair(const double* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline Pair broadcast(double v) { return Pair{v, v}; }

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_LBFGSB_PAIR_H
