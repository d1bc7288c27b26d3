// The .Call routines behind the spreadsheet functions: one element loop over each function of
// src/bonds/spreadsheet.cpp. A date the spreadsheet could not read (#VALUE!) and an element it
// answers with #NUM! are NA, noted on the result for the R function to warn about.
#include <tandrel/interface.h>

#include "../../calendar/r_api/arguments.h"
#include "../../calendar/r_api/elementwise.h"
#include "../../call_routines.h"
#include "../spreadsheet.h"

namespace {

using namespace tandrel;
using namespace tandrel::rapi;

// A date, or the note that the element was no date.
struct SheetDay {
    // Has a meaning only while argument is null.
    int jdn;
    const char* argument;  // null when jdn is a date
    // The throw waits until a spreadsheet function takes the value as a date. It is then a
    // range_error raised within the element's own call, the same type noValue throws in
    // spreadsheet.cpp, and not the ArgumentError that DateArgument raised. If two dates of one
    // element are bad, which one is named is not fixed, because C++ leaves the order in which a
    // call converts its arguments open.
    operator FinDate() const {
        if (argument) throw std::range_error(std::string(argument) + " is not a date");
        return FinDate(jdn - FinDate::R_Offset);
    }
};

// Wraps a DateArgument so that one unreadable date does not end the whole call. read turns the
// error into a note in Stored, value carries the note over to a SheetDay, and the SheetDay throws
// when it is used as a date.
class SheetDateArgument {
  public:
    struct Stored {
        int jdn;
        // Doubles as the flag: null means that the element was read without an error.
        const char* invalid;  // the argument's name, when the element is no date
    };
    // dates_ is built outside the try in read, so an error its constructor throws about the
    // argument as a whole still goes to the caller. argument_ keeps the pointer without copying
    // the text; the names passed in this file are string literals, which outlive the call.
    SheetDateArgument(SEXP x, ArgumentName name) : dates_(x, name), argument_(name.argument) {}
    R_xlen_t size() const { return dates_.size(); }
    SEXP object() const { return dates_.object(); }
    static SheetDay value(const Stored& s) { return {s.jdn, s.invalid}; }
    // The note is cleared first, so a Stored that is used for element after element does not keep
    // the mark of an earlier one. Without an error the answer of DateArgument is passed on
    // unchanged. A refused element answers true with the note set, which leaves it to SheetDay to
    // raise the error.
    bool read(R_xlen_t j, Stored& s) const {
        try {
            s.invalid = nullptr;
            return dates_.read(j, s.jdn);
        } catch (const ArgumentError&) {
            s.invalid = argument_;
            return true;
        }
    }

  private:
    DateArgument dates_;
    const char* argument_;
};

// The arguments of one spreadsheet function, named for its messages.
struct Sheet {
    // Goes into each argument's name and to mapElements, so the messages of one call agree on the
    // function.
    const char* function;
    SheetDateArgument date(SEXP x, const char* name) const { return {x, {function, name}}; }
    NumberArgument number(SEXP x, const char* name) const { return {x, {function, name}}; }
    FlagArgument flag(SEXP x, const char* name) const { return {x, {function, name}}; }

    // Matches arguments to the parameters of f by position. The argument objects that the routines
    // below pass are temporaries, and they live until the end of the full return statement, which
    // covers the whole loop; keeping references to them beyond it would not work.
    template <typename Function, typename... Argument>
    SEXP numbers(Function f, const Argument&... arguments) const {
        return mapElements<SheetNumberResult>(function, f, arguments...);
    }
};

using sheet::CouponMeasure;

// Shared by the coupon functions that answer with a number. The measure is captured, so the loop
// sees a function of four elements. The lambda takes SheetDay and not FinDate, which puts the
// conversion, and its throw for a bad date, inside the call of sheet::coupon.
SEXP couponNumber(const char* function, CouponMeasure measure, SEXP settlement, SEXP maturity,
                  SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{function};
        return s.numbers([measure](SheetDay a, SheetDay b, double f,
                                   double code) { return sheet::coupon(measure, a, b, f, code); },
                         s.date(settlement, "settlement"), s.date(maturity, "maturity"),
                         s.number(frequency, "frequency"), s.number(basis, "basis"));
    });
}

