// The .Call routines behind bond() objects: the Bond an R bond describes, its schedule and cash
// flows, and its measures at settlement dates, one element loop for them all.
#include <tandrel/bonds.h>
#include <tandrel/interface.h>

#include <cmath>
#include <cstring>

#include "../../calendar/r_api/arguments.h"
#include "../../calendar/r_api/calendar_argument.h"
#include "../../calendar/r_api/elementwise.h"
#include "../../calendar/r_days.h"
#include "../../call_routines.h"
#include "../../interface/r_strings.h"

namespace {

using namespace tandrel;
using namespace tandrel::rapi;

// The fields of an R bond, in the order bond() writes them.
enum Field {
    // The position of each enumerator is the position of that element in the R list, so
    // VECTOR_ELT(bond, field) reads it. A reordering here has to be matched in fieldNames and in
    // the list that bond() builds.
    Maturity,
    Coupon,
    Frequency,
    Convention,
    Issue,
    FirstCoupon,
    LastCoupon,
    Redemption,
    EndOfMonth,
    Calendar,
    YieldConvention,
    FieldCount
};

// Indexed by Field and used for messages. The list itself is read by position, so the R names of
// its elements are not checked.
const char* const fieldNames[FieldCount] = {
    "maturity",   "coupon",     "frequency",  "convention", "issue",          "firstCoupon",
    "lastCoupon", "redemption", "endOfMonth", "calendar",   "yieldConvention"};

// Marked noreturn, so the field readers below can end in it without returning a value.
[[noreturn]] void failField(const char* function, Field field, const char* problem) {
    throw std::range_error(std::string(function) + ": " + fieldNames[field] + " " + problem);
}

// The type is compared first, so NULL fails before its length is asked for. The match is exact: an
// integer does not pass as REALSXP.
bool isScalar(SEXP x, SEXPTYPE type) {
    return TYPEOF(x) == static_cast<int>(type) && XLENGTH(x) == 1;
}

// Takes an integer or a double, as R stores 2L and 2 differently. A double NA is a NaN, so isnan
// refuses both, while infinities pass through to the caller.
double numberField(SEXP bond, Field field, const char* function) {
    SEXP x = VECTOR_ELT(bond, field);
    if (isScalar(x, INTSXP) && INTEGER(x)[0] != NA_INTEGER) return INTEGER(x)[0];
    if (isScalar(x, REALSXP) && !std::isnan(REAL(x)[0])) return REAL(x)[0];
    failField(function, field, "must be one number");
}

// The value goes from R's day count to a Julian day and back: R_Offset is taken off again because
// this FinDate constructor is handed R's count. datesToR takes off the same offset on the way out.
FinDate dateField(SEXP bond, Field field, const char* function) {
    SEXP x = VECTOR_ELT(bond, field);
    int jdn;
    // failField does not return, so jdn is read below only after julianDayOfRDays has accepted the
    // value.
    if (!(isScalar(x, REALSXP) && tandrel::detail::julianDayOfRDays(REAL(x)[0], jdn)))
        failField(function, field, "must be one date");
    return FinDate(jdn - FinDate::R_Offset);
}

// Comparing with NA_STRING by address is enough, because R keeps one such object. The label given
// to appendUtf8 has the form "bondPrice: convention".
std::string textField(SEXP bond, Field field, const char* function) {
    SEXP x = VECTOR_ELT(bond, field);
    if (!isScalar(x, STRSXP) || STRING_ELT(x, 0) == NA_STRING)
        failField(function, field, "must be one string");
    std::vector<std::string> text;
    tandrel::detail::appendUtf8(x, 1, text, std::string(function) + ": " + fieldNames[field]);
    return text[0];
}

// The match is exact, case included. "Street" is the plain case and maps to BF_NONE.
FinEnum::BondFeature yieldConventionOf(const std::string& name, const char* function) {
    if (name == "Street") return FinEnum::BF_NONE;
    if (name == "Moosmuller") return FinEnum::BF_MOOSMULLER;
    if (name == "Braess-Fangmeyer") return FinEnum::BF_BRAESS_FANGMEYER;
    failField(function, YieldConvention,
              "must be \"Street\", \"Moosmuller\" or \"Braess-Fangmeyer\"");
}

// The library's message under the R function's name.
std::string inFunction(const char* function, const char* message) {
    // sizeof counts the closing zero, so sizeof prefix - 1 is 6, the length of "Bond: ". Under
    // bondSchedule, "Bond: x" becomes "bondSchedule: x", and a message without the prefix is kept
    // whole.
    static const char prefix[] = "Bond: ";
    if (std::strncmp(message, prefix, sizeof prefix - 1) == 0) message += sizeof prefix - 1;
    return std::string(function) + ": " + message;
}

// Fills BondTerms from the list and builds the Bond from them. The field readers put the function
// name in their own messages, so most of them run before the try, whose handler would add the name
// again.
Bond bondOf(SEXP bond, const char* function) {
    // The length test keeps each later VECTOR_ELT with a Field index inside the list.
    if (TYPEOF(bond) != VECSXP || XLENGTH(bond) != FieldCount)
        throw std::range_error(std::string(function) + ": bond must be made by bond()");
    BondTerms terms(dateField(bond, Maturity, function), numberField(bond, Coupon, function));
    const double frequency = numberField(bond, Frequency, function);
    // Casting an out-of-range double to int is undefined, hence the bound. 2.0 gives 2, while 2.5
    // gives 0; infinity equals its own trunc but fails the bound, so it gives 0 too.
    terms.frequency = frequency == std::trunc(frequency) && std::fabs(frequency) < 1e6
                          ? static_cast<int>(frequency)
                          : 0;
    terms.redemption = numberField(bond, Redemption, function);
    SEXP eom = VECTOR_ELT(bond, EndOfMonth);
    // A logical in R is an int with three states. NA_LOGICAL is nonzero and would read as TRUE
    // below if it were let through.
    if (!isScalar(eom, LGLSXP) || LOGICAL(eom)[0] == NA_LOGICAL)
        failField(function, EndOfMonth, "must be TRUE or FALSE");
    terms.monthEnd = LOGICAL(eom)[0] ? FinEnum::ME_ADJUST_IF_EOM : FinEnum::ME_NONE;
    terms.yieldConvention = yieldConventionOf(textField(bond, YieldConvention, function), function);
    // The members are references into terms, so the loop writes straight to it. A NULL element
    // clears the flag and leaves the date as it was.
    const struct {
        Field field;
        bool& has;
        FinDate& date;
    } optional[] = {{Issue, terms.hasIssue, terms.issue},
                    {FirstCoupon, terms.hasFirstCoupon, terms.firstCoupon},
                    {LastCoupon, terms.hasLastCoupon, terms.lastCoupon}};
    for (const auto& o : optional) {
        o.has = VECTOR_ELT(bond, o.field) != R_NilValue;
        if (o.has) o.date = dateField(bond, o.field, function);
    }
    const std::string convention = textField(bond, Convention, function);
    try {
        terms.dayCount = BondDayCount::named(convention);
        SEXP calendar = VECTOR_ELT(bond, Calendar);
        // The business day convention is not a field of the R bond: with a calendar it is
        // Following, and without one none is passed.
        if (calendar == R_NilValue) return Bond(terms);
        return Bond(terms, *calendarArgument(calendar, function), BusDayConvention::Following);
    } catch (const std::range_error& e) {
        throw std::range_error(inFunction(function, e.what()));
    }
}

// The vector comes back unprotected, so a caller that allocates again has to protect it first, as
// bondCashFlows_ does. It holds bare day numbers without the Date class.
SEXP datesToR(const std::vector<FinDate>& dates) {
    return callR([&] {
        SEXP x = Rf_protect(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(dates.size())));
        for (size_t k = 0; k < dates.size(); ++k)
            REAL(x)[k] = static_cast<double>(dates[k].getJDN()) - FinDate::R_Offset;
        Rf_unprotect(1);
        return x;
    });
}

