// Bond: checking its terms, its schedule and cash flows, and the measures taken at settlement.
#include <tandrel/bonds.h>
#include <tandrel/interface.h>

#include <cmath>
#include <stdexcept>

#include "discounting.h"
#include "position.h"

namespace tandrel {
namespace {

using detail::CouponDates;
using detail::Layout;

// Checks a bond's terms at construction, then derives dates, cash flows, prices, yields and risk
// measures from them on request. schedule() finds the coupon dates and cashFlows() turns them into
// amounts, while the measures at settlement first build a position with positionAt and hand it to
// the discounting functions. Layouts and positions are rebuilt on each call from terms_, and they
// rely on what checkTerms has established. The calendar moves payment dates only; accrual and
// discounting use the unadjusted dates.
[[noreturn]] void fail(const std::string& problem) { throw std::range_error("Bond: " + problem); }

FinDate dateOf(int jdn) { return FinDate(jdn - FinDate::R_Offset); }

// With no calendar the date comes back unchanged, so the roll set by the first constructor has no
// effect.
FinDate rolled(const FinDate& date, const BusinessCalendar* calendar, BusDayConvention roll) {
    return calendar ? calendar->adjust(date, roll) : date;
}

}  // namespace

Bond::Bond(const BondTerms& terms) : terms_(terms), roll_(BusDayConvention::Following) {
    checkTerms();
}

Bond::Bond(const BondTerms& terms, const BusinessCalendar& calendar, BusDayConvention roll)
    : terms_(terms), calendar_(std::make_shared<BusinessCalendar>(calendar)), roll_(roll) {
    checkTerms();
    if (roll < BusDayConvention::Unadjusted || roll > BusDayConvention::Nearest)
        fail("unknown payment roll");
}

void Bond::checkTerms() const {
    const BondTerms& t = terms_;
    const int f = t.frequency;
    // Each accepted value divides 12, so coupon dates lie a whole number of months apart: 12 / 4
    // gives 3. This must run before CouponDates is built below, which divides by the frequency.
    if (f != 1 && f != 2 && f != 4 && f != 12)
        fail("frequency must be 1, 2, 4 or 12, not " + to_string(f));
    if (!(std::isfinite(t.coupon) && t.coupon >= 0)) fail("coupon must be finite and not negative");
    if (!(std::isfinite(t.redemption) && t.redemption > 0))
        fail("redemption must be finite and positive");
    const int kind = t.dayCount.kind();
    const int dc = t.dayCount.convention();
    if (kind < BondDayCount::Convention || kind > BondDayCount::Thirty360US || dc < 0 || dc > 9)
        fail("unknown day count");
    if (t.monthEnd != FinEnum::ME_NONE && t.monthEnd != FinEnum::ME_ADJUST_IF_EOM)
        fail("unknown month-end adjustment");
    if (t.accrual < FinEnum::AC_STANDARD || t.accrual > FinEnum::AC_YEAR_FRACTION_PLUS_1)
        fail("unknown accrual convention");
    // These accruals pass only convention() to FinDate::yearFrac, which cannot express the kinds
    // that exist outside the enum, ACT/ACT ICMA and 30/360 US.
    if (t.accrual != FinEnum::AC_STANDARD && kind != BondDayCount::Convention)
        fail("a year-fraction accrual needs one of FinEnum's day-count conventions");
    if (t.yieldConvention != FinEnum::BF_NONE && t.yieldConvention != FinEnum::BF_MOOSMULLER &&
        t.yieldConvention != FinEnum::BF_BRAESS_FANGMEYER)
        fail("the yield convention must be BF_NONE (street), BF_MOOSMULLER or BF_BRAESS_FANGMEYER");
    const int maturity = t.maturity.getJDN();
    // Regular dates run back from this anchor. The checks below enforce issue < firstCoupon <=
    // anchor, and anchor < maturity when lastCoupon is given.
    const int anchor = t.hasLastCoupon ? t.lastCoupon.getJDN() : maturity;
    if (t.hasLastCoupon && anchor >= maturity) fail("lastCoupon must be before maturity");
    if (t.hasIssue && t.issue.getJDN() >= anchor)
        fail(t.hasLastCoupon ? "issue must be before lastCoupon" : "issue must be before maturity");
    if (t.hasFirstCoupon) {
        if (!t.hasIssue) fail("a first coupon date needs an issue date");
        const int first = t.firstCoupon.getJDN();
        if (first <= t.issue.getJDN()) fail("firstCoupon must be after issue");
        if (first > anchor)
            fail(t.hasLastCoupon ? "firstCoupon must not be after lastCoupon"
                                 : "firstCoupon must be before maturity");
        // Layout later uses this index without testing it, so a date off the run must stop here.
        // With maturity 15 Aug 2030 and frequency 2, 15 Feb 2025 has index 11 and passes; 1 Mar
        // 2025 gives -1.
        if (CouponDates(dateOf(anchor), f, t.monthEnd == FinEnum::ME_ADJUST_IF_EOM).indexOf(first) <
            0)
            fail(
                std::string("firstCoupon is not a coupon date of the schedule running back from ") +
                (t.hasLastCoupon ? "lastCoupon" : "maturity"));
    }
}

FinEnum::BondFeature Bond::feature() const {
    const Layout layout(terms_);
    bool oddFirst = false;
    // The first period is regular only when the run's date one period before the first coupon is
    // the issue date itself. Maturity 15 Aug 2030, frequency 2 and issue 1 Mar 2025 give a first
    // coupon on 15 Aug 2025; the date before it is 15 Feb 2025, so the period is odd. Without an
    // issue date it is not reported as odd.
    if (layout.hasFirst && terms_.hasIssue)
        oddFirst = layout.dates.at(layout.firstIndex + 1).getJDN() != layout.issueJDN;
    if (oddFirst && layout.oddLast) return FinEnum::BF_ODD_FIRST_LAST;
    if (oddFirst) return FinEnum::BF_ODD_FIRST;
    return layout.oddLast ? FinEnum::BF_ODD_LAST : FinEnum::BF_NONE;
}

std::vector<FinDate> Bond::schedule(const FinDate& after) const {
    const Layout layout(terms_);
    std::vector<FinDate> dates;
    const int maturity = terms_.maturity.getJDN();
    if (after.getJDN() >= maturity) return dates;
    // With an odd last period the regular run stops at lastCoupon, and maturity is appended
    // separately.
    const int anchor = layout.oddLast ? layout.lastCouponJDN : maturity;
    if (after.getJDN() < anchor) {
        long long k = layout.dates.following(after.getJDN());
        // Run dates before the first coupon pay nothing. A smaller index is a later date, so
        // taking the smaller one skips them: following() may give 12 in a long first period while
        // the first coupon has index 11.
        if (layout.hasFirst && layout.firstIndex < k) k = layout.firstIndex;
        // Indices k down to 0 make k + 1 dates, and maturity may add one more.
        dates.reserve(static_cast<size_t>(k) + 2);
        for (; k >= 0; --k) dates.push_back(layout.dates.at(k));
    }
    if (layout.oddLast) dates.push_back(terms_.maturity);
    return dates;
}

std::vector<FinDate> Bond::schedule() const {
    if (!terms_.hasIssue) fail("the whole schedule needs an issue date");
    // The lookup is strictly after the given date, so the issue date itself is not listed.
    return schedule(terms_.issue);
}

std::vector<BondCashFlow> Bond::cashFlows(const FinDate& settlement) const {
    const std::vector<FinDate> dates = schedule(settlement);
    const Layout layout(terms_);
    std::vector<BondCashFlow> flows;
    flows.reserve(dates.size() + 1);
    // The coupon is a fraction of par and amounts are per 100: 0.05 paid twice a year gives 2.5.
    const double coupon = 100 * terms_.coupon / terms_.frequency;
    for (size_t k = 0; k < dates.size(); ++k) {
        const FinDate& end = dates[k];
        FinDate start;
        // Later flows start where the previous one ended. Only the first has to look up its start,
        // which is the start of its coupon period and not settlement, so it carries the full
        // coupon.
        if (k > 0) {
            start = dates[k - 1];
        } else if (layout.hasFirst && end.getJDN() == layout.firstCouponJDN && terms_.hasIssue) {
            start = terms_.issue;
        } else if (layout.oddLast && end.getJDN() == terms_.maturity.getJDN()) {
            start = dateOf(layout.lastCouponJDN);
        } else {
            // following() of the day before end returns end's own index, and adding 1 steps back
            // one period.
            start = layout.dates.at(layout.dates.following(end.getJDN() - 1) + 1);
        }
        const double periods = layout.dates.periodsBetween(start, end, terms_.dayCount);
        flows.push_back(BondCashFlow{FinEnum::CF_COUPON, rolled(end, calendar_.get(), roll_),
                                     coupon * periods, start, end, periods});
    }
    // Principal is a flow of its own even though it shares its date with the last coupon. At or
    // after maturity there are no dates, so the list stays empty.
    if (!dates.empty())
        flows.push_back(BondCashFlow{FinEnum::CF_PRINCIPAL,
                                     rolled(terms_.maturity, calendar_.get(), roll_),
                                     terms_.redemption, terms_.maturity, terms_.maturity, 0});
    return flows;
}

std::vector<BondCashFlow> Bond::cashFlows() const {
    if (!terms_.hasIssue) fail("the whole list of cash flows needs an issue date");
    return cashFlows(terms_.issue);
}

double Bond::accrued(const FinDate& settlement) const {
    return detail::positionAt(terms_, settlement).accrued;
}

double Bond::dirtyPrice(const FinDate& settlement, double yield) const {
    return detail::dirtyPriceAt(detail::positionAt(terms_, settlement), yield);
}

double Bond::cleanPrice(const FinDate& settlement, double yield) const {
    const detail::Position p = detail::positionAt(terms_, settlement);
    return detail::dirtyPriceAt(p, yield) - p.accrued;
}

double Bond::yield(const FinDate& settlement, double price, bool clean) const {
    const detail::Position p = detail::positionAt(terms_, settlement);
    // The solver works on the dirty price, so a clean one has the accrued interest added first: 99
    // with 1.25 accrued is solved as 100.25.
    return detail::yieldAt(p, clean ? price + p.accrued : price);
}

BondQuote Bond::quote(const FinDate& settlement, FinEnum::CalcMode mode, double value) const {
    const detail::Position p = detail::positionAt(terms_, settlement);
    BondQuote q;
    q.accrued = p.accrued;
    if (mode == FinEnum::CM_FIXED_YIELD) {
        q.yield = value;
        q.dirtyPrice = detail::dirtyPriceAt(p, value);
        q.cleanPrice = q.dirtyPrice - p.accrued;
    } else if (mode == FinEnum::CM_FIXED_PRICE) {
        // In this mode value is read as a clean price; unlike yield(), there is no switch for a
        // dirty one.
        q.cleanPrice = value;
        q.dirtyPrice = value + p.accrued;
        q.yield = detail::yieldAt(p, q.dirtyPrice);
    } else {
        fail("unknown calculation mode");
    }
    return q;
}

double Bond::macaulayDuration(const FinDate& settlement, double yield) const {
    const auto s = detail::sensitivityAt(detail::positionAt(terms_, settlement), yield);
    return s.timeWeighted / s.price;
}

double Bond::modifiedDuration(const FinDate& settlement, double yield) const {
    const auto s = detail::sensitivityAt(detail::positionAt(terms_, settlement), yield);
    // The slope is taken in the annual yield, not the yield per period. The minus sign makes the
    // duration positive when the price falls as the yield rises.
    return -s.slope / s.price;
}

double Bond::convexity(const FinDate& settlement, double yield) const {
    const auto s = detail::sensitivityAt(detail::positionAt(terms_, settlement), yield);
    // This is the plain second derivative over price, not halved: a yield change d moves the price
    // by about price * (-duration * d + convexity * d * d / 2).
    return s.curvature / s.price;
}

}  // namespace tandrel
