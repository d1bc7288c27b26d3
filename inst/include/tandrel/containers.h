// Containers that carry R numeric vectors and matrices, Date and POSIXct vectors into native code
// as plain copies, and back to R as new objects. None keeps a reference to an R object, so an
// instance may outlive the call that built it.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_CONTAINERS_H)
#define TANDREL_CONTAINERS_H

#include <tandrel/calendar.h>
#include <tandrel/classic.h>
#include <tandrel/forward.h>
#include <tandrel/interface.h>

#include <cstddef>
#include <vector>

namespace tandrel {

namespace detail {

// Raises the std::range_error of an element access outside a container.
[[noreturn]] void throwIndexOutOfRange(const char* container, int index, std::size_t size);

// i as an index into a container of size elements; a std::range_error naming the container
// when it is outside 0 to size - 1.
inline std::size_t checkedIndex(int i, std::size_t size, const char* container) {
    if (i < 0 || static_cast<std::size_t>(i) >= size) throwIndexOutOfRange(container, i, size);
    return static_cast<std::size_t>(i);
}

}  // namespace detail

// A copy of an R numeric vector (at least one element).
class CNumericVector {
  public:
    // Fails with "CNumericVector: invalid size" when v is empty.
    explicit CNumericVector(Rcpp::NumericVector v);

    // A new R numeric vector of the values, without attributes.
    operator SEXP() const;

    int size() const { return static_cast<int>(values_.size()); }
    double& operator[](int i) { return values_[checkedIndex(i)]; }
    const double& operator[](int i) const { return values_[checkedIndex(i)]; }

  private:
    std::size_t checkedIndex(int i) const {
        return detail::checkedIndex(i, values_.size(), "CNumericVector");
    }

    std::vector<double> values_;
};

// A copy of an R numeric matrix, held row by row (at least one row and one column).
class CNumericMatrix {
  public:
    // Fails with "CNumericMatrix: invalid size" when m has no rows or no columns.
    explicit CNumericMatrix(Rcpp::NumericMatrix m);

    // A new R matrix with as many columns as the first row has values; a shorter row leaves
    // zeros at its end, a longer one raises Rcpp::index_out_of_bounds.
    operator SEXP() const;

    int nrow() const { return static_cast<int>(rows_.size()); }
    // A moved-from matrix has no rows to take the width from.
    int ncol() const { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }

    double& operator()(int i, int j) { return row(i)[checkedColumn(i, j)]; }
    const double& operator()(int i, int j) const { return row(i)[checkedColumn(i, j)]; }

    // Row i, whose values native code may also resize.
    std::vector<double>& row(int i) { return rows_[checkedRow(i)]; }
    const std::vector<double>& row(int i) const { return rows_[checkedRow(i)]; }

  private:
    std::size_t checkedRow(int i) const {
        return detail::checkedIndex(i, rows_.size(), "CNumericMatrix row");
    }
    // Goes through row(i): clients compiled as C++14 may evaluate the column check before the
    // row access it subscripts, so it must not read rows_[i] unchecked.
    std::size_t checkedColumn(int i, int j) const {
        return detail::checkedIndex(j, row(i).size(), "CNumericMatrix column");
    }

    std::vector<std::vector<double> > rows_;
};

// A copy of an R Date vector as FinDate values. Each element is its day count truncated toward
// zero; an NA or a count beyond the range of day numbers is refused rather than carried as a
// date that R never had.
class CDateVector {
  public:
    // Fails with "CDateVector: invalid size" when v is empty. The class of v is not consulted.
    explicit CDateVector(Rcpp::NumericVector v);

    // A new R vector of class "Date".
    operator SEXP() const;

    int size() const { return static_cast<int>(dates_.size()); }
    FinDate& operator[](int i) { return dates_[checkedIndex(i)]; }
    const FinDate& operator[](int i) const { return dates_[checkedIndex(i)]; }

  private:
    std::size_t checkedIndex(int i) const {
        return detail::checkedIndex(i, dates_.size(), "CDateVector");
    }

    std::vector<FinDate> dates_;
};

// A copy of an R POSIXct vector as RcppDatetime values; NA instants stay NA.
class CDatetimeVector {
  public:
    // Fails with "CDatetimeVector: invalid size" when v is empty.
    explicit CDatetimeVector(Rcpp::NumericVector v);

    // A new R vector of class "POSIXt", "POSIXct", without a time zone attribute.
    operator SEXP() const;

    int size() const { return static_cast<int>(instants_.size()); }
    RcppDatetime& operator[](int i) { return instants_[checkedIndex(i)]; }
    const RcppDatetime& operator[](int i) const { return instants_[checkedIndex(i)]; }

  private:
    std::size_t checkedIndex(int i) const {
        return detail::checkedIndex(i, instants_.size(), "CDatetimeVector");
    }

    std::vector<RcppDatetime> instants_;
};

}  // namespace tandrel

namespace Rcpp {
TANDREL_WRAP_BY_CONVERSION(tandrel::CNumericVector)
TANDREL_WRAP_BY_CONVERSION(tandrel::CNumericMatrix)
TANDREL_WRAP_BY_CONVERSION(tandrel::CDateVector)
TANDREL_WRAP_BY_CONVERSION(tandrel::CDatetimeVector)
}  // namespace Rcpp

#endif  // TANDREL_CONTAINERS_H
