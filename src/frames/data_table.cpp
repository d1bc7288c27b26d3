#include "data_table.h"

#include <cstring>

#include "../interface/r_strings.h"

namespace tandrel {
namespace detail {

namespace {

// data.table's own default, unless its option says otherwise.
R_xlen_t spareColumns() {
    SEXP option = Rf_GetOption1(Rf_install("datatable.alloccol"));
    if ((Rf_isInteger(option) || Rf_isReal(option)) && XLENGTH(option) == 1) {
        const double n = Rf_asReal(option);
        if (n >= 0 && n <= 1e6) return static_cast<R_xlen_t>(n);
    }
    return 1024;
}

// The visible length becomes n; R frees the vector by its allocated length, now the true one.
SEXP withRoom(SEXPTYPE type, R_xlen_t n, RegionProtect& protect) {
    const R_xlen_t allocated = n + spareColumns();
    SEXP x = protect(Rf_allocVector(type, allocated));
    SETLENGTH(x, n);
    SET_TRUELENGTH(x, allocated);
    SET_GROWABLE_BIT(x);
    return x;
}

}  // namespace

bool isDataTableClass(SEXP classes) {
    if (TYPEOF(classes) != STRSXP) return false;
    for (R_xlen_t k = 0; k < XLENGTH(classes); ++k) {
        if (std::strcmp(CHAR(STRING_ELT(classes, k)), "data.table") == 0) return true;
    }
    return false;
}

SEXP overAllocatedList(R_xlen_t n, RegionProtect& protect) { return withRoom(VECSXP, n, protect); }

SEXP overAllocatedNames(const std::vector<std::string>& names, RegionProtect& protect) {
    const R_xlen_t n = static_cast<R_xlen_t>(names.size());
    SEXP out = withRoom(STRSXP, n, protect);
    for (R_xlen_t i = 0; i < n; ++i) SET_STRING_ELT(out, i, utf8String(names[i]));
    return out;
}

// The address is the original's, since identical() compares it: R's NULL in a table data.table
// made, a null pointer in one read from a file. The names tell data.table that they were not
// replaced, the inner pointer that the table is the one it points to.
SEXP selfReference(SEXP table, SEXP names, SEXP original, RegionProtect& protect) {
    void* address = TYPEOF(original) == EXTPTRSXP ? R_ExternalPtrAddr(original) : R_NilValue;
    SEXP self = protect(R_MakeExternalPtr(table, R_NilValue, R_NilValue));
    return protect(R_MakeExternalPtr(address, names, self));
}

}  // namespace detail
}  // namespace tandrel
