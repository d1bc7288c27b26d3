#include <tandrel.h>

#include <string>

// Gamma of z scaled by x to the n-th power: one call into each of two tandrel functions.
// [[Rcpp::export]]
std::complex<double> gammaTimesPower(std::complex<double> z, double x, int n) {
    return tandrel::cgamma(z) * tandrel::pown(x, n);
}

// The business day after `date`. tandrel's types are written with their namespace in an
// exported signature: compileAttributes copies it into RcppExports.cpp, which sees
// `using namespace Rcpp` only.
// [[Rcpp::export]]
tandrel::FinDate nextBusinessDay(tandrel::FinDate date) { return date.nextBusDay(); }

// Days from `from` to `to` under the day-count convention of that display name.
// [[Rcpp::export]]
int dayCount(tandrel::FinDate from, tandrel::FinDate to, std::string convention) {
    using tandrel::FinEnum::DayCountConvention_for;
    return tandrel::FinDate::diffDays(from, to, DayCountConvention_for(convention));
}

// Sets whether the PSA day counts treat the end of February as the 30th, and returns the
// setting it replaced. The switch is the library's own: tandrel and every client see it.
// [[Rcpp::export]]
bool setAdjustFebruary(bool value) {
    const bool previous = tandrel::FinDate::adjustFebruary;
    tandrel::FinDate::adjustFebruary = value;
    return previous;
}
