// The arguments of the R calendar functions. Each reads one R vector in place (it copies and
// owns nothing): read(j, stored) gives element j in a plain form, or false when it is NA, and
// throws std::range_error naming the function, the argument and the element when it is
// unusable; value(stored) makes what the native function takes.
#ifndef TANDREL_CALENDAR_R_API_ARGUMENTS_H
#define TANDREL_CALENDAR_R_API_ARGUMENTS_H

#include <tandrel/business_calendar.h>
#include <tandrel/calendar.h>
#include <tandrel/classic.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "../r_days.h"

namespace tandrel {
namespace rapi {

// What an argument throws for an unusable element. The message names the element already, so
// the element loop passes it on as it is.
struct ArgumentError : std::range_error {
    using std::range_error::range_error;
};

// Where an argument belongs, for messages: "diffDays: date2[3] ...".
struct ArgumentName {
    const char* function;
    const char* argument;

    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void failAt(R_xlen_t j, const std::string& problem) const;
};

// A fixed set of names, each standing for a code; codes count up from firstCode.
struct NameTable {
    const std::string* names;
    int count;
    int firstCode;
};

namespace detail {

using tandrel::detail::julianDayOfRDays;

// The Julian day number of exact "YYYY-MM-DD" text naming a real day; -1 for any other text.
int julianDayOfIsoText(const char* text);

}  // namespace detail

// A supported day as the element loop carries it. The FinDate is made only in the call that
// takes it: a FinDate copied right after it was written field by field makes the processor
// wait for the fields to reach memory, which costs more than the rest of a day count.
struct Day {
    int jdn;
    operator FinDate() const { return FinDate(jdn - FinDate::R_Offset); }
};

// Dates as R day counts (a Date vector, integer or double; a fraction of a day counts as the
// day it falls in) or as "YYYY-MM-DD" text. A day outside the supported ones is refused.
class DateArgument {
  public:
    using Stored = int;  // the Julian day number
    DateArgument(SEXP x, ArgumentName name);
    R_xlen_t size() const { return size_; }
    SEXP object() const { return x_; }
    const ArgumentName& name() const { return name_; }
    // The day counts when they are stored as doubles, for loops of their own; else null.
    const double* doubleDays() const { return days_; }
    static Day value(int jdn) { return Day{jdn}; }
    bool read(R_xlen_t j, int& jdn) const {
        if (days_) {
            if (std::isnan(days_[j])) return false;
            if (!detail::julianDayOfRDays(days_[j], jdn)) failOutside(j);
        } else if (wholeDays_) {
            if (wholeDays_[j] == NA_INTEGER) return false;
            if (!detail::julianDayOfRDays(wholeDays_[j], jdn)) failOutside(j);
        } else {
            if (texts_[j] == NA_STRING) return false;
            jdn = julianDayOfText(j);
        }
        return true;
    }

  private:
    [[noreturn]] void failOutside(R_xlen_t j) const;
    int julianDayOfText(R_xlen_t j) const;

    SEXP x_;
    ArgumentName name_;
    R_xlen_t size_;
    const double* days_;    // double storage
    const int* wholeDays_;  // integer storage
    const SEXP* texts_;     // character storage
};

// Any number, integer or double storage.
class NumberArgument {
  public:
    using Stored = double;
    NumberArgument(SEXP x, ArgumentName name);
    static double value(double number) { return number; }
    R_xlen_t size() const { return size_; }
    SEXP object() const { return x_; }
    const ArgumentName& name() const { return name_; }
    bool read(R_xlen_t j, double& number) const {
        if (integers_) {
            if (integers_[j] == NA_INTEGER) return false;
            number = integers_[j];
            return true;
        }
        number = reals_[j];
        return !std::isnan(number);
    }

  private:
    SEXP x_;
    ArgumentName name_;
    R_xlen_t size_;
    const double* reals_;
    const int* integers_;
};

// Whole numbers that fit an int, in integer or double storage.
class WholeNumberArgument {
  public:
    using Stored = int;
    WholeNumberArgument(SEXP x, ArgumentName name) : numbers_(x, name) {}
    static int value(int whole) { return whole; }
    R_xlen_t size() const { return numbers_.size(); }
    SEXP object() const { return numbers_.object(); }
    bool read(R_xlen_t j, int& whole) const {
        double number;
        if (!numbers_.read(j, number)) return false;
        if (!(number == std::trunc(number) && std::fabs(number) <= INT_MAX))
            failNotWhole(j, number);
        whole = static_cast<int>(number);
        return true;
    }

