// The minimizer and the root finder driven by a caller's function in another DLL: the library
// calls a plain function that cannot throw, and leaves its own frames by CallbackFailure when
// that function reports one.
#include <tandrel.h>

#include "hooks.h"

namespace tandrel {
namespace detail {

namespace {

class CallbackObjective final : public DifferentiableFunction {
  public:
    CallbackObjective(ObjectiveCallback callback, void* context)
        : callback_(callback), context_(context) {}

    void valueAndGradient(int n, double* x, double* f, double* g) override {
        if (callback_(context_, n, x, f, g) != 0) throw CallbackFailure();
    }

  private:
    ObjectiveCallback callback_;
    void* context_;
};

class CallbackFunction1D final : public Function1D {
  public:
    CallbackFunction1D(Function1DCallback callback, void* context)
        : callback_(callback), context_(context) {}

    double value(double x) override {
        double y;
        if (callback_(context_, x, &y) != 0) throw CallbackFailure();
        return y;
    }

  private:
    Function1DCallback callback_;
    void* context_;
};

}  // namespace

double minimizeThroughCallback(ConstrainedMinimizer* self, ObjectiveCallback objective,
                               void* context) {
    CallbackObjective function(objective, context);
    return self->minimize(function);
}

double zeroinThroughCallback(RootFinder1D* self, Function1DCallback f, void* context,
                             double lower, double upper, double tol, int maxit) {
    CallbackFunction1D function(f, context);
    return self->zeroin(function, lower, upper, tol, maxit);
}

}  // namespace detail
}  // namespace tandrel
