// [[Rcpp::depends(tandrel)]]
#include <R_ext/Applic.h>
#include <tandrel.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The chained Rosenbrock function, the sum over i of 100 (x[i+1] - x[i]^2)^2 + (1 - x[i])^2:
// its value, with the gradient written to g.
double chainedRosenbrock(int n, const double* x, double* g) {
    double f = 0.0;
    std::fill(g, g + n, 0.0);
    for (int i = 0; i + 1 < n; ++i) {
        const double a = x[i + 1] - x[i] * x[i], b = 1.0 - x[i];
        f += 100.0 * a * a + b * b;
        g[i] += -400.0 * x[i] * a - 2.0 * b;
        g[i + 1] += 200.0 * a;
    }
    return f;
}

class ChainedRosenbrock : public tandrel::DifferentiableFunction {
  public:
    int evaluations = 0;
    void valueAndGradient(int n, double* x, double* f, double* g) override {
        ++evaluations;
        *f = chainedRosenbrock(n, x, g);
    }
};

// R's engine asks for the value and then the gradient at the same point: the value call
// computes both and the gradient call hands over the copy, so that each side pays for one
// evaluation.
struct CachedRosenbrock {
    std::vector<double> gradient;
    int evaluations = 0;

    static double value(int n, double* x, void* self) {
        auto& f = *static_cast<CachedRosenbrock*>(self);
        ++f.evaluations;
        return chainedRosenbrock(n, x, f.gradient.data());
    }
    static void gradientAt(int n, double*, double* g, void* self) {
        const auto& f = *static_cast<CachedRosenbrock*>(self);
        std::copy(f.gradient.begin(), f.gradient.begin() + n, g);
    }
};

bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The loop of R's lbfgsb() around tandrel's engine: evaluate on "FG", count iterations on
// "NEW_X", stop on anything else.
double runTandrelEngine(int m, std::vector<double>& x, std::vector<double>& lower,
                        std::vector<double>& upper, const std::vector<int>& nbd, int maxit,
                        int& evaluations) {
    const int n = static_cast<int>(x.size());
    std::vector<double> g(n), wa(tandrel::lbfgsbWorkSize(n, m));
    std::vector<int> iwa(tandrel::lbfgsbIntWorkSize(n));
    char task[tandrel::lbfgsbTaskSize] = "START";
    int lsave[4], isave[44], iterations = 0;
    double dsave[29], f = 0.0;
    const double pgtol = 0.0;
    for (;;) {
        tandrel::setulb(n, m, x.data(), lower.data(), upper.data(), nbd.data(), &f, g.data(),
                        1e7, &pgtol, wa.data(), iwa.data(), task, -1, lsave, isave, dsave);
        if (startsWith(task, "FG")) {
            ++evaluations;
            f = chainedRosenbrock(n, x.data(), g.data());
        } else if (!startsWith(task, "NEW_X") || ++iterations > maxit) {
            break;
        }
    }
    return f;
}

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

// The engine alone, tandrel's or R's lbfgsb(), on the chained Rosenbrock function in [lower,
// upper]^n with m correction pairs, factr 1e7 and pgtol 0.
// [[Rcpp::export]]
Rcpp::List engine_rosenbrock(Rcpp::NumericVector start, double lower, double upper, int m,
                             int maxit, bool tandrelEngine) {
    const int n = start.size();
    std::vector<double> x(start.begin(), start.end()), lo(n, lower), hi(n, upper);
    std::vector<int> nbd(n, 2);
    int evaluations = 0;
    double value;
    if (tandrelEngine) {
        value = runTandrelEngine(m, x, lo, hi, nbd, maxit, evaluations);
    } else {
        CachedRosenbrock f{std::vector<double>(n)};
        int fail = 0, fncount = 0, grcount = 0;
        char msg[60];
        lbfgsb(n, m, x.data(), lo.data(), hi.data(), nbd.data(), &value,
               CachedRosenbrock::value, CachedRosenbrock::gradientAt, &fail, &f, 1e7, 0.0,
               &fncount, &grcount, maxit, msg, 0, 10);
        evaluations = f.evaluations;
    }
    return Rcpp::List::create(Rcpp::_["value"] = value, Rcpp::_["evaluations"] = evaluations,
                              Rcpp::_["par"] = Rcpp::wrap(x));
}
