// The one reader of R's dim attribute: every extent is checked against the object before any
// element of it is read or written.
#ifndef TANDREL_SRC_INTERFACE_DIMS_H
#define TANDREL_SRC_INTERFACE_DIMS_H

#include <tandrel/forward.h>

#include <vector>

namespace tandrel {
namespace detail {

// The extents of the dim attribute of x, rows first; empty when x has none. Storage other than
// integer is read as R coerces it. A dim that R itself would never set (one that unserialize or
// readRDS can still hand over) is refused with std::range_error "<who>: invalid dim attribute:
// ..." when it has no extents, an NA or negative extent, or extents whose product is not the
// length of x.
std::vector<int> checkedDims(SEXP x, const char* who);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_INTERFACE_DIMS_H