  private:
    [[noreturn]] void failNotWhole(R_xlen_t j, double number) const;

    NumberArgument numbers_;
};

// The n of a weekday in its month: 1 to 5 from the month's start, -1 to -5 from its end.
class WeekdayOrdinalArgument {
  public:
    using Stored = int;
    WeekdayOrdinalArgument(SEXP x, ArgumentName name) : numbers_(x, name) {}
    static int value(int n) { return n; }
    R_xlen_t size() const { return numbers_.size(); }
    SEXP object() const { return numbers_.object(); }
    bool read(R_xlen_t j, int& n) const {
        double number;
        if (!numbers_.read(j, number)) return false;
        if (!(number == std::trunc(number) && number != 0 && std::fabs(number) <= 5))
            failOutside(j, number);
        n = static_cast<int>(number);
        return true;
    }

  private:
    [[noreturn]] void failOutside(R_xlen_t j, double number) const;

    NumberArgument numbers_;
};

// A period as text: a whole count, its sign optional, and a unit, D (business days), W, M or Y,
// in either case: "3D", "2W", "6M", "1Y", "-1M".
struct Period {
    int count;
    PeriodUnit unit;
};

class PeriodArgument {
  public:
    using Stored = Period;
    PeriodArgument(SEXP x, ArgumentName name);
    static Period value(Period period) { return period; }
    R_xlen_t size() const { return size_; }
    SEXP object() const { return x_; }
    bool read(R_xlen_t j, Period& period) const {
        if (texts_[j] == NA_STRING) return false;
        if (texts_[j] != lastText_) parse(j);
        period = last_;
        return true;
    }

  private:
    // Reads the period at j and remembers it as the last one read.
    void parse(R_xlen_t j) const;

    SEXP x_;
    ArgumentName name_;
    R_xlen_t size_;
    const SEXP* texts_;
    // Periods mostly repeat, and R keeps one copy of each string.
    mutable SEXP lastText_ = nullptr;
    mutable Period last_{0, PeriodUnit::BusinessDays};
};

// TRUE or FALSE.
class FlagArgument {
  public:
    using Stored = bool;
    FlagArgument(SEXP x, ArgumentName name);
    static bool value(bool flag) { return flag; }
    R_xlen_t size() const { return size_; }
    SEXP object() const { return x_; }
    bool read(R_xlen_t j, bool& flag) const {
        if (flags_[j] == NA_LOGICAL) return false;
        flag = flags_[j] != 0;
        return true;
    }

  private:
    SEXP x_;
    R_xlen_t size_;
    const int* flags_;
};

// One of the names of a table, as text; where the table allows it, also the code itself as a
// whole number. The value is the code.
class CodeArgument {
  public:
    using Stored = int;
    CodeArgument(SEXP x, ArgumentName name, NameTable table, bool codesAccepted);
    static int value(int code) { return code; }
    R_xlen_t size() const { return size_; }
    SEXP object() const { return x_; }
    bool read(R_xlen_t j, int& code) const {
        if (texts_) {
            if (texts_[j] == NA_STRING) return false;
            code = texts_[j] == lastText_ ? lastCode_ : lookUp(j);
            return true;
        }
        const double number = reals_ ? reals_[j] : integers_[j];
        if (reals_ ? std::isnan(number) : integers_[j] == NA_INTEGER) return false;
        if (!(number == std::trunc(number) && number >= table_.firstCode &&
              number < table_.firstCode + table_.count))
            failUnknown(j);
        code = static_cast<int>(number);
        return true;
    }

  private:
    // The code of the known name at j, remembered as the last match.
    int lookUp(R_xlen_t j) const;
    [[noreturn]] void failUnknown(R_xlen_t j) const;

    SEXP x_;
    ArgumentName name_;
    R_xlen_t size_;
    NameTable table_;
    bool codesAccepted_;
    const SEXP* texts_;    // names
    const double* reals_;  // codes in double storage
    const int* integers_;  // codes in integer storage
    // Names mostly repeat (one convention for a whole vector), and R keeps one copy of each
    // string, so the last match is remembered by address.
    mutable SEXP lastText_ = nullptr;
    mutable int lastCode_ = -1;
};

}  // namespace rapi
}  // namespace tandrel

#endif  // TANDREL_CALENDAR_R_API_ARGUMENTS_H
