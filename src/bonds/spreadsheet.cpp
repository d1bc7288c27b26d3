// The spreadsheet's functions over the one bond engine.
#include "spreadsheet.h"

#include <cmath>
#include <stdexcept>

#include "coupon_dates.h"

namespace tandrel {
namespace sheet {
namespace {

// The checks in this file end here. The message leaves out the function's name, and the
// range_error is the same type that an unreadable date raises in the routines.
[[noreturn]] void noValue(const char* problem) { throw std::range_error(problem); }

// The spreadsheet truncates its frequency and basis arguments to whole numbers.
int frequencyOf(double frequency) {
    // The fraction is dropped before the test, so 2.9 counts as 2 while 0.9 becomes 0 and fails.
    // NaN differs from all three numbers and fails too, so the cast sees a small whole number.
    const double f = std::trunc(frequency);
    if (f != 1 && f != 2 && f != 4) noValue("frequency must be 1, 2 or 4");
    return static_cast<int>(f);
}

int basisOf(double basis) {
    const double b = std::trunc(basis);
    // Written as a negated range so that NaN, for which each comparison is false, is refused. 4.9
    // truncates to 4 and -0.5 to zero, and both pass.
    if (!(b >= 0 && b <= 4)) noValue("basis must be 0, 1, 2, 3 or 4");
    return static_cast<int>(b);
}

// Basis 0 is US 30/360 and 4 European 30/360; under 1 a coupon period has its actual days,
// under 2 and 3 it has 360 or 365 days over the frequency whatever its actual length.
BondDayCount dayCountOf(int basis) {
    // The callers pass what basisOf returned, so the default stands for 4.
    switch (basis) {
        case 0:
            return BondDayCount::thirty360US();
        case 1:
            return BondDayCount::actActIcma();
        case 2:
            return BondDayCount::of(FinEnum::DC_ACT_360);
        case 3:
            return BondDayCount::of(FinEnum::DC_ACT_365);
        default:
            return BondDayCount::of(FinEnum::DC_30_360_EURO);
    }
}

// Equal dates fail too: the order is strict.
void requireBefore(Date a, Date b, const char* problem) {
    if (a.getJDN() >= b.getJDN()) noValue(problem);
}

// The negated form refuses NaN, which x < 0 would let through.
void requireNotNegative(double x, const char* problem) {
    if (!(x >= 0)) noValue(problem);
}

// Zero fails as well as NaN. Some callers divide by the value they check here, such as pr in
// YIELDDISC.
void requirePositive(double x, const char* problem) {
    if (!(x > 0)) noValue(problem);
}

// Checks frequency and then basis while filling the terms, so its callers report those two before
// a bad date or rate. rate and redemption are copied unchecked; the callers test them.
BondTerms termsOf(Date maturity, double rate, double redemption, double frequency, double basis) {
    BondTerms terms(maturity, rate, frequencyOf(frequency));
    terms.dayCount = dayCountOf(basisOf(basis));
    terms.redemption = redemption;
    return terms;
}

// What PRICE and YIELD check, and their odd-coupon forms with them.
void checkCouponBond(Date settlement, Date maturity, double rate, double redemption) {
    // A zero rate passes, so a bond without coupons can be priced, but a zero redemption does not.
    requireBefore(settlement, maturity, "settlement must be before maturity");
    requireNotNegative(rate, "rate must not be negative");
    requirePositive(redemption, "redemption must be positive");
}

bool isLeapYear(int year) { return FinDate::isLeapYear(year); }

// Whether a leap day lies in [a, b], a and b no more than a year apart.
bool spansLeapDay(Date a, Date b) {
    // 29 February is built for leap years only, since other years have no such date. Both ends
    // count: from 1 March 2023, an end on 28 February 2024 gives false and one on 29 February
    // gives true.
    for (int year = a.getYear(); year <= b.getYear(); ++year) {
        if (!isLeapYear(year)) continue;
        const int leapDay = FinDate(2, 29, year).getJDN();
        if (leapDay >= a.getJDN() && leapDay <= b.getJDN()) return true;
    }
    return false;
}

// Basis 1: actual days over a year of 365 or 366 days when the dates lie within a year, else
// over the mean length of the calendar years from the first date's to the last date's.
double actualActualYearFraction(Date a, Date b) {
    // Converted before the subtraction, so the difference and the later division are done in
    // double.
    const double days = static_cast<double>(b.getJDN()) - a.getJDN();
    const int y1 = a.getYear(), y2 = b.getYear();
    // The second date may reach the anniversary of the first but not pass it. 15 June 2023 to 15
    // June 2024 is within a year, and one day more is not.
    const bool withinAYear =
        y1 == y2 || (y2 == y1 + 1 && (a.getMonth() > b.getMonth() ||
                                      (a.getMonth() == b.getMonth() && a.getDay() >= b.getDay())));
    if (withinAYear) {
        // In one calendar year the length of that year decides, even if the dates miss the leap
        // day: 1 March to 1 September 2024 is 184 / 366. Across two years the leap day has to lie
        // between the dates, so 15 June 2023 to 15 June 2024 gives 366 / 366 = 1.
        const bool leap = y1 == y2 ? isLeapYear(y1) : spansLeapDay(a, b);
        return days / (leap ? 366 : 365);
    }
    // Counts from 1 January of the first year to the 1 January after the last. For 15 June 2023 to
    // 16 June 2024 that is 731 days over 2 years, a mean of 365.5, and the result is 367 / 365.5,
    // about 1.0041.
    const double years =
        static_cast<double>(FinDate(1, 1, y2 + 1).getJDN()) - FinDate(1, 1, y1).getJDN();
    return days / (years / (y2 - y1 + 1));
}

// The year fraction of a to b, a on or before b.
double yearFraction(Date a, Date b, int basis) {
    // Reached with equal dates from YEARFRAC, and from atMaturity when issue is the settlement
    // date. The other callers have refused them already.
    if (a.getJDN() == b.getJDN()) return 0;
    switch (basis) {
        case 1:
            return actualActualYearFraction(a, b);
        case 2:
            return (static_cast<double>(b.getJDN()) - a.getJDN()) / 360;
        case 3:
            return (static_cast<double>(b.getJDN()) - a.getJDN()) / 365;
        default:
            // Basis 0 and 4 differ only in how they count the days; 1 January to 1 July is 180 /
            // 360 = 0.5 under both.
            return dayCountOf(basis).days(a, b) / 360;
    }
}

// The days from settlement to maturity of a Treasury bill, at most a year.
double billDays(Date settlement, Date maturity) {
    requireBefore(settlement, maturity, "settlement must be before maturity");
    // The limit is the same date a year on, not 365 days: 15 January 2024 to 15 January 2025 is
    // 366 days and still passes.
    if (maturity.getJDN() > settlement.addMonths(12, false).getJDN())
        noValue("maturity must be no more than a year after settlement");
    return static_cast<double>(maturity.getJDN()) - settlement.getJDN();
}

// Shared by the functions of one discounted payment. It runs first in each of them, so errors of
// basis and then of date order come before those about prices.
double discountYearFraction(Date settlement, Date maturity, double basis) {
    const int b = basisOf(basis);
    requireBefore(settlement, maturity, "settlement must be before maturity");
    return yearFraction(settlement, maturity, b);
}

// PRICEMAT and YIELDMAT: interest at maturity, from issue, as year fractions.
struct AtMaturity {
    // All three use one basis, but each is measured on its own: under basis 1 the year length
    // depends on the dates, so the two parts need not add up to issueToMaturity.
    double issueToMaturity, settlementToMaturity, issueToSettlement;
};

AtMaturity atMaturity(Date settlement, Date maturity, Date issue, double rate, double basis) {
    const int b = basisOf(basis);
    requireBefore(settlement, maturity, "settlement must be before maturity");
    // Unlike requireBefore this lets issue fall on the settlement date; issueToSettlement is then
    // 0.
    if (issue.getJDN() > settlement.getJDN()) noValue("issue must not be after settlement");
    requireNotNegative(rate, "rate must not be negative");
    return {yearFraction(issue, maturity, b), yearFraction(settlement, maturity, b),
            yearFraction(issue, settlement, b)};
}

}  // namespace

// The result is the clean price, without the interest accrued to settlement. The Bond is built
// after the checks, so their messages come ahead of any from its constructor.
double PRICE(Date settlement, Date maturity, double rate, double yld, double redemption,
             double frequency, double basis) {
    const BondTerms terms = termsOf(maturity, rate, redemption, frequency, basis);
    checkCouponBond(settlement, maturity, rate, redemption);
    requireNotNegative(yld, "yld must not be negative");
    return Bond(terms).cleanPrice(settlement, yld);
}

double YIELD(Date settlement, Date maturity, double rate, double pr, double redemption,
             double frequency, double basis) {
    const BondTerms terms = termsOf(maturity, rate, redemption, frequency, basis);
    checkCouponBond(settlement, maturity, rate, redemption);
    requirePositive(pr, "pr must be positive");
    // true marks pr as a clean price, so YIELD reads what PRICE returns.
    return Bond(terms).yield(settlement, pr, true);
}

double ACCRINT(Date issue, Date firstInterest, Date settlement, double rate, double par,
               double frequency, double basis, bool calcMethod) {
    const int f = frequencyOf(frequency);
    const BondDayCount dc = dayCountOf(basisOf(basis));
    requireBefore(issue, settlement, "issue must be before settlement");
    requirePositive(rate, "rate must be positive");
    requirePositive(par, "par must be positive");
    // The coupon dates are laid out from the first interest date, not from a maturity, which
    // ACCRINT is not given.
    const detail::CouponDates dates(firstInterest, f, true);
    FinDate start = issue;
    // Without calc_method, a settlement after the first interest date accrues from the coupon
    // date before it.
    if (!calcMethod && settlement.getJDN() > firstInterest.getJDN()) {
        // Indexes grow towards the past, so + 1 steps from the coupon date following settlement to
        // the one before it.
        const FinDate previous = dates.at(dates.following(settlement.getJDN()) + 1);
        // The start moves forward only, so interest from before the issue date is not counted.
        if (previous.getJDN() > start.getJDN()) start = previous;
    }
    // par * rate / f is the interest of one full period: 1000 at 0.10 twice a year gives 50, and
    // 1.5 periods give 75.
    return par * rate / f * dates.periodsBetween(start, settlement, dc);
}

double ACCRINTM(Date issue, Date settlement, double rate, double par, double basis) {
    const int b = basisOf(basis);
    requireBefore(issue, settlement, "issue must be before settlement");
    requirePositive(rate, "rate must be positive");
    requirePositive(par, "par must be positive");
    // Simple interest without coupon periods: 1000 at 0.10 over half a year gives 50.
    return par * rate * yearFraction(issue, settlement, b);
}

FinDate couponDate(CouponMeasure measure, Date settlement, Date maturity, double frequency,
                   double basis) {
    const int f = frequencyOf(frequency);
    // The basis does not affect the dates. The call is made for its check, so a bad basis fails
    // here as it does in coupon.
    basisOf(basis);
    requireBefore(settlement, maturity, "settlement must be before maturity");
    const detail::CouponDates dates(maturity, f, true);
    const long long k = dates.following(settlement.getJDN());
    // Dates are counted back from maturity, so the previous coupon date has the higher index, k +
    // 1.
    return dates.at(measure == CouponMeasure::PCD ? k + 1 : k);
}

double coupon(CouponMeasure measure, Date settlement, Date maturity, double frequency,
              double basis) {
    const int f = frequencyOf(frequency);
    const BondDayCount dc = dayCountOf(basisOf(basis));
    requireBefore(settlement, maturity, "settlement must be before maturity");
    const detail::CouponDates dates(maturity, f, true);
    const long long k = dates.following(settlement.getJDN());
    const FinDate pcd = dates.at(k + 1), ncd = dates.at(k);
    switch (measure) {
        case CouponMeasure::NUM:
            // k is the number of periods from the next coupon date to maturity, and maturity pays
            // too. When the next coupon is the last one, k is 0 and the count is 1.
            return static_cast<double>(k + 1);
        case CouponMeasure::DAYS:
            return dc.periodDays(pcd, ncd, f);
        case CouponMeasure::DAYBS:
            return dc.days(pcd, settlement);
        // Answers DAYSNC. In a 30/360 period of 180 days with 45 days behind, 135 are left. The
        // other bases count the days directly, so under 2 and 3 DAYBS and DAYSNC need not add up
        // to DAYS.
        default:
            // Under 30/360 the days left are what the days before leave of the period.
            return dc.isThirty360() ? dc.periodDays(pcd, ncd, f) - dc.days(pcd, settlement)
                                    : dc.days(settlement, ncd);
    }
}

double DURATION(Date settlement, Date maturity, double coupon, double yld, double frequency,
                double basis) {
    // The redemption is fixed at 100, as the function has no such argument. The checks are written
    // out below because the message has to say coupon, where checkCouponBond says rate.
    const BondTerms terms = termsOf(maturity, coupon, 100, frequency, basis);
    requireBefore(settlement, maturity, "settlement must be before maturity");
    requireNotNegative(coupon, "coupon must not be negative");
    requireNotNegative(yld, "yld must not be negative");
    return Bond(terms).macaulayDuration(settlement, yld);
}

double MDURATION(Date settlement, Date maturity, double coupon, double yld, double frequency,
                 double basis) {
    // frequency is still the raw argument here, so it is truncated again for the divisor: a yld of
    // 0.06 with 2.9 divides by 1.03, the same as with 2. DURATION refuses a negative yld, which
    // keeps the divisor at 1 or more.
    return DURATION(settlement, maturity, coupon, yld, frequency, basis) /
           (1 + yld / frequencyOf(frequency));
}

namespace {

// Requires issue, settlement, first_coupon and maturity in strictly rising order, so settlement
// lies in the odd first period.
Bond oddFirstBond(Date settlement, Date maturity, Date issue, Date firstCoupon, double rate,
                  double redemption, double frequency, double basis) {
    BondTerms terms = termsOf(maturity, rate, redemption, frequency, basis);
    checkCouponBond(settlement, maturity, rate, redemption);
    requireBefore(issue, settlement, "issue must be before settlement");
    requireBefore(settlement, firstCoupon, "settlement must be before first_coupon");
    requireBefore(firstCoupon, maturity, "first_coupon must be before maturity");
    // Each flag is set together with its date, the same pairing that bondOf keeps.
    terms.hasIssue = true;
    terms.issue = issue;
    terms.hasFirstCoupon = true;
    terms.firstCoupon = firstCoupon;
    return Bond(terms);
}

// With last_interest before settlement and settlement before maturity, settlement lies in the odd
// last period.
Bond oddLastBond(Date settlement, Date maturity, Date lastInterest, double rate, double redemption,
                 double frequency, double basis) {
    BondTerms terms = termsOf(maturity, rate, redemption, frequency, basis);
    checkCouponBond(settlement, maturity, rate, redemption);
    requireBefore(lastInterest, settlement, "last_interest must be before settlement");
    terms.hasLastCoupon = true;
    terms.lastCoupon = lastInterest;
    return Bond(terms);
}

}  // namespace

double ODDFPRICE(Date settlement, Date maturity, Date issue, Date firstCoupon, double rate,
                 double yld, double redemption, double frequency, double basis) {
    const Bond bond =
        oddFirstBond(settlement, maturity, issue, firstCoupon, rate, redemption, frequency, basis);
    // Tested after the bond is built, so a fault in the dates or terms is reported ahead of one in
    // yld.
    requireNotNegative(yld, "yld must not be negative");
    return bond.cleanPrice(settlement, yld);
}

double ODDFYIELD(Date settlement, Date maturity, Date issue, Date firstCoupon, double rate,
                 double pr, double redemption, double frequency, double basis) {
    const Bond bond =
        oddFirstBond(settlement, maturity, issue, firstCoupon, rate, redemption, frequency, basis);
    requirePositive(pr, "pr must be positive");
    // pr is a clean price, the kind ODDFPRICE returns.
    return bond.yield(settlement, pr, true);
}

double ODDLPRICE(Date settlement, Date maturity, Date lastInterest, double rate, double yld,
                 double redemption, double frequency, double basis) {
    const Bond bond =
        oddLastBond(settlement, maturity, lastInterest, rate, redemption, frequency, basis);
    requireNotNegative(yld, "yld must not be negative");
    // Clean as well, so ODDLYIELD can take this result as its pr.
    return bond.cleanPrice(settlement, yld);
}

double ODDLYIELD(Date settlement, Date maturity, Date lastInterest, double rate, double pr,
                 double redemption, double frequency, double basis) {
    const Bond bond =
        oddLastBond(settlement, maturity, lastInterest, rate, redemption, frequency, basis);
    requirePositive(pr, "pr must be positive");
    return bond.yield(settlement, pr, true);
}

double PRICEDISC(Date settlement, Date maturity, double discount, double redemption, double basis) {
    const double t = discountYearFraction(settlement, maturity, basis);
    requirePositive(discount, "discount must be positive");
    requirePositive(redemption, "redemption must be positive");
    // Simple discount on the redemption: 100 at 0.05 over half a year gives 97.5.
    return redemption * (1 - discount * t);
}

double YIELDDISC(Date settlement, Date maturity, double pr, double redemption, double basis) {
    const double t = discountYearFraction(settlement, maturity, basis);
    requirePositive(pr, "pr must be positive");
    requirePositive(redemption, "redemption must be positive");
    // The gain is measured against the price paid: 97.5 to 100 over half a year gives 2.5 / 97.5 /
    // 0.5, about 0.0513. A price above redemption gives a negative yield.
    return (redemption - pr) / pr / t;
}

double PRICEMAT(Date settlement, Date maturity, Date issue, double rate, double yld, double basis) {
    const AtMaturity t = atMaturity(settlement, maturity, issue, rate, basis);
    requireNotNegative(yld, "yld must not be negative");
    // Face value and all interest since issue, discounted to settlement at simple interest, less
    // the accrued part. With fractions 1, 0.5 and 0.5, a rate of 0.06 and a yld of 0.04 this is
    // 106 / 1.02 - 3, about 100.92.
    return 100 * (1 + t.issueToMaturity * rate) / (1 + t.settlementToMaturity * yld) -
           100 * t.issueToSettlement * rate;
}

double YIELDMAT(Date settlement, Date maturity, Date issue, double rate, double pr, double basis) {
    const AtMaturity t = atMaturity(settlement, maturity, issue, rate, basis);
    requirePositive(pr, "pr must be positive");
    // Works per 1 of face value, hence pr / 100. The accrued interest is added back because the
    // buyer pays it on top of pr; the next line solves the formula of PRICEMAT for yld.
    const double paid = pr / 100 + t.issueToSettlement * rate;
    return ((1 + t.issueToMaturity * rate) - paid) / paid / t.settlementToMaturity;
}

double TBILLPRICE(Date settlement, Date maturity, double discount) {
    const double days = billDays(settlement, maturity);
    requirePositive(discount, "discount must be positive");
    // 90 days at 0.05 give 100 * (1 - 0.0125) = 98.75.
    const double price = 100 * (1 - discount * days / 360);
    // A large discount can use up the whole price: 1 over 360 days leaves 0, which is refused.
    requirePositive(price, "the discount leaves no positive price");
    return price;
}

double TBILLYIELD(Date settlement, Date maturity, double pr) {
    const double days = billDays(settlement, maturity);
    requirePositive(pr, "pr must be positive");
    // The gain over the price, scaled to 360 days: 98.75 over 90 days gives about 0.0506. A pr
    // above 100 is allowed and gives a negative yield.
    return (100 - pr) / pr * 360 / days;
}

double TBILLEQ(Date settlement, Date maturity, double discount) {
    const double days = billDays(settlement, maturity);
    requirePositive(discount, "discount must be positive");
    // This is 360 times the price per 1 of face value, so it is positive under the same condition
    // as the price in TBILLPRICE.
    const double denominator = 360 - discount * days;
    requirePositive(denominator, "the discount leaves no positive price");
    // Restates the discount as a yield on the price over 365 days: 0.05 for 90 days gives 18.25 /
    // 355.5, about 0.0513.
    return 365 * discount / denominator;
}

double DISC(Date settlement, Date maturity, double pr, double redemption, double basis) {
    const double t = discountYearFraction(settlement, maturity, basis);
    requirePositive(pr, "pr must be positive");
    requirePositive(redemption, "redemption must be positive");
    // Divides by redemption where YIELDDISC divides by pr, and so undoes PRICEDISC: 97.5 against
    // 100 over half a year gives 0.05.
    return (redemption - pr) / redemption / t;
}

double INTRATE(Date settlement, Date maturity, double investment, double redemption, double basis) {
    const double t = discountYearFraction(settlement, maturity, basis);
    requirePositive(investment, "investment must be positive");
    requirePositive(redemption, "redemption must be positive");
    // The formula of YIELDDISC with investment in the place of pr.
    return (redemption - investment) / investment / t;
}

double RECEIVED(Date settlement, Date maturity, double investment, double discount, double basis) {
    const double t = discountYearFraction(settlement, maturity, basis);
    requirePositive(investment, "investment must be positive");
    requirePositive(discount, "discount must be positive");
    // The share of the redemption that is paid at settlement. It is the divisor below, so it has
    // to stay above zero.
    const double left = 1 - discount * t;
    requirePositive(left, "the discount leaves nothing to invest");
    // PRICEDISC solved for redemption: 97.5 invested at 0.05 over half a year returns 97.5 / 0.975
    // = 100.
    return investment / left;
}

// The spreadsheet takes the dates in either order.
double YEARFRAC(Date start, Date end, double basis) {
    // yearFraction needs its dates in order, so they are swapped when end comes first; the sign of
    // the interval is lost.
    const int b = basisOf(basis);
    return start.getJDN() <= end.getJDN() ? yearFraction(start, end, b)
                                          : yearFraction(end, start, b);
}

}  // namespace sheet
}  // namespace tandrel