// The counterpart of couponNumber for results that are dates. It calls mapElements itself because
// Sheet::numbers is tied to SheetNumberResult.
SEXP couponDate(const char* function, CouponMeasure measure, SEXP settlement, SEXP maturity,
                SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{function};
        return mapElements<SheetDateResult>(
            function,
            [measure](SheetDay a, SheetDay b, double f, double code) {
                return sheet::couponDate(measure, a, b, f, code);
            },
            s.date(settlement, "settlement"), s.date(maturity, "maturity"),
            s.number(frequency, "frequency"), s.number(basis, "basis"));
    });
}

}  // namespace

extern "C" {

// The arguments stand in the parameter order of sheet::PRICE. The compiler tells dates from
// numbers but not one number from another, so swapping rate and yld would compile and give wrong
// prices. The quoted names are what the messages show.
SEXP PRICE_(SEXP settlement, SEXP maturity, SEXP rate, SEXP yld, SEXP redemption, SEXP frequency,
            SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"PRICE"};
        return s.numbers(sheet::PRICE, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.number(rate, "rate"), s.number(yld, "yld"),
                         s.number(redemption, "redemption"), s.number(frequency, "frequency"),
                         s.number(basis, "basis"));
    });
}

// Shaped like PRICE_, with the price pr in the place of yld.
SEXP YIELD_(SEXP settlement, SEXP maturity, SEXP rate, SEXP pr, SEXP redemption, SEXP frequency,
            SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"YIELD"};
        return s.numbers(sheet::YIELD, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.number(rate, "rate"), s.number(pr, "pr"),
                         s.number(redemption, "redemption"), s.number(frequency, "frequency"),
                         s.number(basis, "basis"));
    });
}

// The first interest date stands before settlement here, and all three dates have the same type,
// so the order matters. The messages use the names first_interest and calc_method, not the C++
// spellings. calc_method is the one flag among these functions and is read with a FlagArgument.
SEXP ACCRINT_(SEXP issue, SEXP firstInterest, SEXP settlement, SEXP rate, SEXP par, SEXP frequency,
              SEXP basis, SEXP calcMethod) {
    return guardRCall([&] {
        const Sheet s{"ACCRINT"};
        return s.numbers(sheet::ACCRINT, s.date(issue, "issue"),
                         s.date(firstInterest, "first_interest"), s.date(settlement, "settlement"),
                         s.number(rate, "rate"), s.number(par, "par"),
                         s.number(frequency, "frequency"), s.number(basis, "basis"),
                         s.flag(calcMethod, "calc_method"));
    });
}

// Takes no maturity and no frequency: the interest runs from issue to settlement as one year
// fraction.
SEXP ACCRINTM_(SEXP issue, SEXP settlement, SEXP rate, SEXP par, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"ACCRINTM"};
        return s.numbers(sheet::ACCRINTM, s.date(issue, "issue"), s.date(settlement, "settlement"),
                         s.number(rate, "rate"), s.number(par, "par"), s.number(basis, "basis"));
    });
}

// PCD and NCD have to go through couponDate and the other measures through couponNumber. A mix-up
// would not be an error: sheet::couponDate treats a measure other than PCD as NCD, and
// sheet::coupon answers one it has no case for as DAYSNC.
SEXP COUPPCD_(SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis) {
    return couponDate("COUPPCD", CouponMeasure::PCD, settlement, maturity, frequency, basis);
}
SEXP COUPNCD_(SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis) {
    return couponDate("COUPNCD", CouponMeasure::NCD, settlement, maturity, frequency, basis);
}
// A count, but returned as a double like the measures in days, so the four share one result type.
SEXP COUPNUM_(SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis) {
    return couponNumber("COUPNUM", CouponMeasure::NUM, settlement, maturity, frequency, basis);
}
SEXP COUPDAYS_(SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis) {
    return couponNumber("COUPDAYS", CouponMeasure::DAYS, settlement, maturity, frequency, basis);
}
SEXP COUPDAYBS_(SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis) {
    return couponNumber("COUPDAYBS", CouponMeasure::DAYBS, settlement, maturity, frequency, basis);
}
// Has no case of its own in sheet::coupon and is answered by the default branch.
SEXP COUPDAYSNC_(SEXP settlement, SEXP maturity, SEXP frequency, SEXP basis) {
    return couponNumber("COUPDAYSNC", CouponMeasure::DAYSNC, settlement, maturity, frequency,
                        basis);
}

