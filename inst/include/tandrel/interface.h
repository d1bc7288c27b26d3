// The error convention at the R boundary, and the helpers shared by every conversion to and from R.
#ifndef TANDREL_INTERFACE_H
#define TANDREL_INTERFACE_H

#include <tandrel/forward.h>

#include <exception>
#include <string>

namespace tandrel {

namespace detail {

// Builds the R condition for a C++ exception that does not derive from std::exception.
SEXP unrecognizedExceptionCondition();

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

}  // namespace tandrel

#endif  // TANDREL_INTERFACE_H
