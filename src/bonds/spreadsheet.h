// The spreadsheet's bond and money-market functions as layers over Bond: the basis codes
// mapped to day counts, the spreadsheet's argument checks, and its quirks. Each throws
// std::range_error where the spreadsheet answers #NUM! (the R functions then give NA).
#ifndef TANDREL_BONDS_SPREADSHEET_H
#define TANDREL_BONDS_SPREADSHEET_H

#include <tandrel/bonds.h>

namespace tandrel {
namespace sheet {

using Date = const FinDate&;

// Every date parameter has the same type, and so do the numbers, so the compiler accepts swapped
// arguments; PRICE takes a yield where YIELD takes a price.
double PRICE(Date settlement, Date maturity, double rate, double yld, double redemption,
             double frequency, double basis);
double YIELD(Date settlement, Date maturity, double rate, double pr, double redemption,
             double frequency, double basis);
// Settlement comes third here, after issue and first interest, unlike in PRICE. When settlement
// falls after the first interest date, calcMethod true accrues from issue and false from that
// date.
double ACCRINT(Date issue, Date firstInterest, Date settlement, double rate, double par,
               double frequency, double basis, bool calcMethod);
double ACCRINTM(Date issue, Date settlement, double rate, double par, double basis);

// The coupon-period functions, COUPPCD and COUPNCD as dates.
enum class CouponMeasure { PCD, NCD, NUM, DAYS, DAYBS, DAYSNC };
double coupon(CouponMeasure measure, Date settlement, Date maturity, double frequency,
              double basis);
// Returns FinDate by value because Date is a reference alias, which would dangle on a computed
// result.
FinDate couponDate(CouponMeasure measure, Date settlement, Date maturity, double frequency,
                   double basis);

double DURATION(Date settlement, Date maturity, double coupon, double yld, double frequency,
                double basis);
// Macaulay duration divided by 1 + yld / frequency: 6 years at 0.08 paid twice a year gives 6 /
// 1.04, about 5.77.
double MDURATION(Date settlement, Date maturity, double coupon, double yld, double frequency,
                 double basis);
double ODDFPRICE(Date settlement, Date maturity, Date issue, Date firstCoupon, double rate,
                 double yld, double redemption, double frequency, double basis);
double ODDFYIELD(Date settlement, Date maturity, Date issue, Date firstCoupon, double rate,
                 double pr, double redemption, double frequency, double basis);
double ODDLPRICE(Date settlement, Date maturity, Date lastInterest, double rate, double yld,
                 double redemption, double frequency, double basis);
double ODDLYIELD(Date settlement, Date maturity, Date lastInterest, double rate, double pr,
                 double redemption, double frequency, double basis);
double PRICEDISC(Date settlement, Date maturity, double discount, double redemption, double basis);
double YIELDDISC(Date settlement, Date maturity, double pr, double redemption, double basis);
double PRICEMAT(Date settlement, Date maturity, Date issue, double rate, double yld, double basis);
double YIELDMAT(Date settlement, Date maturity, Date issue, double rate, double pr, double basis);
// The bill functions take no basis because the discount runs on a 360-day year: 0.09 over 90 days
// takes off 2.25, a price of 97.75 per 100.
double TBILLPRICE(Date settlement, Date maturity, double discount);
double TBILLYIELD(Date settlement, Date maturity, double pr);
double TBILLEQ(Date settlement, Date maturity, double discount);
// The gain is measured against redemption, where INTRATE measures it against the investment: 95
// growing to 100 in half a year gives 0.10 here and about 0.1053 there.
double DISC(Date settlement, Date maturity, double pr, double redemption, double basis);
double INTRATE(Date settlement, Date maturity, double investment, double redemption, double basis);
// Divides by one minus the discount for the term: 95 at 0.10 for half a year gives 95 / 0.95 =
// 100.
double RECEIVED(Date settlement, Date maturity, double investment, double discount, double basis);
double YEARFRAC(Date start, Date end, double basis);

}  // namespace sheet
}  // namespace tandrel

#endif  // TANDREL_BONDS_SPREADSHEET_H
