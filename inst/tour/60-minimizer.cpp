// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <cmath>

// Sum of squared residuals of y ~ a exp(-b t) + c, with its gradient in (a, b, c).
class DecayFit : public tandrel::DifferentiableFunction {
  public:
    DecayFit(Rcpp::NumericVector t, Rcpp::NumericVector y) : t_(t), y_(y) {}
    void valueAndGradient(int, double* p, double* f, double* g) override {
        *f = g[0] = g[1] = g[2] = 0.0;
        for (R_xlen_t i = 0; i < t_.size(); ++i) {
            const double decay = std::exp(-p[1] * t_[i]);
            const double r = p[0] * decay + p[2] - y_[i];
            *f += r * r;
            g[0] += 2.0 * r * decay;
            // The derivative of r in b is -a t exp(-b t), hence the subtraction: p = (2, 0, 1), t
            // = 3, y = 1 gives r = 2 and adds 4, -24 and 4 to g.
            g[1] -= 2.0 * r * p[0] * t_[i] * decay;
            g[2] += 2.0 * r;
        }
    }

  private:
    Rcpp::NumericVector t_, y_;
};

// [[Rcpp::export]]
Rcpp::List fitDecay(Rcpp::NumericVector t, Rcpp::NumericVector y, Rcpp::NumericVector lower,
                    Rcpp::NumericVector upper, int traceLevel) {
    // The bound arrays are borrowed, so lower and upper must outlive the minimizer and hold three
    // finite values each.
    tandrel::ConstrainedMinimizer minimizer(3, lower.begin(), upper.begin());
    minimizer.traceLevel = traceLevel;
    minimizer.reportInterval = 5;
    DecayFit objective(t, y);
    const double value = minimizer.minimize(objective);
    // The solution is copied out while the minimizer, which owns params, still exists.
    return Rcpp::List::create(
        Rcpp::_["par"] = Rcpp::NumericVector(minimizer.params, minimizer.params + 3),
        Rcpp::_["value"] = value);
}