// The measures of bondMeasure_, by the code the R functions send.
enum Measure {
    // The codes count from 0 and index both tables in bondMeasure_, whose range check uses the
    // first and last of them. A new measure has to fit all of these.
    Accrued,
    DirtyPrice,
    CleanPrice,
    YieldOfClean,
    YieldOfDirty,
    Macaulay,
    Modified,
    Convexity
};

}  // namespace

extern "C" {

// The feature of a valid bond, as FinEnum names it; bond() and print call it, under the name
// of the R function for the messages.
SEXP bondFeature_(SEXP bond, SEXP function) {
    // Building the Bond does the validation: a bad list throws under the given name before the
    // feature is read.
    return guardRCall([&] {
        if (!isScalar(function, STRSXP) || STRING_ELT(function, 0) == NA_STRING)
            throw std::range_error("bondFeature_: function must be one string");
        const std::string name = CHAR(STRING_ELT(function, 0));
        const FinEnum::BondFeature feature = bondOf(bond, name.c_str()).feature();
        return callR([feature] { return Rf_mkString(FinEnum::BondFeatureStr[feature].c_str()); });
    });
}

SEXP bondSchedule_(SEXP bond) {
    return guardRCall([&] {
        const char* function = "bondSchedule";
        const Bond b = bondOf(bond, function);
        // bondOf has already named the function in its errors, so it stays outside this try.
        try {
            return datesToR(b.schedule());
        } catch (const std::range_error& e) {
            throw std::range_error(inFunction(function, e.what()));
        }
    });
}

// A list of date, type, amount, accrualStart, accrualEnd, accrualFraction; the R function
// makes it a data frame. NULL settlement: every flow.
SEXP bondCashFlows_(SEXP bond, SEXP settlement) {
    return guardRCall([&] {
        const char* function = "bondCashFlows";
        const Bond b = bondOf(bond, function);
        std::vector<BondCashFlow> flows;
        try {
            if (settlement == R_NilValue) {
                flows = b.cashFlows();
            } else {
                int jdn;
                // Thrown with the "Bond: " prefix because the handler below swaps that for the
                // function name.
                if (!(isScalar(settlement, REALSXP) &&
                      tandrel::detail::julianDayOfRDays(REAL(settlement)[0], jdn)))
                    throw std::range_error("Bond: settlement must be one date");
                flows = b.cashFlows(FinDate(jdn - FinDate::R_Offset));
            }
        } catch (const std::range_error& e) {
            throw std::range_error(inFunction(function, e.what()));
        }
        std::vector<FinDate> dates, starts, ends;
        for (const auto& f : flows) {
            dates.push_back(f.date);
            starts.push_back(f.accrualStart);
            ends.push_back(f.accrualEnd);
        }
        // Shield protects each vector while the next ones and the list are allocated, and lets go
        // after the list holds them.
        Rcpp::Shield<SEXP> date(datesToR(dates)), start(datesToR(starts)), end(datesToR(ends));
        return callR([&] {
            const R_xlen_t n = static_cast<R_xlen_t>(flows.size());
            // Only the list is protected here. Each new vector is stored in it at once, so it is
            // reachable when the next allocation, Rf_mkChar in the loop included, runs the garbage
            // collector.
            SEXP result = Rf_protect(Rf_allocVector(VECSXP, 6));
            SEXP type = Rf_allocVector(STRSXP, n);
            SET_VECTOR_ELT(result, 1, type);
            SEXP amount = Rf_allocVector(REALSXP, n);
            SET_VECTOR_ELT(result, 2, amount);
            SEXP fraction = Rf_allocVector(REALSXP, n);
            SET_VECTOR_ELT(result, 5, fraction);
            for (R_xlen_t k = 0; k < n; ++k) {
                SET_STRING_ELT(type, k, Rf_mkChar(FinEnum::CashFlowTypeStr[flows[k].type].c_str()));
                REAL(amount)[k] = flows[k].amount;
                REAL(fraction)[k] = flows[k].accrualFraction;
            }
            SET_VECTOR_ELT(result, 0, date);
            SET_VECTOR_ELT(result, 3, start);
            SET_VECTOR_ELT(result, 4, end);
            Rf_unprotect(1);
            return result;
        });
    });
}

// One measure of the bond at each settlement date, recycled with the values (yields or prices).
SEXP bondMeasure_(SEXP bond, SEXP settlement, SEXP value, SEXP measure) {
    return guardRCall([&] {
        // The check comes before code is used as an index into the two tables.
        if (!isScalar(measure, INTSXP) || INTEGER(measure)[0] < Accrued ||
            INTEGER(measure)[0] > Convexity)
            throw std::range_error("bondMeasure_: unknown measure");
        const int code = INTEGER(measure)[0];
        // Both tables are indexed by Measure: code 3, YieldOfClean, gives "bondYield" and "price".
        static const char* const functions[] = {"bondAccrued",  "bondPrice",    "bondPrice",
                                                "bondYield",    "bondYield",    "bondDuration",
                                                "bondDuration", "bondConvexity"};
        static const char* const values[] = {"settlement", "yield", "yield", "price",
                                             "price",      "yield", "yield", "yield"};
        const char* function = functions[code];
        // Built once, ahead of the loop, and held by reference in measureAt, so a bad bond fails
        // before an element is looked at.
        const Bond b = bondOf(bond, function);
        DateArgument dates(settlement, {function, "settlement"});
        NumberArgument numbers(value, {function, values[code]});
        // The return type is deduced, so all the branches have to return the same type. Under
        // Accrued x is ignored, though value is still read as an argument.
        auto measureAt = [&b, code](Day day, double x) {
            const FinDate s = day;
            switch (code) {
                case Accrued:
                    return b.accrued(s);
                case DirtyPrice:
                    return b.dirtyPrice(s, x);
                case CleanPrice:
                    return b.cleanPrice(s, x);
                case YieldOfClean:
                    return b.yield(s, x, true);
                case YieldOfDirty:
                    return b.yield(s, x, false);
                case Macaulay:
                    return b.macaulayDuration(s, x);
                case Modified:
                    return b.modifiedDuration(s, x);
                // Stands for Convexity, the one code left after the range check.
                default:
                    return b.convexity(s, x);
            }
        };
        try {
            return mapElements<NumberResult>(function, measureAt, dates, numbers);
        } catch (const ArgumentError&) {
            // Rethrown as it is, so an argument's message skips the rewriting in the next handler.
            throw;
        } catch (const std::range_error& e) {
            // "bondPrice: element 2: Bond: ..." reads better without the class.
            std::string message = e.what();
            // The prefix stands after the element number here, so it is searched for, not compared
            // at the start as inFunction does.
            const std::string cls = "Bond: ";
            const size_t at = message.find(cls);
            if (at != std::string::npos) message.erase(at, cls.size());
            throw std::range_error(message);
        }
    });
}

}  // extern "C"
