// The error convention at the R boundary, and the helpers shared by every conversion to and from R.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_INTERFACE_H)
#define TANDREL_INTERFACE_H

#include <tandrel/forward.h>

#include <exception>
#include <sstream>
#include <string>
#include <vector>

namespace tandrel {

namespace detail {

// Builds the R condition for a C++ exception that does not derive from std::exception.
inline SEXP unrecognizedExceptionCondition() {
    Rcpp::Shield<SEXP> classes(Rf_allocVector(STRSXP, 3));
    SET_STRING_ELT(classes, 0, Rf_mkChar("C++Error"));
    SET_STRING_ELT(classes, 1, Rf_mkChar("error"));
    SET_STRING_ELT(classes, 2, Rf_mkChar("condition"));
    return make_condition("unrecognized exception", R_NilValue, R_NilValue, classes);
}

// Constant tables are defined in the headers, as static members of class templates, so that
// clients use them without linking to the library.
template <typename Unused = void>
struct InterfaceTables {
    static const std::string datetimeClass[2];
};

template <typename Unused>
const std::string InterfaceTables<Unused>::datetimeClass[2] = {"POSIXt", "POSIXct"};

}  // namespace detail

// Runs body() and turns every exception it throws into an R error the way Rcpp does: the
// condition carries the exception's message and its demangled class name. An R unwind caught
// on the way (a long jump trapped by Rcpp's evaluator) is resumed only after every C++ frame
// of body has been left. Use it as the whole body of an extern "C" entry point.
template <typename Body>
SEXP guardRCall(Body&& body) {
    enum class Outcome { Interrupted, Condition, Unwind };
    Outcome outcome;
    SEXP token = R_NilValue;
    try {
        return body();
    } catch (Rcpp::internal::InterruptedException&) {
        outcome = Outcome::Interrupted;
    } catch (Rcpp::LongjumpException& jump) {
        outcome = Outcome::Unwind;
        token = jump.token;
    } catch (Rcpp::exception& ex) {
        outcome = Outcome::Condition;
        token = Rf_protect(rcpp_exception_to_r_condition(ex));
    } catch (std::exception& ex) {
        outcome = Outcome::Condition;
        token = Rf_protect(exception_to_r_condition(ex));
    } catch (...) {
        outcome = Outcome::Condition;
        token = Rf_protect(detail::unrecognizedExceptionCondition());
    }
    // Only trivially destructible locals remain: R may now jump out of this frame.
    switch (outcome) {
        case Outcome::Interrupted:
            Rf_onintr();
            break;
        case Outcome::Unwind:
            Rcpp::internal::resumeJump(token);
            break;
        case Outcome::Condition: {
            SEXP stopCall = Rf_protect(Rf_lang2(Rf_install("stop"), token));
            Rf_eval(stopCall, R_BaseEnv);
            Rf_unprotect(2);
            break;
        }
    }
    return R_NilValue;  // not reached: each branch above leaves through R
}

// ---- Shape and conversion helpers ---------------------------------------------------------

// The entries of the dim attribute of x, rows first; empty when x has no dim.
std::vector<int> getRDims(SEXP x);

// Sets the dim attribute of x. R itself refuses dims whose product is not the length of x; that
// refusal reaches the caller as an ordinary R error, after every C++ frame has been left.
void setRDims(SEXP x, const std::vector<int>& dims);

// The text that operator<< writes for value under a stream's default format (precision 6).
template <typename T>
std::string to_string(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace tandrel

namespace Rcpp {

// The class of every R datetime vector the library makes: "POSIXt", "POSIXct", in this order.
static constexpr const std::string (&datetimeClass)[2] =
    tandrel::detail::InterfaceTables<>::datetimeClass;

}  // namespace Rcpp

#endif  // TANDREL_INTERFACE_H
