// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <string>

using tandrel::Bond;
using tandrel::BondTerms;
using tandrel::FinDate;
namespace FinEnum = tandrel::FinEnum;

namespace {

// The cast drops any part of a day, so 19723.75 becomes 19723. NA has no int value, which is why
// the optional dates are tested with R_IsNA before they reach this call.
FinDate dateOf(double rdays) { return FinDate(static_cast<int>(rdays)); }

}  // namespace

// A bond from its terms as a client writes them: a quote in each calculation mode, the flows
// after settlement, the durations. Optional dates are NA when absent.
// [[Rcpp::export]]
Rcpp::List bond_quote(double maturity, double coupon, int frequency, std::string dayCount,
                      double issue, double firstCoupon, double lastCoupon, double settlement,
                      double yield, std::string yieldConvention) {
    BondTerms terms(dateOf(maturity), coupon, frequency);
    terms.dayCount = tandrel::BondDayCount::named(dayCount);
    terms.yieldConvention = FinEnum::BondFeature_for(yieldConvention);
    // The flag and its date are set together; for an NA the terms keep what their constructor gave
    // them. The same holds for the two coupon dates below.
    if (!R_IsNA(issue)) {
        terms.hasIssue = true;
        terms.issue = dateOf(issue);
    }
    if (!R_IsNA(firstCoupon)) {
        terms.hasFirstCoupon = true;
        terms.firstCoupon = dateOf(firstCoupon);
    }
    if (!R_IsNA(lastCoupon)) {
        terms.hasLastCoupon = true;
        terms.lastCoupon = dateOf(lastCoupon);
    }
    const Bond bond(terms);
    const FinDate s = dateOf(settlement);
    const tandrel::BondQuote byYield = bond.quote(s, FinEnum::CM_FIXED_YIELD, yield);
    // The clean price just computed from the yield is the input here, so this quote works back
    // from price to yield.
    const tandrel::BondQuote byPrice = bond.quote(s, FinEnum::CM_FIXED_PRICE, byYield.cleanPrice);
    const auto flows = bond.cashFlows(s);
    Rcpp::NumericVector amounts;
    for (const auto& f : flows) amounts.push_back(f.amount);
    // The prices and the accrued interest come from the quote by yield, but the yield comes from
    // the quote by price, so a caller can compare it with the yield passed in.
    return Rcpp::List::create(
        Rcpp::Named("feature") = FinEnum::BondFeature_str(bond.feature()),
        Rcpp::Named("clean") = byYield.cleanPrice, Rcpp::Named("dirty") = byYield.dirtyPrice,
        Rcpp::Named("accrued") = byYield.accrued, Rcpp::Named("yield") = byPrice.yield,
        Rcpp::Named("amounts") = amounts, Rcpp::Named("modified") = bond.modifiedDuration(s, yield),
        Rcpp::Named("convexity") = bond.convexity(s, yield));
}
