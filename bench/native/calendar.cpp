// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

using tandrel::CDateVector;
using tandrel::FinDate;
using tandrel::FinEnum::DayCountConvention;

namespace {

// Date pairs are read as a client reads them: through the library's Date container.
template <typename Vector, typename Measure>
Vector overPairs(Rcpp::NumericVector start, Rcpp::NumericVector end, Measure measure) {
    const CDateVector from(start), to(end);
    // There is no recycling as in R arithmetic: with lengths 3 and 1 the loop would index to[1]
    // and to[2], past its end.
    if (from.size() != to.size()) Rcpp::stop("date vectors differ in length");
    Vector out(Rcpp::no_init(from.size()));
    for (int i = 0; i < from.size(); ++i) out[i] = measure(from[i], to[i]);
    return out;
}

// Turns the code passed from R into the enum, accepting 0 up to numDayCountConvention - 1. An NA
// arrives as the most negative int, so the lower bound rejects it too.
DayCountConvention convention(int dc) {
    if (dc < 0 || dc >= tandrel::FinEnum::numDayCountConvention) Rcpp::stop("unknown convention");
    return static_cast<DayCountConvention>(dc);
}

}  // namespace

// [[Rcpp::export]]
Rcpp::NumericVector year_fractions(Rcpp::NumericVector start, Rcpp::NumericVector end, int dc) {
    // Checked before the dates are converted, so a bad code raises an error even for empty
    // vectors.
    const DayCountConvention conv = convention(dc);
    return overPairs<Rcpp::NumericVector>(start, end, [conv](const FinDate& a, const FinDate& b) {
        return FinDate::yearFrac(a, b, conv, 0);
    });
}

// [[Rcpp::export]]
Rcpp::IntegerVector day_counts(Rcpp::NumericVector start, Rcpp::NumericVector end, int dc) {
    const DayCountConvention conv = convention(dc);
    return overPairs<Rcpp::IntegerVector>(start, end, [conv](const FinDate& a, const FinDate& b) {
        return FinDate::diffDays(a, b, conv);
    });
}

// The following business day, the date itself when it is one.
// [[Rcpp::export]]
SEXP roll_following(Rcpp::NumericVector dates) {
    CDateVector rolled(dates);
    for (int i = 0; i < rolled.size(); ++i) {
        // nextBusDay moves past the date it is given, so without the test a business day would be
        // shifted too.
        if (!rolled[i].isBusDay()) rolled[i] = rolled[i].nextBusDay();
    }
    return rolled;
}
