// The FinEnum counts and the lookups in the display-string tables.
#include <tandrel/calendar.h>

#include <algorithm>
#include <iterator>

#include "enumerators.h"

namespace tandrel {

int defaultAdjustment = 0;

namespace FinEnum {

int numBondFeature = 7;
int numDayCountConvention = 10;
int numMonthEndAdjustment = 2;
int numAccrualConvention = 3;
int numCashFlowType = 5;
int numCalcMode = 2;

namespace {

// The count is client-writable, so it is read on every call and never trusted past the table.
template <int N>
int enumeratorOf(const std::string (&table)[N], int count, const std::string& text,
                 const char* function) {
    int searched = std::min(count, N);
    for (int i = 0; i < searched; ++i)
        if (table[i] == text) return i;
    throw std::range_error(std::string("Invalid string in ") + function);
}

}  // namespace

// _str checks against the whole table, not the client-set count: every enumerator has a string.
#define TANDREL_FINENUM_CONVERSIONS(E)                                           \
    std::string E##_str(E value) {                                               \
        const E last = static_cast<E>(std::size(E##Str) - 1);                    \
        return E##Str[detail::checkedEnumerator(value, E(0), last,               \
                                                "Invalid value in " #E "_str")]; \
    }                                                                            \
    E E##_for(std::string text) {                                                \
        return static_cast<E>(enumeratorOf(E##Str, num##E, text, #E "_for"));    \
    }

TANDREL_FINENUM_CONVERSIONS(BondFeature)
TANDREL_FINENUM_CONVERSIONS(DayCountConvention)
TANDREL_FINENUM_CONVERSIONS(MonthEndAdjustment)
TANDREL_FINENUM_CONVERSIONS(AccrualConvention)
TANDREL_FINENUM_CONVERSIONS(CashFlowType)
TANDREL_FINENUM_CONVERSIONS(CalcMode)

#undef TANDREL_FINENUM_CONVERSIONS

}  // namespace FinEnum
}  // namespace tandrel
