// Fixed-rate bonds: the coupon schedule, cash flows, accrued interest, price and yield, duration
// and convexity, all per 100 of face value.
#if !defined(TANDREL_H) && !defined(TANDREL_BUILDING_LIBRARY)
#include <tandrel.h>  // client code takes every family with the definitions that reach the library
#elif !defined(TANDREL_BONDS_H)
#define TANDREL_BONDS_H

#include <tandrel/business_calendar.h>
#include <tandrel/calendar.h>
#include <tandrel/forward.h>

#include <memory>
#include <string>
#include <vector>

namespace tandrel {

// How a bond counts the days of a coupon period. A period splits into fractions that the coupon
// and the discounting use:
//   FinEnum's ten conventions: counted days over the convention's year divided by the frequency
//     (DC_ACT_ACT: the year fraction times the frequency). Under the 30/360 conventions the
//     part of a period after a day is the complement of the part before it, so the two add up
//     to one period.
//   ActActIcma ("ACT/ACT ICMA", ISMA Rule 251): actual days over the actual days of the period.
//   Thirty360US ("30/360 US", NASD): 30/360 where the last day of February counts as the 30th
//     when it starts the count, and also when it ends a count started on one.
class BondDayCount {
  public:
    enum Kind : int { Convention, ActActIcma, Thirty360US };

    BondDayCount() : kind_(ActActIcma), convention_(FinEnum::DC_ACT_ACT) {}
    static BondDayCount of(FinEnum::DayCountConvention dc) { return BondDayCount(Convention, dc); }
    static BondDayCount actActIcma() { return BondDayCount(ActActIcma, FinEnum::DC_ACT_ACT); }
    static BondDayCount thirty360US() { return BondDayCount(Thirty360US, FinEnum::DC_ACT_ACT); }
    // "ACT/ACT ICMA", "30/360 US" or a display string of FinEnum::DayCountConvention; other
    // text throws std::range_error "Bond: unknown day count \"<name>\"".
    static BondDayCount named(const std::string& name);

    Kind kind() const { return kind_; }
    // The FinEnum convention, for kind() == Convention.
    FinEnum::DayCountConvention convention() const { return convention_; }
    std::string name() const;
    bool isThirty360() const;

    // The days counted from a to b (a on or before b).
    double days(const FinDate& a, const FinDate& b) const;
    // The days of the coupon period [start, end] of a bond paying `frequency` coupons a year.
    double periodDays(const FinDate& start, const FinDate& end, int frequency) const;
    // The part of the coupon period [start, end] from a to b, start <= a <= b <= end, in periods.
    double fraction(const FinDate& start, const FinDate& end, const FinDate& a, const FinDate& b,
                    int frequency) const;

  private:
    BondDayCount(Kind kind, FinEnum::DayCountConvention dc) : kind_(kind), convention_(dc) {}

    Kind kind_;
    FinEnum::DayCountConvention convention_;
};

// What a bond is. Dates marked optional are used only when their flag is set:
//   issue: the dated date, where the first coupon starts accruing;
//   firstCoupon: the first coupon date, when the first period is odd (short or long); it
//     must be a date of the regular schedule, and issue is then required;
//   lastCoupon: the penultimate coupon date, when the last period is odd; the regular dates
//     then run back from it rather than from maturity.
// The yield convention is one of FinEnum's: BF_NONE for the street convention (compounding at
// the coupon frequency, simple interest once only the last payment is left), BF_MOOSMULLER or
// BF_BRAESS_FANGMEYER. The accrual convention decides accrued interest only: AC_STANDARD is
// the coupon times the fraction of the period accrued, the others the coupon rate times
// FinDate::yearFrac under the day count's FinEnum convention (plus one day for
// AC_YEAR_FRACTION_PLUS_1).
struct BondTerms {
    FinDate maturity;
    double coupon;  // annual rate, 0.05 for 5%
    int frequency;  // 1, 2, 4 or 12
    BondDayCount dayCount;
    double redemption;
    FinEnum::MonthEndAdjustment monthEnd;
    FinEnum::AccrualConvention accrual;
    FinEnum::BondFeature yieldConvention;
    bool hasIssue;
    FinDate issue;
    bool hasFirstCoupon;
    FinDate firstCoupon;
    bool hasLastCoupon;
    FinDate lastCoupon;

