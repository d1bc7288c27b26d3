// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// An objective written in R: fn(x) and gr(x), with a count of evaluations.
class RObjective : public tandrel::DifferentiableFunction {
  public:
    RObjective(Rcpp::Function fn, Rcpp::Function gr) : fn_(fn), gr_(gr) {}
    void valueAndGradient(int n, double* x, double* f, double* g) override {
        ++evaluations;
        const Rcpp::NumericVector at(x, x + n);
        *f = Rcpp::as<double>(fn_(at));
        const Rcpp::NumericVector grad = gr_(at);
        if (grad.size() != n) throw std::range_error("gradient of the wrong length");
        std::copy(grad.begin(), grad.end(), g);
    }
    int evaluations = 0;

  private:
    Rcpp::Function fn_, gr_;
};

// A C++ objective, sum((x - 1)^2), that throws on its failingCall-th evaluation (0: never).
class FailingObjective : public tandrel::DifferentiableFunction {
  public:
    explicit FailingObjective(int failingCall = 3) : failingCall_(failingCall) {}
    void valueAndGradient(int n, double* x, double* f, double* g) override {
        if (++calls == failingCall_) throw std::logic_error("objective gave up");
        *f = 0.0;
        for (int i = 0; i < n; ++i) {
            *f += (x[i] - 1.0) * (x[i] - 1.0);
            g[i] = 2.0 * (x[i] - 1.0);
        }
    }
    int calls = 0;

  private:
    int failingCall_;
};

void configure(tandrel::ConstrainedMinimizer& minimizer, Rcpp::List control) {
    if (control.containsElementNamed("par")) {
        const Rcpp::NumericVector start = control["par"];
        std::copy(start.begin(), start.end(), minimizer.params);
    }
    if (control.containsElementNamed("factr")) minimizer.convergenceFactor = control["factr"];
    if (control.containsElementNamed("pgtol")) minimizer.gradientTolerance = control["pgtol"];
    if (control.containsElementNamed("lmm")) minimizer.memorySize = control["lmm"];
    if (control.containsElementNamed("trace")) minimizer.traceLevel = control["trace"];
    if (control.containsElementNamed("maxit")) minimizer.maxIterations = control["maxit"];
    if (control.containsElementNamed("REPORT")) minimizer.reportInterval = control["REPORT"];
}

}  // namespace

// Minimizes fn on [lower, upper]; control takes optim's names (par, factr, pgtol, lmm, trace,
// maxit, REPORT).
// [[Rcpp::export]]
Rcpp::List minimizeBoxed(Rcpp::Function fn, Rcpp::Function gr, Rcpp::NumericVector lower,
                         Rcpp::NumericVector upper, Rcpp::List control) {
    tandrel::ConstrainedMinimizer minimizer(lower.size(), lower.begin(), upper.begin());
    configure(minimizer, control);
    RObjective objective(fn, gr);
    const double value = minimizer.minimize(objective);
    return Rcpp::List::create(
        Rcpp::_["value"] = value,
        Rcpp::_["par"] = Rcpp::NumericVector(minimizer.params, minimizer.params + lower.size()),
        Rcpp::_["evaluations"] = objective.evaluations, Rcpp::_["task"] = minimizer.finalTask,
        Rcpp::_["converged"] = minimizer.converged);
}

// The start point the minimizer holds after construction.
// [[Rcpp::export]]
Rcpp::NumericVector startPoint(Rcpp::NumericVector lower, Rcpp::NumericVector upper) {
    tandrel::ConstrainedMinimizer minimizer(lower.size(), lower.begin(), upper.begin());
    return Rcpp::NumericVector(minimizer.params, minimizer.params + lower.size());
}

// Runs FailingObjective and reports what reached the caller and what params held then.
// [[Rcpp::export]]
Rcpp::List minimizeFailing() {
    double lower[] = {-4.0, -4.0}, upper[] = {2.0, 2.0};
    tandrel::ConstrainedMinimizer minimizer(2, lower, upper);
    minimizer.traceLevel = 0;
    FailingObjective objective;
    try {
        minimizer.minimize(objective);
    } catch (const std::logic_error& e) {
        return Rcpp::List::create(
            Rcpp::_["message"] = e.what(),
            Rcpp::_["params"] = Rcpp::NumericVector(minimizer.params, minimizer.params + 2));
    }
    return R_NilValue;
}

// Runs one minimizer to convergence, then again with an objective that throws on its
// failingCall-th evaluation, and reports how the object says each run ended.
// [[Rcpp::export]]
Rcpp::List reuseAfterFailure(int failingCall) {
    double lower[] = {-4.0, -4.0}, upper[] = {2.0, 2.0};
    tandrel::ConstrainedMinimizer minimizer(2, lower, upper);
    minimizer.traceLevel = 0;
    auto outcome = [&minimizer] {
        return Rcpp::List::create(Rcpp::_["task"] = minimizer.finalTask,
                                  Rcpp::_["converged"] = minimizer.converged);
    };
    FailingObjective good(0);
    minimizer.minimize(good);
    Rcpp::List first = outcome();
    std::fill(minimizer.params, minimizer.params + 2, -1.0);
    FailingObjective failing(failingCall);
    try {
        minimizer.minimize(failing);
    } catch (const std::logic_error&) {
        return Rcpp::List::create(first, outcome());
    }
    Rcpp::stop("the failing run did not throw");
}

// Drives the engine's reverse-communication loop directly, as a client with its own driver
// would; nbd holds the bound codes (0 free, 1 lower, 2 both, 3 upper). The work areas start
// filled with waFill and iwaFill.
// [[Rcpp::export]]
Rcpp::List runEngine(Rcpp::Function fn, Rcpp::Function gr, Rcpp::NumericVector par,
                     Rcpp::NumericVector lower, Rcpp::NumericVector upper, Rcpp::IntegerVector nbd,
                     int m, double factr, double waFill = 0.0, int iwaFill = 0) {
    const int n = par.size();
    if (lower.size() != n || upper.size() != n || nbd.size() != n)
        Rcpp::stop("par, lower, upper and nbd differ in length");
    RObjective objective(fn, gr);
    std::vector<double> x(par.begin(), par.end()), g(n);
    std::vector<double> wa(tandrel::lbfgsbWorkSize(n, m), waFill);
    std::vector<int> iwa(tandrel::lbfgsbIntWorkSize(n), iwaFill);
    char task[tandrel::lbfgsbTaskSize] = "START";
    int lsave[4], isave[44];
    double dsave[29], f = 0.0;
    const double pgtol = 0.0;
    for (;;) {
        tandrel::setulb(n, m, x.data(), lower.begin(), upper.begin(), nbd.begin(), &f, g.data(),
                        factr, &pgtol, wa.data(), iwa.data(), task, -1, lsave, isave, dsave);
        if (std::strncmp(task, "FG", 2) == 0)
            objective.valueAndGradient(n, x.data(), &f, g.data());
        else if (std::strncmp(task, "NEW_X", 5) != 0)
            break;
    }
    return Rcpp::List::create(Rcpp::_["value"] = f, Rcpp::_["par"] = Rcpp::wrap(x),
                              Rcpp::_["evaluations"] = objective.evaluations,
                              Rcpp::_["task"] = std::string(task));
}
