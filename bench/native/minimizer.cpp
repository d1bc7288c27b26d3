// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <algorithm>
#include <vector>

namespace {

// The chained Rosenbrock function: the sum over i of 100 (x[i+1] - x[i]^2)^2 + (1 - x[i])^2.
class ChainedRosenbrock : public tandrel::DifferentiableFunction {
  public:
    int evaluations = 0;
    void valueAndGradient(int n, double* x, double* f, double* g) override {
        ++evaluations;
        *f = 0.0;
        std::fill(g, g + n, 0.0);
        for (int i = 0; i + 1 < n; ++i) {
            const double a = x[i + 1] - x[i] * x[i], b = 1.0 - x[i];
            *f += 100.0 * a * a + b * b;
            g[i] += -400.0 * x[i] * a - 2.0 * b;
            g[i + 1] += 200.0 * a;
        }
    }
};

}  // namespace

// [[Rcpp::export]]
Rcpp::List minimize_rosenbrock(Rcpp::NumericVector start, double lower, double upper, int maxit) {
    const int n = start.size();
    std::vector<double> lo(n, lower), hi(n, upper);
    tandrel::ConstrainedMinimizer minimizer(n, lo.data(), hi.data());
    std::copy(start.begin(), start.end(), minimizer.params);
    minimizer.traceLevel = 0;
    minimizer.maxIterations = maxit;
    ChainedRosenbrock f;
    const double value = minimizer.minimize(f);
    return Rcpp::List::create(
        Rcpp::_["value"] = value, Rcpp::_["evaluations"] = f.evaluations,
        Rcpp::_["par"] = Rcpp::NumericVector(minimizer.params, minimizer.params + n));
}
