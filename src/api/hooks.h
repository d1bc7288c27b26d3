// The library's side of the table entries that are not a plain call of a public function.
#ifndef TANDREL_SRC_API_HOOKS_H
#define TANDREL_SRC_API_HOOKS_H

#include <tandrel.h>

#include <vector>

namespace tandrel {
namespace detail {

// Run the minimizer and the root finder on a caller's function that reports failure instead
// of throwing; a failure unwinds the library's frames as a CallbackFailure.
double minimizeThroughCallback(ConstrainedMinimizer* self, ObjectiveCallback objective,
                               void* context);
double zeroinThroughCallback(RootFinder1D* self, Function1DCallback f, void* context, double lower,
                             double upper, double tol, int maxit);
// The same for a callback that returns NaN with *failed set when it fails.
double zeroinThroughValueCallback(RootFinder1D* self, Function1DValueCallback f, void* context,
                                  const bool* failed, double lower, double upper, double tol,
                                  int maxit);

// The members of ZooSeriesValidator for an index of IndexType indexType (a std::vector of that
// type) and data of doubles, or of rows of doubles when rowData.
void validatorCheckSizes(int indexType, bool rowData, const void* index, const void* data, int nrow,
                         int ncol);
std::vector<int> validatorRowOrder(int indexType, bool rowData, const void* index,
                                   const void* data);
bool validatorIsRegular(int indexType, bool rowData, const void* index, const void* data,
                        double frequency);
bool validatorCompare(int indexType, const void* index, int a, int b);

// The served table for a client whose class layouts are the library's; otherwise throws
// std::runtime_error saying which class differs and that the client must be reinstalled.
const ApiTable* answerTableRequest(const ApiRequest* request);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_API_HOOKS_H
