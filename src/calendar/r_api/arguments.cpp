// Reading and checking the arguments of the R calendar functions: the storage each accepts, and
// the messages for unusable elements.
#include "arguments.h"

#include <tandrel/interface.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "../../interface/r_region.h"

namespace tandrel {
namespace rapi {

namespace {

// Text for a message; text beyond ASCII is not shown, since its encoding is not known here.
std::string quoted(SEXP text) {
    const std::string chars(CHAR(text));
    // The loop reads the bytes as unsigned char because plain char may be signed, and a byte above
    // 127 would then compare as negative and slip through.
    for (unsigned char c : chars)
        if (c > 127) return "a non-ASCII text";
    return "\"" + chars + "\"";
}

// With firstCode 0 and three names the result reads 0..2 or "A", "B", "C"; the code range appears
// only where codes are accepted.
std::string listOf(const NameTable& table, bool codesAccepted) {
    std::string list;
    if (codesAccepted) {
        list = to_string(table.firstCode) + ".." + to_string(table.firstCode + table.count - 1) +
               " or ";
    }
    for (int k = 0; k < table.count; ++k) list += (k > 0 ? ", \"" : "\"") + table.names[k] + "\"";
    return list;
}

using tandrel::detail::dataOf;

const double* reals(SEXP x) {
    return dataOf(x, [](SEXP v) { return REAL(v); });
}
const int* integers(SEXP x) {
    return dataOf(x, [](SEXP v) { return INTEGER(v); });
}
const int* logicals(SEXP x) {
    return dataOf(x, [](SEXP v) { return LOGICAL(v); });
}
const SEXP* strings(SEXP x) {
    return dataOf(x, [](SEXP v) { return STRING_PTR_RO(v); });
}

// A factor is also stored as INTSXP, but its integers are positions in its levels, so it does not
// count as a number.
bool isNumber(SEXP x) { return TYPEOF(x) == REALSXP || (TYPEOF(x) == INTSXP && !Rf_isFactor(x)); }

// NA as R users write it, whatever the argument: logical, read as integer NA throughout.
bool isAllMissing(SEXP x) {
    if (TYPEOF(x) != LGLSXP) return false;
    const int* flags = logicals(x);
    // An empty logical vector passes too, since all_of is true of an empty range, while a single
    // TRUE or FALSE refuses the whole vector. R uses the same int for NA_LOGICAL and NA_INTEGER,
    // so callers can read this storage through their integer pointer.
    return std::all_of(flags, flags + Rf_xlength(x), [](int v) { return v == NA_LOGICAL; });
}

}  // namespace

void ArgumentName::fail(const std::string& problem) const {
    throw ArgumentError(std::string(function) + ": " + argument + " " + problem);
}

void ArgumentName::failAt(R_xlen_t j, const std::string& problem) const {
    // j counts from 0 and R from 1, so j = 2 is reported as [3].
    throw ArgumentError(std::string(function) + ": " + argument + "[" + to_string(j + 1) + "] " +
                        problem);
}

int detail::julianDayOfIsoText(const char* text) {
    // The length is tested first, so every fixed position read below lies inside the text.
    if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return -1;
    int fields[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f) {
        for (int k = 0; k < lengths[f]; ++k) {
            const char c = text[starts[f] + k];
            if (c < '0' || c > '9') return -1;
            fields[f] = 10 * fields[f] + (c - '0');
        }
    }
    const int year = fields[0], month = fields[1], day = fields[2];
    // The month is checked before it is passed to daysInMonth. "2023-02-29" gets this far and
    // gives -1, because that February has 28 days.
    if (month < 1 || month > 12 || day < 1 || day > FinDate::daysInMonth(month, year)) return -1;
    return FinDate::mdy2jdn(month, day, year);
}

// ---- Dates and instants --------------------------------------------------------------------

DateArgument::DateArgument(SEXP x, ArgumentName name)
    : x_(x),
      name_(name),
      size_(Rf_xlength(x)),
      days_(nullptr),
      wholeDays_(nullptr),
      texts_(nullptr) {
    // Each branch sets one of the three pointers, and read() chooses the storage by which one is
    // not null. A factor matches no branch and is refused.
    if (TYPEOF(x) == REALSXP)
        days_ = reals(x);
    else if (TYPEOF(x) == INTSXP && !Rf_isFactor(x))
        wholeDays_ = integers(x);
    else if (TYPEOF(x) == STRSXP)
        texts_ = strings(x);
    else if (isAllMissing(x))
        wholeDays_ = logicals(x);
    else
        name.fail("must be a Date, POSIXct or \"YYYY-MM-DD\" character vector");
}

void DateArgument::failOutside(R_xlen_t j) const {
    name_.failAt(j, tandrel::detail::outsideSupportedDates);
}

int DateArgument::julianDayOfText(R_xlen_t j) const {
    const int jdn = detail::julianDayOfIsoText(CHAR(texts_[j]));
    // Only the exact form passes: "2024-2-9" is refused for its missing zeros.
    if (jdn < 0) name_.failAt(j, "is " + quoted(texts_[j]) + ", not a date of the form YYYY-MM-DD");
    return jdn;
}

// ---- Numbers, flags and codes --------------------------------------------------------------

NumberArgument::NumberArgument(SEXP x, ArgumentName name)
    : x_(x), name_(name), size_(Rf_xlength(x)), reals_(nullptr), integers_(nullptr) {
    if (TYPEOF(x) == REALSXP)
        reals_ = reals(x);
    else if (isNumber(x))
        integers_ = integers(x);
    else if (isAllMissing(x))
        integers_ = logicals(x);
    else
        name.fail("must be numeric");
}

// Reached for a fraction such as 2.5, for an infinity and for anything beyond INT_MAX in size.
// That includes -2147483648, which R's integers keep for NA.
void WholeNumberArgument::failNotWhole(R_xlen_t j, double number) const {
    numbers_.name().failAt(j,
                           "is " + to_string(number) + ", not a whole number within the int range");
}

void WeekdayOrdinalArgument::failOutside(R_xlen_t j, double number) const {
    numbers_.name().failAt(j, "is " + to_string(number) + ", not one of 1..5 or -5..-1");
}

// Only character storage is taken, so a plain logical NA is refused here, unlike in the date,
// number and code arguments; a missing period has to be NA_character_.
PeriodArgument::PeriodArgument(SEXP x, ArgumentName name)
    : x_(x), name_(name), size_(Rf_xlength(x)), texts_(nullptr) {
    if (TYPEOF(x) == STRSXP)
        texts_ = strings(x);
    else
        name.fail("must be text such as \"3D\", \"2W\", \"6M\" or \"1Y\"");
}

void PeriodArgument::parse(R_xlen_t j) const {
    const char* text = CHAR(texts_[j]);
    const char* c = text;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    long long count = 0;
    int digits = 0;
    // Ten digits at most are taken, which keeps count far inside long long. An eleventh digit is
    // left at c and fails as a unit.
    for (; *c >= '0' && *c <= '9' && digits < 10; ++c, ++digits) count = 10 * count + (*c - '0');
    static const char units[] = "DWMY";
    const char upper = static_cast<char>(*c & ~0x20);  // the unit in either case
    // strchr would find the terminator of units if asked for '\0'. Both the end of the text and a
    // space (0x20 with that bit cleared) turn into '\0', so it is ruled out first.
    const char* unit = upper != '\0' ? std::strchr(units, upper) : nullptr;
    // c[1] is read only once a unit has been found at c, so the read never passes the terminator.
    if (digits == 0 || unit == nullptr || c[1] != '\0' || count > INT_MAX)
        name_.failAt(j, "is " + quoted(texts_[j]) +
                            ", not a period such as \"3D\" (business days), \"2W\", \"6M\", "
                            "\"1Y\" or \"-1M\"");
    // The position in units becomes the enum value, so PeriodUnit must keep the order D, W, M, Y:
    // "-1m" gives count -1 and position 2. Both fields are set only after the checks, so refused
    // text is never remembered.
    last_ = {static_cast<int>(negative ? -count : count), static_cast<PeriodUnit>(unit - units)};
    lastText_ = texts_[j];
}

FlagArgument::FlagArgument(SEXP x, ArgumentName name)
    : x_(x), size_(Rf_xlength(x)), flags_(nullptr) {
    if (TYPEOF(x) != LGLSXP) name.fail("must be logical");
    flags_ = logicals(x);
}

CodeArgument::CodeArgument(SEXP x, ArgumentName name, NameTable table, bool codesAccepted)
    : x_(x),
      name_(name),
      size_(Rf_xlength(x)),
      table_(table),
      codesAccepted_(codesAccepted),
      texts_(nullptr),
      reals_(nullptr),
      integers_(nullptr) {
    // Where codes are not accepted, numbers skip both numeric branches and end in the failure
    // below, but an all-NA logical vector still passes.
    if (TYPEOF(x) == STRSXP)
        texts_ = strings(x);
    else if (codesAccepted && isNumber(x) && TYPEOF(x) == REALSXP)
        reals_ = reals(x);
    else if (codesAccepted && isNumber(x))
        integers_ = integers(x);
    else if (isAllMissing(x))
        integers_ = logicals(x);
    else
        name.fail(std::string("must be ") + (codesAccepted ? "a number or " : "") +
                  "text, one of " + listOf(table, codesAccepted));
}

// The search is linear and exact, including case. A match is kept with its address so that read()
// can skip the search for the next equal element; a miss does not return but throws.
int CodeArgument::lookUp(R_xlen_t j) const {
    const char* text = CHAR(texts_[j]);
    for (int k = 0; k < table_.count; ++k) {
        if (table_.names[k] == text) {
            lastText_ = texts_[j];
            lastCode_ = table_.firstCode + k;
            return lastCode_;
        }
    }
    failUnknown(j);
}

void CodeArgument::failUnknown(R_xlen_t j) const {
    const std::string given =
        texts_ ? quoted(texts_[j]) : to_string(reals_ ? reals_[j] : integers_[j]);
    name_.failAt(j, "is " + given + ", not one of " + listOf(table_, codesAccepted_));
}

}  // namespace rapi
}  // namespace tandrel
