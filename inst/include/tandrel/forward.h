// Forward declarations, the Rcpp::wrap specialisations of every tandrel class, and the native
// API table through which client code reaches the library.
//
// Rcpp only finds a wrap specialisation that is declared before <Rcpp.h> is read, so this
// header sits between <RcppCommon.h> and <Rcpp.h>. Every family header starts by including it;
// each wrap is defined, inline, in the header of its class.
#ifndef TANDREL_FORWARD_H
#define TANDREL_FORWARD_H

// Clients compile these headers with their own settings, and R before 4.3 may default to C++11.
#if __cplusplus < 201402L
#error "tandrel's headers need C++14 or later: add CXX_STD = CXX14 to the package's src/Makevars (or set USE_CXX14=yes for R CMD SHLIB)"
#endif

#include <RcppCommon.h>

// The classic value types live in the global namespace, under their historical names.
class RcppDate;
class RcppDatetime;
template <typename T>
class RcppVector;

namespace tandrel {
class FinDate;
class BusinessCalendar;
class BondDayCount;
struct BondTerms;
struct BondCashFlow;
struct BondQuote;
class Bond;
enum class BusDayConvention : int;
enum class PeriodUnit : int;
struct MonthDayYear;
enum SerialType : int;
namespace FinEnum {
enum BondFeature : int;
enum DayCountConvention : int;
enum MonthEndAdjustment : int;
enum AccrualConvention : int;
enum CashFlowType : int;
enum CalcMode : int;
}  // namespace FinEnum
class CNumericVector;
class CNumericMatrix;
class CDateVector;
class CDatetimeVector;
class Factor;
class FrameColumn;
class DataFrame;
class ZooSeries;
class DifferentiableFunction;
class ConstrainedMinimizer;
class Function1D;
class RootFinder1D;
namespace detail {
// What an R object carried beyond the values of its native copy; defined by the library, which
// alone reads it, so that it may grow without changing any client-visible layout.
class KeptAttributes;
struct SeriesOrigin;
}  // namespace detail
}  // namespace tandrel

namespace Rcpp {
template <>
inline SEXP wrap(const RcppDate&);
template <>
inline SEXP wrap(const RcppDatetime&);
template <>
inline SEXP wrap(const RcppVector<double>&);
template <>
inline SEXP wrap(const RcppVector<int>&);
template <>
inline SEXP wrap(const tandrel::FinDate&);
template <>
inline SEXP wrap(const tandrel::CNumericVector&);
template <>
inline SEXP wrap(const tandrel::CNumericMatrix&);
template <>
inline SEXP wrap(const tandrel::CDateVector&);
template <>
inline SEXP wrap(const tandrel::CDatetimeVector&);
template <>
inline SEXP wrap(const tandrel::Factor&);
template <>
inline SEXP wrap(const tandrel::DataFrame&);
template <>
inline SEXP wrap(const tandrel::ZooSeries&);
}  // namespace Rcpp

#include <Rcpp.h>

// The wrap of a class whose conversion operator builds its R object; used in the class's header.
#define TANDREL_WRAP_BY_CONVERSION(Type)  \
    template <>                           \
    inline SEXP wrap(const Type& value) { \
        return value;                     \
    }

#include <tandrel/api/table.h>

#endif  // TANDREL_FORWARD_H