// No redemption is passed, because sheet::DURATION sets it to 100 itself.
SEXP DURATION_(SEXP settlement, SEXP maturity, SEXP coupon, SEXP yld, SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"DURATION"};
        return s.numbers(sheet::DURATION, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.number(coupon, "coupon"),
                         s.number(yld, "yld"), s.number(frequency, "frequency"),
                         s.number(basis, "basis"));
    });
}

// Takes the same arguments as DURATION_, since sheet::MDURATION calls DURATION and then uses yld
// and frequency once more for its divisor.
SEXP MDURATION_(SEXP settlement, SEXP maturity, SEXP coupon, SEXP yld, SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"MDURATION"};
        return s.numbers(sheet::MDURATION, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.number(coupon, "coupon"),
                         s.number(yld, "yld"), s.number(frequency, "frequency"),
                         s.number(basis, "basis"));
    });
}

// The four dates have one type, and sheet::ODDFPRICE wants them as issue, settlement,
// first_coupon, maturity in time. Two of them swapped here would compile and then break that order
// element by element.
SEXP ODDFPRICE_(SEXP settlement, SEXP maturity, SEXP issue, SEXP firstCoupon, SEXP rate, SEXP yld,
                SEXP redemption, SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"ODDFPRICE"};
        return s.numbers(sheet::ODDFPRICE, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.date(issue, "issue"),
                         s.date(firstCoupon, "first_coupon"), s.number(rate, "rate"),
                         s.number(yld, "yld"), s.number(redemption, "redemption"),
                         s.number(frequency, "frequency"), s.number(basis, "basis"));
    });
}

// The dates are those of ODDFPRICE_; the second number is the price pr and not a yield.
SEXP ODDFYIELD_(SEXP settlement, SEXP maturity, SEXP issue, SEXP firstCoupon, SEXP rate, SEXP pr,
                SEXP redemption, SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"ODDFYIELD"};
        return s.numbers(sheet::ODDFYIELD, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.date(issue, "issue"),
                         s.date(firstCoupon, "first_coupon"), s.number(rate, "rate"),
                         s.number(pr, "pr"), s.number(redemption, "redemption"),
                         s.number(frequency, "frequency"), s.number(basis, "basis"));
    });
}

// One date fewer than the odd first coupon form: last_interest describes the odd last period, and
// no issue date is needed.
SEXP ODDLPRICE_(SEXP settlement, SEXP maturity, SEXP lastInterest, SEXP rate, SEXP yld,
                SEXP redemption, SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"ODDLPRICE"};
        return s.numbers(sheet::ODDLPRICE, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.date(lastInterest, "last_interest"),
                         s.number(rate, "rate"), s.number(yld, "yld"),
                         s.number(redemption, "redemption"), s.number(frequency, "frequency"),
                         s.number(basis, "basis"));
    });
}

// As in ODDLPRICE_, with pr in the place of yld.
SEXP ODDLYIELD_(SEXP settlement, SEXP maturity, SEXP lastInterest, SEXP rate, SEXP pr,
                SEXP redemption, SEXP frequency, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"ODDLYIELD"};
        return s.numbers(sheet::ODDLYIELD, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.date(lastInterest, "last_interest"),
                         s.number(rate, "rate"), s.number(pr, "pr"),
                         s.number(redemption, "redemption"), s.number(frequency, "frequency"),
                         s.number(basis, "basis"));
    });
}

