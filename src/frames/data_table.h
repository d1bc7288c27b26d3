// What a data.table needs of a data frame that goes back to R: data.table adds columns by
// reference into spare slots of the column list, and checks a reference to the table itself to
// tell whether R has copied it since. A frame converted without them works, but its first
// `:=` warns and copies.
#ifndef TANDREL_SRC_FRAMES_DATA_TABLE_H
#define TANDREL_SRC_FRAMES_DATA_TABLE_H

#include <tandrel/forward.h>

#include <string>
#include <vector>

#include "../interface/r_region.h"

namespace tandrel {
namespace detail {

// True when classes (a character vector, or NULL) name "data.table".
bool isDataTableClass(SEXP classes);

// A new list of length n with room for data.table's spare columns, protected by protect. Call
// it inside a region.
SEXP overAllocatedList(R_xlen_t n, RegionProtect& protect);

// A new character vector of the column names with the same room, protected by protect. Call it
// inside a region.
SEXP overAllocatedNames(const std::vector<std::string>& names, RegionProtect& protect);

// The ".internal.selfref" attribute of table, whose names are names, made like the one the
// table came with (original). Call it inside a region.
SEXP selfReference(SEXP table, SEXP names, SEXP original, RegionProtect& protect);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_FRAMES_DATA_TABLE_H
