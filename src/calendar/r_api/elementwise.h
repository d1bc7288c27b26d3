// The one loop behind every R calendar function: arguments recycled to the longest (none when
// one is empty), NA in any argument gives NA, each other element computed by one call of the
// native function, the result typed and named after the first argument, and uneven recycling
// noted on it for the R function to warn about.
#ifndef TANDREL_CALENDAR_R_API_ELEMENTWISE_H
#define TANDREL_CALENDAR_R_API_ELEMENTWISE_H

#include <tandrel/calendar.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "arguments.h"

namespace tandrel {
namespace rapi {

// Runs body, which calls R and throws no C++ exception, under Rcpp's unwind protection: an R
// error in it leaves the C++ frames as Rcpp::LongjumpException, which guardRCall resumes as
// R's own error once they are gone.
template <typename Body>
SEXP callR(Body&& body) {
    return Rcpp::unwindProtect(std::function<SEXP()>(std::forward<Body>(body)));
}

// Notes on the protected result x, as attribute `name`, something the R function turns into a
// warning: the library raises none itself. A count is a double, since it may pass INT_MAX.
void noteOnResult(SEXP x, const char* name, R_xlen_t count);

// The result kinds: how a native value is stored and what stands for NA.
struct DateResult {
    static constexpr SEXPTYPE type = REALSXP;
    static double* data(SEXP x) { return REAL(x); }
    static double store(const FinDate& date) {
        return static_cast<double>(date.getJDN()) - FinDate::R_Offset;
    }
    static double missing() { return NA_REAL; }
    static constexpr bool isDate = true;
};

struct NumberResult {
    static constexpr SEXPTYPE type = REALSXP;
    static double* data(SEXP x) { return REAL(x); }
    static double store(double value) { return value; }
    static double missing() { return NA_REAL; }
    static constexpr bool isDate = false;
};

struct CountResult {
    static constexpr SEXPTYPE type = INTSXP;
    static int* data(SEXP x) { return INTEGER(x); }
    static int store(int value) { return value; }
    static int missing() { return NA_INTEGER; }
    static constexpr bool isDate = false;
};

struct TruthResult {
    static constexpr SEXPTYPE type = LGLSXP;
    static int* data(SEXP x) { return ::LOGICAL(x); }
    static int store(bool value) { return value ? TRUE : FALSE; }
    static int missing() { return NA_LOGICAL; }
    static constexpr bool isDate = false;
};

// The spreadsheet's kinds: an element whose value does not exist (a std::range_error from the
// native function or an argument) is NA, and the first of them is noted on the result.
struct SheetNumberResult : NumberResult {
    static constexpr bool failureIsMissing = true;
};

struct SheetDateResult : DateResult {
    static constexpr bool failureIsMissing = true;
};

namespace detail {

template <typename Result, typename = void>
struct FailureIsMissing : std::false_type {};
template <typename Result>
struct FailureIsMissing<Result, std::void_t<decltype(Result::failureIsMissing)>>
    : std::bool_constant<Result::failureIsMissing> {};

// The elements that had no value: how many, and the first with its reason.
struct Failures {
    R_xlen_t count = 0;
    R_xlen_t first = 0;
    std::string problem;
};

// Walks one argument along the result, starting over at its end, and holds what it read. An
// argument of one element (a convention, a serial type) is read once.
template <typename Argument>
class Cursor {
  public:
    explicit Cursor(const Argument& argument)
        : argument_(argument), size_(argument.size()), single_(size_ == 1) {
        if (single_) present_ = argument_.read(0, stored_);
    }
    // False when the current element is NA.
    bool read() { return single_ ? present_ : argument_.read(j_, stored_); }
    auto value() const { return Argument::value(stored_); }
    void advance() {
        if (++j_ == size_) j_ = 0;
    }

  private:
    const Argument& argument_;
    R_xlen_t size_;
    bool single_;
    bool present_ = false;
    R_xlen_t j_ = 0;
    typename Argument::Stored stored_{};
};

// How many elements a loop computes between two looks for an interrupt from the user, which
// throws and so leaves the loop (and frees its result) before R handles it.
constexpr R_xlen_t interruptInterval = 8192;

[[noreturn]] void failResult(const char* function, R_xlen_t i, const char* problem);

// The result's names (those of the first argument, when it is as long) and, for dates, class.
void finishResult(SEXP result, SEXP first, bool isDate);

// Whether some argument's length does not divide the result's, which base R warns about.
bool recycledUnevenly(R_xlen_t n, std::initializer_list<R_xlen_t> sizes);

// Notes the failures on the result, as attribute "noValue": the text of the warning.
void noteFailures(SEXP result, const Failures& failures);

// Reads every argument, with no short cut, so that an unusable element is refused even beside
// an NA; false when any is NA.
template <typename... Argument>
bool readAll(Cursor<Argument>&... cursor) {
    return (static_cast<int>(cursor.read()) & ...) != 0;
}

template <typename Result, typename Function, typename... Argument>
void fill(SEXP result, const char* function, Function& f, Failures& failures,
          Cursor<Argument>... cursor) {
    auto* out = Result::data(result);
    const R_xlen_t n = Rf_xlength(result);
    auto element = [&] {
        return readAll(cursor...) ? Result::store(f(cursor.value()...)) : Result::missing();
    };
    R_xlen_t i = 0;
    try {
        while (i < n) {
            for (const R_xlen_t end = std::min(n, i + interruptInterval); i < end; ++i) {
                if constexpr (FailureIsMissing<Result>::value) {
                    try {
                        out[i] = element();
                    } catch (const std::range_error& e) {
                        out[i] = Result::missing();
                        if (failures.count++ == 0) {
                            failures.first = i;
                            failures.problem = e.what();
                        }
                    }
                } else {
                    out[i] = element();
                }
                (cursor.advance(), ...);
            }
            if (i < n) Rcpp::checkUserInterrupt();
        }
    } catch (const ArgumentError&) {
        throw;
    } catch (const std::range_error& e) {
        failResult(function, i, e.what());
    }
}

}  // namespace detail

// f(value of each argument) for every element of the recycled arguments.
template <typename Result, typename Function, typename First, typename... Rest>
SEXP mapElements(const char* function, Function f, const First& first, const Rest&... rest) {
    const std::initializer_list<R_xlen_t> sizes = {first.size(), rest.size()...};
    const R_xlen_t n = std::min(sizes) == 0 ? 0 : std::max(sizes);
    Rcpp::Shield<SEXP> result(callR([n] { return Rf_allocVector(Result::type, n); }));
    detail::Failures failures;
    detail::fill<Result>(result, function, f, failures, detail::Cursor<First>(first),
                         detail::Cursor<Rest>(rest)...);
    detail::finishResult(result, first.object(), Result::isDate);
    if (failures.count > 0) detail::noteFailures(result, failures);
    if (detail::recycledUnevenly(n, sizes)) noteOnResult(result, "recycledUnevenly", 1);
    return result;
}

}  // namespace rapi
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_R_API_ELEMENTWISE_H
