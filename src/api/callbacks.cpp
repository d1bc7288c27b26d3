// The minimizer driven by a caller's function in another DLL: the library calls a plain function
// that cannot throw, and leaves its own frames by CallbackFailure when that function reports
// one. (The root finder's counterpart lives with the root finder, which inlines the call.)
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

}  // namespace

double minimizeThroughCallback(ConstrainedMinimizer* self, ObjectiveCallback objective,
                               void* context) {
    CallbackObjective function(objective, context);
    return self->minimize(function);
}

}  // namespace detail
}  // namespace tandrel
