// The layout of a run's arrays in the caller's work areas: (2m + 4) n + 11 m^2 + 8 m doubles
// and 3 n ints, as lbfgsbWorkSize and lbfgsbIntWorkSize promise.
#include "engine.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

WorkArea::WorkArea(int n, int m, double* wa, int* iwa) {
    const std::size_t nn = static_cast<std::size_t>(n), mm = static_cast<std::size_t>(m);
    pairs = wa;                                                      // 2 m n + 4 m^2
    freeSetProducts = pairs + LimitedMemory::storageSize(n, m);      // 3 m^2
    direction = freeSetProducts + FreeSetProducts::storageSize(m);  // 4 n
    iterate = direction + nn;
    iterateGradient = iterate + nn;
    xcp = iterateGradient + nn;
    reducedSystem = xcp + nn;  // 4 m^2
    wd = reducedSystem + 4 * mm * mm;  // 8 m
    wz = wd + 2 * mm;
    scratch1 = wz + 2 * mm;
    scratch2 = scratch1 + 2 * mm;
    status = iwa;
    previousStatus = iwa + nn;
    index = iwa + 2 * nn;
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
