// The classic date, datetime and vector value types, under the names native callers know them by.
// They are plain values: each owns its data and refers to no R object.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_CLASSIC_H)
#define TANDREL_CLASSIC_H

#include <tandrel/forward.h>
#include <tandrel/interface.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tandrel {
namespace detail {

// Defined in the header, as a static member of a class template, so that clients may take its
// address without linking to the library.
template <typename Unused = void>
struct RcppDateStatics {
    // Julian day number of 1970-01-01, day 0 of R's Date class.
    static const int R_Offset = 2440588;
};

template <typename Unused>
const int RcppDateStatics<Unused>::R_Offset;

}  // namespace detail
}  // namespace tandrel

// A proleptic Gregorian calendar date, identified by its Julian day number.
class RcppDate : public tandrel::detail::RcppDateStatics<> {
  public:
    // 1970-01-01.
    RcppDate() : jdn_(R_Offset) {}
    // The date rdays days after 1970-01-01 (an R Date value); fails when the day number would
    // not fit in an int.
    explicit RcppDate(int rdays);
    // A fractional, NA or huge day count must be truncated and checked by the caller: an
    // implicit conversion to int would be undefined for it.
    RcppDate(double rdays) = delete;
    // Fails unless month and day name a real day of that year.
    RcppDate(int month, int day, int year);

    int getJDN() const { return jdn_; }
    int getMonth() const;
    int getDay() const;
    int getYear() const;

  private:
    int jdn_;
};

inline bool operator==(const RcppDate& a, const RcppDate& b) { return a.getJDN() == b.getJDN(); }
inline bool operator!=(const RcppDate& a, const RcppDate& b) { return a.getJDN() != b.getJDN(); }
inline bool operator<(const RcppDate& a, const RcppDate& b) { return a.getJDN() < b.getJDN(); }
inline bool operator>(const RcppDate& a, const RcppDate& b) { return a.getJDN() > b.getJDN(); }
inline bool operator<=(const RcppDate& a, const RcppDate& b) { return a.getJDN() <= b.getJDN(); }
inline bool operator>=(const RcppDate& a, const RcppDate& b) { return a.getJDN() >= b.getJDN(); }

// Signed number of days from b to a; computed in double so that no pair of dates overflows.
inline double operator-(const RcppDate& a, const RcppDate& b) {
    return static_cast<double>(a.getJDN()) - static_cast<double>(b.getJDN());
}

// Year, month and day without zero padding: 2010-3-4.
std::ostream& operator<<(std::ostream& os, const RcppDate& date);

// An instant, held as an R POSIXct value: seconds (with fraction) since 1970-01-01 00:00 UTC.
class RcppDatetime {
  public:
    RcppDatetime() : seconds_(0.0) {}
    explicit RcppDatetime(double seconds) : seconds_(seconds) {}

    double getFractionalTimestamp() const { return seconds_; }

  private:
    double seconds_;
};

inline bool operator==(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() == b.getFractionalTimestamp();
}
inline bool operator!=(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() != b.getFractionalTimestamp();
}
inline bool operator<(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() < b.getFractionalTimestamp();
}
inline bool operator>(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() > b.getFractionalTimestamp();
}
inline bool operator<=(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() <= b.getFractionalTimestamp();
}
inline bool operator>=(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() >= b.getFractionalTimestamp();
}

// Seconds from b to a.
inline double operator-(const RcppDatetime& a, const RcppDatetime& b) {
    return a.getFractionalTimestamp() - b.getFractionalTimestamp();
}

// Local time, in the time zone R works in (TZ as R reads it), as "%Y-%m-%d %H:%M:%S" followed by
// ".%06d" microseconds; "NA" for a value that names no representable instant (NA, NaN,
// infinities). The fields are R's own as.POSIXlt, so the digits are the same on every platform.
std::ostream& operator<<(std::ostream& os, const RcppDatetime& datetime);

// A vector of T (double or int) with range-checked element access.
template <typename T>
class RcppVector {
  public:
    RcppVector() {}
    // n zero-valued elements.
    explicit RcppVector(int n) : values_(checkedSize(n)) {}
    explicit RcppVector(const std::vector<T>& values) : values_(values) {}
    // A copy of an R vector, coerced to T by Rcpp (Rcpp::not_compatible when it cannot be).
    // Defined for double and int.
    explicit RcppVector(SEXP x);

    int size() const { return static_cast<int>(values_.size()); }

    T& operator()(int i) { return values_[checkedIndex(i)]; }
    const T& operator()(int i) const { return values_[checkedIndex(i)]; }

    const std::vector<T>& stlVector() const { return values_; }

  private:
    static std::size_t checkedSize(int n) {
        if (n < 0) throw std::range_error("RcppVector: invalid size: " + tandrel::to_string(n));
        return static_cast<std::size_t>(n);
    }

    std::size_t checkedIndex(int i) const {
        if (i < 0 || i >= size())
            throw std::range_error("RcppVector: subscript out of range: " + tandrel::to_string(i));
        return static_cast<std::size_t>(i);
    }

    std::vector<T> values_;
};

namespace tandrel {
namespace detail {

// The new R values that Rcpp::wrap gives for the classic types.
SEXP classicToR(const RcppDate& date);
SEXP classicToR(const RcppDatetime& datetime);
SEXP classicToR(const RcppVector<double>& vector);
SEXP classicToR(const RcppVector<int>& vector);

}  // namespace detail
}  // namespace tandrel

namespace Rcpp {

template <>
inline SEXP wrap(const RcppDate& date) {
    return tandrel::detail::classicToR(date);
}

template <>
inline SEXP wrap(const RcppDatetime& datetime) {
    return tandrel::detail::classicToR(datetime);
}

template <>
inline SEXP wrap(const RcppVector<double>& vector) {
    return tandrel::detail::classicToR(vector);
}

template <>
inline SEXP wrap(const RcppVector<int>& vector) {
    return tandrel::detail::classicToR(vector);
}

}  // namespace Rcpp

#endif  // TANDREL_CLASSIC_H
