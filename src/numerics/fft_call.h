// The one place where tandrel calls R's own fft; shared by the .Call entry points and the
// native transforms so that both hand R exactly the same call.
#ifndef TANDREL_NUMERICS_FFT_CALL_H
#define TANDREL_NUMERICS_FFT_CALL_H

#include <tandrel/forward.h>

namespace tandrel {
namespace detail {

// Evaluates stats::fft(data, inverse) in the global environment and returns R's answer
// unprotected (the caller protects it). `data` must be protected by the caller. An R error
// arrives as Rcpp::eval_error; a detached stats package as Rcpp::no_such_env; a dim that does
// not describe data as the std::range_error of the caller `who`.
SEXP callStatsFft(SEXP data, bool inverse, const char* who);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_NUMERICS_FFT_CALL_H