// The functions of a settlement, a maturity, two numbers and a basis.
#define TANDREL_SHEET_TWO_NUMBERS(NAME, FIRST, SECOND)                                  \
    SEXP NAME##_(SEXP settlement, SEXP maturity, SEXP FIRST, SEXP SECOND, SEXP basis) { \
        return guardRCall([&] {                                                         \
            const Sheet s{#NAME};                                                       \
            return s.numbers(sheet::NAME, s.date(settlement, "settlement"),             \
                             s.date(maturity, "maturity"), s.number(FIRST, #FIRST),     \
                             s.number(SECOND, #SECOND), s.number(basis, "basis"));      \
        });                                                                             \
    }

// NAME serves three times: PRICEDISC gives the routine PRICEDISC_, the call of sheet::PRICEDISC
// and the name in the messages. The two numbers have to follow the order of the sheet function,
// which differs: DISC takes pr and then redemption, RECEIVED takes investment and then discount.
TANDREL_SHEET_TWO_NUMBERS(PRICEDISC, discount, redemption)
TANDREL_SHEET_TWO_NUMBERS(YIELDDISC, pr, redemption)
TANDREL_SHEET_TWO_NUMBERS(DISC, pr, redemption)
TANDREL_SHEET_TWO_NUMBERS(INTRATE, investment, redemption)
TANDREL_SHEET_TWO_NUMBERS(RECEIVED, investment, discount)
#undef TANDREL_SHEET_TWO_NUMBERS

SEXP PRICEMAT_(SEXP settlement, SEXP maturity, SEXP issue, SEXP rate, SEXP yld, SEXP basis) {
    // Takes no redemption and no frequency: sheet::PRICEMAT works per 100 of face value with a
    // single payment at maturity.
    return guardRCall([&] {
        const Sheet s{"PRICEMAT"};
        return s.numbers(sheet::PRICEMAT, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.date(issue, "issue"),
                         s.number(rate, "rate"), s.number(yld, "yld"), s.number(basis, "basis"));
    });
}

// The dates match PRICEMAT_, and pr is the price per 100 without the interest accrued since issue.
SEXP YIELDMAT_(SEXP settlement, SEXP maturity, SEXP issue, SEXP rate, SEXP pr, SEXP basis) {
    return guardRCall([&] {
        const Sheet s{"YIELDMAT"};
        return s.numbers(sheet::YIELDMAT, s.date(settlement, "settlement"),
                         s.date(maturity, "maturity"), s.date(issue, "issue"),
                         s.number(rate, "rate"), s.number(pr, "pr"), s.number(basis, "basis"));
    });
}

// The Treasury bill functions: a settlement, a maturity and one number.
#define TANDREL_SHEET_BILL(NAME, VALUE)                                              \
    SEXP NAME##_(SEXP settlement, SEXP maturity, SEXP VALUE) {                       \
        return guardRCall([&] {                                                      \
            const Sheet s{#NAME};                                                    \
            return s.numbers(sheet::NAME, s.date(settlement, "settlement"),          \
                             s.date(maturity, "maturity"), s.number(VALUE, #VALUE)); \
        });                                                                          \
    }

// There is no basis argument, as the bill formulas have their 360 and 365 built in. TBILLPRICE and
// TBILLEQ start from a discount rate, TBILLYIELD from a price.
TANDREL_SHEET_BILL(TBILLPRICE, discount)
TANDREL_SHEET_BILL(TBILLYIELD, pr)
TANDREL_SHEET_BILL(TBILLEQ, discount)
#undef TANDREL_SHEET_BILL

SEXP YEARFRAC_(SEXP startDate, SEXP endDate, SEXP basis) {
    // The dates need not be in order, as sheet::YEARFRAC sorts them itself.
    return guardRCall([&] {
        const Sheet s{"YEARFRAC"};
        return s.numbers(sheet::YEARFRAC, s.date(startDate, "start_date"),
                         s.date(endDate, "end_date"), s.number(basis, "basis"));
    });
}

}  // extern "C"
