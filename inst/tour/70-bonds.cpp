// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

using tandrel::Bond;
using tandrel::BondTerms;
using tandrel::FinDate;
namespace FinEnum = tandrel::FinEnum;

// A 10-year bond with a long first coupon, quoted by yield and by price the way a client's C++
// does, with its duration and convexity.
// [[Rcpp::export]]
Rcpp::DataFrame long_first_quotes(SEXP settlement, Rcpp::NumericVector yields) {
    BondTerms terms(FinDate(6, 15, 2034), 0.0425, 2);
    terms.hasIssue = true;
    terms.issue = FinDate(2, 1, 2024);
    terms.hasFirstCoupon = true;
    terms.firstCoupon = FinDate(12, 15, 2024);
    const Bond bond(terms);
    const FinDate s(settlement);
    Rcpp::NumericVector clean, accrued, back, duration, convexity;
    for (double y : yields) {
        const tandrel::BondQuote q = bond.quote(s, FinEnum::CM_FIXED_YIELD, y);
        clean.push_back(q.cleanPrice);
        accrued.push_back(q.accrued);
        back.push_back(bond.quote(s, FinEnum::CM_FIXED_PRICE, q.cleanPrice).yield);
        duration.push_back(bond.modifiedDuration(s, y));
        convexity.push_back(bond.convexity(s, y));
    }
    return Rcpp::DataFrame::create(
        Rcpp::Named("yield") = yields, Rcpp::Named("clean") = clean,
        Rcpp::Named("accrued") = accrued, Rcpp::Named("yieldBack") = back,
        Rcpp::Named("duration") = duration, Rcpp::Named("convexity") = convexity);
}
