// Reading and writing the dim attribute of an R object.
#include <tandrel/interface.h>

#include <stdexcept>

namespace tandrel {

std::vector<int> getRDims(SEXP x) {
    SEXP dim = Rf_getAttrib(x, R_DimSymbol);
    if (Rf_isNull(dim)) return {};
    if (TYPEOF(dim) == INTSXP) {
        const int* entries = INTEGER(dim);
        return std::vector<int>(entries, entries + Rf_xlength(dim));
    }
    // R stores dim as integers; anything else is coerced the way R coerces it.
    return Rcpp::as<std::vector<int> >(dim);
}

namespace {

struct DimAssignment {
    SEXP target;
    SEXP dim;
};

SEXP assignDim(void* data) {
    DimAssignment* assignment = static_cast<DimAssignment*>(data);
    Rf_setAttrib(assignment->target, R_DimSymbol, assignment->dim);
    return R_NilValue;
}

}  // namespace

void setRDims(SEXP x, const std::vector<int>& dims) {
    if (dims.empty()) throw std::range_error("Invalid dims in setRDims");
    Rcpp::IntegerVector dim(dims.begin(), dims.end());
    DimAssignment assignment{x, dim};
    // R rejects a dim that does not fit x with an R error; unwinding it through this C++ frame
    // directly would skip destructors, so it travels as an exception and resumes at the boundary.
    Rcpp::unwindProtect(&assignDim, &assignment);
}

}  // namespace tandrel
