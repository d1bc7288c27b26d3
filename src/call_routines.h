// The package's .Call routines, one a line. R_init_tandrel registers each with its argument
// count; append a routine here and define it in a source file that includes this header (which
// gives it the default visibility the rest of the library lacks).
#ifndef TANDREL_SRC_CALL_ROUTINES_H
#define TANDREL_SRC_CALL_ROUTINES_H

#include <R_ext/Visibility.h>
#include <Rinternals.h>

#define TANDREL_CALL_ROUTINES(ROUTINE) \
    ROUTINE(testHello, ())             \
    ROUTINE(cgamma_, (SEXP x))         \
    ROUTINE(fft1d, (SEXP x, SEXP inverse)) \
    ROUTINE(fft2d, (SEXP x, SEXP inverse))

extern "C" {
#define TANDREL_DECLARE_ROUTINE(name, params) attribute_visible SEXP name params;
TANDREL_CALL_ROUTINES(TANDREL_DECLARE_ROUTINE)
#undef TANDREL_DECLARE_ROUTINE
}

#endif  // TANDREL_SRC_CALL_ROUTINES_H
