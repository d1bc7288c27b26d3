// CNumericVector and CNumericMatrix: native copies of R numeric vectors and matrices.
#include <tandrel/containers.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "dims.h"
#include "r_region.h"

namespace tandrel {

CNumericVector::CNumericVector(Rcpp::NumericVector v) {
    // Element access goes by int, so a vector must be indexable by one.
    if (v.size() <= 0 || v.size() > INT_MAX) throw std::range_error("CNumericVector: invalid size");
    values_.assign(v.begin(), v.end());
}

CNumericVector::operator SEXP() const {
    return detail::inRRegion([this](detail::RegionProtect&) {
        SEXP out = Rf_allocVector(REALSXP, static_cast<R_xlen_t>(values_.size()));
        std::copy(values_.begin(), values_.end(), REAL(out));
        return out;
    });
}

CNumericMatrix::CNumericMatrix(Rcpp::NumericMatrix m) {
    // The extents must describe the values before a single one is read.
    detail::checkedDims(m, "CNumericMatrix");
    const int rows = m.nrow();
    const int cols = m.ncol();
    if (rows <= 0 || cols <= 0) throw std::range_error("CNumericMatrix: invalid size");
    rows_.assign(rows, std::vector<double>(cols));
    const double* column = m.begin();
    for (int j = 0; j < cols; ++j, column += rows) {
        for (int i = 0; i < rows; ++i) rows_[i][j] = column[i];
    }
}

CNumericMatrix::operator SEXP() const {
    const int rows = nrow();
    const int cols = ncol();
    for (const std::vector<double>& values : rows_) {
        if (values.size() > static_cast<std::size_t>(cols))
            throw Rcpp::index_out_of_bounds("index out of bounds");
    }
    return detail::inRRegion([&](detail::RegionProtect& protect) {
        const R_xlen_t size = static_cast<R_xlen_t>(rows) * cols;
        SEXP m = protect(Rf_allocMatrix(REALSXP, rows, cols));
        double* data = REAL(m);
        std::fill(data, data + size, 0.0);  // short rows keep zeros at their end
        for (int i = 0; i < rows; ++i) {
            const std::vector<double>& values = rows_[i];
            for (std::size_t j = 0; j < values.size(); ++j)
                data[i + static_cast<R_xlen_t>(rows) * j] = values[j];
        }
        return m;
    });
}

}  // namespace tandrel