    BondTerms(const FinDate& maturity, double coupon, int frequency = 2)
        : maturity(maturity),
          coupon(coupon),
          frequency(frequency),
          dayCount(),
          redemption(100),
          monthEnd(FinEnum::ME_ADJUST_IF_EOM),
          accrual(FinEnum::AC_STANDARD),
          yieldConvention(FinEnum::BF_NONE),
          hasIssue(false),
          issue(),
          hasFirstCoupon(false),
          firstCoupon(),
          hasLastCoupon(false),
          lastCoupon() {}
};

struct BondCashFlow {
    FinEnum::CashFlowType type;  // CF_COUPON or CF_PRINCIPAL
    FinDate date;                // the payment date, rolled on the bond's calendar
    double amount;
    FinDate accrualStart;  // for a principal flow, both accrual dates are maturity
    FinDate accrualEnd;
    double accrualFraction;  // of a coupon period; 0 for principal
};

// A price and yield that belong together, with the accrued interest between them.
struct BondQuote {
    double cleanPrice;
    double dirtyPrice;
    double accrued;
    double yield;
};

// A fixed-rate bond. Every failure is a std::range_error whose message starts "Bond: ".
// Coupon dates run back from maturity (from lastCoupon when the last period is odd) by 12 /
// frequency months; with ME_ADJUST_IF_EOM a maturity on the last day of its month puts every
// coupon date on the last day of its month. Yields are annual rates compounded at the coupon
// frequency (under Braess-Fangmeyer, annually for whole years).
class Bond {
  public:
    // Throws for a frequency not 1, 2, 4 or 12, a coupon not finite or negative, a redemption
    // not finite and positive, a yield convention not BF_NONE, BF_MOOSMULLER or
    // BF_BRAESS_FANGMEYER, dates out of order (issue < firstCoupon <= lastCoupon < maturity),
    // a first coupon without an issue date or off the regular schedule.
    explicit Bond(const BondTerms& terms);
    // The same, with payment dates rolled on the calendar by the convention.
    Bond(const BondTerms& terms, const BusinessCalendar& calendar, BusDayConvention roll);

    const BondTerms& terms() const { return terms_; }
    // BF_NONE, BF_ODD_FIRST, BF_ODD_LAST or BF_ODD_FIRST_LAST.
    FinEnum::BondFeature feature() const;

    // The coupon dates (unadjusted, ascending, maturity last), from the first one after the
    // issue date; throws without an issue date.
    std::vector<FinDate> schedule() const;
    // The coupon dates after `after`.
    std::vector<FinDate> schedule(const FinDate& after) const;
    // Coupons and principal, in order: all of them (the issue date is then required), or those
    // paid after settlement.
    std::vector<BondCashFlow> cashFlows() const;
    std::vector<BondCashFlow> cashFlows(const FinDate& settlement) const;

    // Settlement must lie on or after the issue date (when there is one) and before maturity.
    double accrued(const FinDate& settlement) const;
    double dirtyPrice(const FinDate& settlement, double yield) const;
    double cleanPrice(const FinDate& settlement, double yield) const;
    // The yield at which the price (finite and positive) is met; repriced, it gives the price
    // back to 1e-12 relative.
    double yield(const FinDate& settlement, double price, bool clean) const;
    // CM_FIXED_YIELD: value is the yield and the prices follow; CM_FIXED_PRICE: value is the
    // clean price and the yield follows.
    BondQuote quote(const FinDate& settlement, FinEnum::CalcMode mode, double value) const;
    // In years, on the dirty price: Macaulay the time of each payment weighted by its present
    // value, modified -dP/dy / P, convexity d2P/dy2 / P.
    double macaulayDuration(const FinDate& settlement, double yield) const;
    double modifiedDuration(const FinDate& settlement, double yield) const;
    double convexity(const FinDate& settlement, double yield) const;

  private:
    void checkTerms() const;

    BondTerms terms_;
    std::shared_ptr<const BusinessCalendar> calendar_;
    BusDayConvention roll_;
};

}  // namespace tandrel

#endif  // TANDREL_BONDS_H
