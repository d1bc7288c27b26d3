// The FinDate rolls under a business calendar.
#include <tandrel/business_calendar.h>

namespace tandrel {

bool FinDate::isBusDay(const BusinessCalendar& calendar) const { return calendar.isBusDay(*this); }

FinDate FinDate::prevBusDay(const BusinessCalendar& calendar) const {
    return calendar.prevBusDay(*this);
}

FinDate FinDate::nextBusDay(const BusinessCalendar& calendar) const {
    return calendar.nextBusDay(*this);
}

// Unlike the weekends-only roll, the next business day may be weeks away, so the year is
// compared too.
FinDate FinDate::modNextBusDay(const BusinessCalendar& calendar) const {
    FinDate next = calendar.nextBusDay(*this);
    bool sameMonth = next.getMonth() == getMonth() && next.getYear() == getYear();
    return sameMonth ? next : calendar.prevBusDay(*this);
}

FinDate FinDate::modPrevBusDay(const BusinessCalendar& calendar) const {
    return calendar.modifiedPreceding(*this);
}

}  // namespace tandrel
