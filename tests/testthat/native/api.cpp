// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using tandrel::detail::ApiFault;

namespace {

// Not one of the types the fault record names: it arrives as the nearest one it can be.
class UnlistedError : public std::exception {
  public:
    const char* what() const noexcept override { return "an unlisted error"; }
};

using Thrower = std::function<void(const std::string&)>;

// One sample of every kind of exception a table function can hand back, by the name a test
// asks for: each listed type built the way the fault record rebuilds it, and the rest by hand.
const std::map<std::string, Thrower>& samples() {
    static const std::map<std::string, Thrower> all = [] {
        std::map<std::string, Thrower> made;
#define TANDREL_TEST_SAMPLE(code, Type, rebuild) \
    made[#Type] = [](const std::string& text) { tandrel::detail::rebuild<Type>(text); };
        TANDREL_API_EXCEPTION_TYPES(TANDREL_TEST_SAMPLE)
#undef TANDREL_TEST_SAMPLE
        made["Rcpp::eval_error()"] = [](const std::string&) { throw Rcpp::eval_error(); };
        made["Rcpp::no_such_env(int)"] = [](const std::string&) { throw Rcpp::no_such_env(3); };
        made["Rcpp::not_compatible(format)"] = [](const std::string& text) {
            throw Rcpp::not_compatible("Expecting %s but got %d", text, 2);
        };
        made["Rcpp::exception"] = [](const std::string& text) {
            throw Rcpp::exception(text.c_str());
        };
        made["Rcpp::exception without call"] = [](const std::string& text) {
            throw Rcpp::exception(text.c_str(), false);
        };
        made["R error"] = [](const std::string& text) {
            Rcpp::Shield<SEXP> call(Rf_lang2(Rf_install("stop"), Rf_mkString(text.c_str())));
            Rcpp::Rcpp_fast_eval(call, R_GlobalEnv);
        };
        made["interrupt"] = [](const std::string&) {
            throw Rcpp::internal::InterruptedException();
        };
        made["unlisted"] = [](const std::string&) { throw UnlistedError(); };
        made["non-standard"] = [](const std::string&) { throw 42; };
        return made;
    }();
    return all;
}

}  // namespace

// [[Rcpp::export]]
std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    for (const auto& sample : samples()) names.push_back(sample.first);
    return names;
}

// Throws the sample, as it is or after the trip that carries it out of the library: recorded
// in a fault record, then rebuilt and thrown again.
// [[Rcpp::export]]
void throwSample(std::string name, std::string text, bool throughFault) {
    const Thrower& thrower = samples().at(name);
    if (!throughFault) thrower(text);
    ApiFault fault;
    try {
        thrower(text);
    } catch (...) {
        tandrel::detail::recordFault(&fault);
    }
    tandrel::detail::rethrowFault(fault);
}
