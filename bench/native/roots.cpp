// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <cmath>

namespace {

// exp(x) = level, whose root is log(level).
class ExpLevel : public tandrel::Function1D {
  public:
    // The solver passes only x to value, so the target travels in this member.
    double level = 1.0;
    double value(double x) override { return std::exp(x) - level; }
};

}  // namespace

// [[Rcpp::export]]
Rcpp::NumericVector exp_level_roots(Rcpp::NumericVector levels, double lower, double upper,
                                    double tol) {
    tandrel::RootFinder1D finder;
    ExpLevel f;
    Rcpp::NumericVector roots(Rcpp::no_init(levels.size()));
    for (R_xlen_t i = 0; i < levels.size(); ++i) {
        // Set before each search, since one f serves all levels; a level of 1 puts the root at 0.
        f.level = levels[i];
        roots[i] = finder.zeroin(f, lower, upper, tol, 1000);
    }
    return roots;
}
