// The calendars the R functions have built, kept for the calls after: building a market's
// calendar costs far more than a scalar query on it.
#ifndef TANDREL_CALENDAR_R_API_CALENDAR_CACHE_H
#define TANDREL_CALENDAR_R_API_CALENDAR_CACHE_H

#include <tandrel/business_calendar.h>

#include <functional>
#include <memory>
#include <string>

namespace tandrel {
namespace rapi {

using SharedCalendar = std::shared_ptr<const BusinessCalendar>;

// The calendar of the built-in names joined in `key`, built by `build` the first time.
SharedCalendar cachedByNames(const std::string& key,
                             const std::function<BusinessCalendar()>& build);

// The calendar of a businessCalendar() object, built by `build` unless the object's four fields
// are the very R objects of a recent call. The cache holds those objects, so none is freed while
// it is cached and R copies any of them before changing it: the same objects mean the same
// calendar.
SharedCalendar cachedByFields(SEXP fields, const std::function<BusinessCalendar()>& build);

}  // namespace rapi
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_R_API_CALENDAR_CACHE_H
