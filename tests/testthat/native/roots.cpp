// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <stdexcept>

// Lets the tests search the roots of R closures; the closure counts its own calls.
class RClosure : public tandrel::Function1D {
  public:
    explicit RClosure(Rcpp::Function f) : f_(f) {}
    double value(double x) override { return Rcpp::as<double>(f_(x)); }

  private:
    Rcpp::Function f_;
};

// [[Rcpp::export]]
double find_root(Rcpp::Function f, double lower, double upper, double tol, int maxit) {
    RClosure closure(f);
    return tandrel::RootFinder1D().zeroin(closure, lower, upper, tol, maxit);
}

// [[Rcpp::export]]
double find_root_with_defaults(Rcpp::Function f) {
    RClosure closure(f);
    return tandrel::RootFinder1D().zeroin(closure);
}

// [[Rcpp::export]]
Rcpp::List root_finder_constants() {
    return Rcpp::List::create(Rcpp::_["MAXITER"] = tandrel::RootFinder1D::MAXITER,
                              Rcpp::_["EPS"] = tandrel::RootFinder1D::EPS,
                              Rcpp::_["xlo"] = tandrel::RootFinder1D::xlo,
                              Rcpp::_["xhi"] = tandrel::RootFinder1D::xhi);
}

// x^3 - 2, which throws its own exception type at the given call.
class AbortingCubic : public tandrel::Function1D {
  public:
    struct Aborted {
        int atCall;
    };
    explicit AbortingCubic(int abortAt) : abortAt_(abortAt) {}
    double value(double x) override {
        if (++calls == abortAt_) throw Aborted{calls};
        return x * x * x - 2;
    }
    int calls = 0;

  private:
    int abortAt_;
};

// Whether the exception thrown at call `abortAt` arrives as that very exception, and a
// fresh search with the same finder afterwards.
// [[Rcpp::export]]
Rcpp::List abort_search_at(int abortAt) {
    tandrel::RootFinder1D finder;
    AbortingCubic f(abortAt);
    int caughtAt = 0;
    try {
        finder.zeroin(f, 0, 2);
    } catch (const AbortingCubic::Aborted& e) {
        caughtAt = e.atCall;
    }
    AbortingCubic g(0);
    return Rcpp::List::create(Rcpp::_["caught_at"] = caughtAt, Rcpp::_["calls"] = f.calls,
                              Rcpp::_["root_after"] = finder.zeroin(g, 0, 2));
}

// A standard exception from the function, left for the caller's entry point to forward.
// [[Rcpp::export]]
double throw_mid_search() {
    struct Failing : tandrel::Function1D {
        int calls = 0;
        double value(double x) override {
            if (++calls == 4) throw std::invalid_argument("the function gave up");
            return x * x - 2;
        }
    } f;
    return tandrel::RootFinder1D().zeroin(f, 0, 2);
}

// The search as a client built against version 3 of the native API reaches it: the value
// stored through a pointer, a failure reported by a nonzero result.
// [[Rcpp::export]]
Rcpp::List search_as_version_3_client(int abortAt) {
    struct Callback {
        AbortingCubic& function;
        std::exception_ptr error;
        static int call(void* context, double x, double* value) {
            Callback& self = *static_cast<Callback*>(context);
            try {
                *value = self.function.value(x);
                return 0;
            } catch (...) {
                self.error = std::current_exception();
                return 1;
            }
        }
    };
    tandrel::RootFinder1D finder;
    AbortingCubic f(abortAt);
    Callback callback{f, nullptr};
    double root = NA_REAL;
    int caughtAt = 0;
    try {
        root = tandrel::detail::bind(tandrel::detail::api().rootFinderZeroin, &callback.error)(
            &finder, &Callback::call, static_cast<void*>(&callback), 0.0, 2.0, 1e-10, 1000);
    } catch (const AbortingCubic::Aborted& e) {
        caughtAt = e.atCall;
    }
    return Rcpp::List::create(Rcpp::_["root"] = root, Rcpp::_["caught_at"] = caughtAt);
}
