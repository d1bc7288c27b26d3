/*
 * Holds one data frame column as a tagged choice of eight payload types, each in its own heap
 * slot, with colType saying which slot is live. A constructor sets the tag and the slot together,
 * and size, isMissing, print and the typed accessors all dispatch on that tag. The tag object also
 * carries missingRows, the row numbers that arrived missing, which isMissing needs for kinds whose
 * stored value cannot express a missing observation by itself. Copies are deep, so two columns do
 * not share a payload.
 */
#include <tandrel/frames.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tandrel {

namespace {

// An empty slot copies to an empty slot, which lets the copy constructor treat live and unused
// slots alike.
template <typename T>
std::unique_ptr<T> deepCopy(const std::unique_ptr<T>& payload) {
    return payload ? std::make_unique<T>(*payload) : nullptr;
}

// The message carries the accessor's name, as in "Invalid call to getIntVec".
[[noreturn]] void invalidCall(const char* accessor) {
    throw std::range_error(std::string("Invalid call to ") + accessor);
}

// The payload of a typed accessor, or the accessor's own error on a column of another kind.
template <typename T>
T& payloadOf(COLTYPE actual, COLTYPE wanted, const std::unique_ptr<T>& payload,
             const char* accessor) {
    if (actual != wanted || !payload) invalidCall(accessor);
    return *payload;
}

// The heading goes out first, so an empty column still prints its kind.
template <typename T, typename Line>
void printLines(const char* heading, const std::vector<T>& values, Line line) {
    Rprintf("%s", heading);
    for (const T& value : values) line(value);
}

// The text is passed as an argument, not as the format, so a percent sign in the data prints
// literally.
void printText(const std::string& text) { Rprintf("  %s\n", text.c_str()); }

}  // namespace

// Each constructor takes its values by value and moves them into the slot, so a caller that passes
// a temporary or moves its vector in pays for no element copy.
FrameColumn::FrameColumn(std::vector<double> values)
    : colType(DOUBLE), doubleVec(std::make_unique<std::vector<double>>(std::move(values))) {}
FrameColumn::FrameColumn(std::vector<int> values)
    : colType(INT), intVec(std::make_unique<std::vector<int>>(std::move(values))) {}
FrameColumn::FrameColumn(std::vector<std::string> values)
    : colType(STRING), stringVec(std::make_unique<std::vector<std::string>>(std::move(values))) {}
FrameColumn::FrameColumn(Factor factor)
    : colType(FACTOR), factorPtr(std::make_unique<Factor>(std::move(factor))) {}
FrameColumn::FrameColumn(std::vector<bool> values)
    : colType(LOGICAL), boolVec(std::make_unique<std::vector<bool>>(std::move(values))) {}
FrameColumn::FrameColumn(std::vector<FinDate> values)
    : colType(FINDATE), finDateVec(std::make_unique<std::vector<FinDate>>(std::move(values))) {}
FrameColumn::FrameColumn(std::vector<RcppDate> values)
    : colType(RCPPDATE), rcppDateVec(std::make_unique<std::vector<RcppDate>>(std::move(values))) {}
FrameColumn::FrameColumn(std::vector<RcppDatetime> values)
    : colType(RCPPDATETIME),
      rcppDatetimeVec(std::make_unique<std::vector<RcppDatetime>>(std::move(values))) {}

// Only the slot of the kind is set, so copying every slot copies exactly one payload.
FrameColumn::FrameColumn(const FrameColumn& other)
    : colType(other.colType),
      intVec(deepCopy(other.intVec)),
      doubleVec(deepCopy(other.doubleVec)),
      stringVec(deepCopy(other.stringVec)),
      boolVec(deepCopy(other.boolVec)),
      finDateVec(deepCopy(other.finDateVec)),
      rcppDateVec(deepCopy(other.rcppDateVec)),
      rcppDatetimeVec(deepCopy(other.rcppDatetimeVec)),
      factorPtr(deepCopy(other.factorPtr)) {}

FrameColumn& FrameColumn::operator=(const FrameColumn& other) {
    if (this != &other) {
        // The copy is completed before this column changes, so an allocation failure leaves the
        // column as it was. The old payload then dies with the local copy, and references obtained
        // earlier from this column's accessors dangle.
        FrameColumn copy(other);
        swap(copy);
    }
    return *this;
}

FrameColumn::~FrameColumn() = default;

void FrameColumn::swap(FrameColumn& other) noexcept {
    using std::swap;
    // The tag must travel with the slots: it selects the live payload and holds the missing rows
    // that describe it. Payloads stay where they are on the heap; only their owners change.
    swap(colType, other.colType);
    swap(intVec, other.intVec);
    swap(doubleVec, other.doubleVec);
    swap(stringVec, other.stringVec);
    swap(boolVec, other.boolVec);
    swap(finDateVec, other.finDateVec);
    swap(rcppDateVec, other.rcppDateVec);
    swap(rcppDatetimeVec, other.rcppDatetimeVec);
    swap(factorPtr, other.factorPtr);
}

// Relies on the slot of the current kind being filled, since the payload is dereferenced without
// the check that the accessors make.
int FrameColumn::size() const {
    switch (colType) {
        case DOUBLE:
            return static_cast<int>(doubleVec->size());
        case INT:
            return static_cast<int>(intVec->size());
        case STRING:
            return static_cast<int>(stringVec->size());
        case FACTOR:
            return factorPtr->getNumObservations();
        case LOGICAL:
            return static_cast<int>(boolVec->size());
        case FINDATE:
            return static_cast<int>(finDateVec->size());
        case RCPPDATE:
            return static_cast<int>(rcppDateVec->size());
        case RCPPDATETIME:
            return static_cast<int>(rcppDatetimeVec->size());
    }
    throw std::range_error("Invalid COLTYPE in FrameColumn::size");
}

bool FrameColumn::isMissing(int i) const {
    // Rows count from 0: with three rows, 0 to 2 are accepted and 3 throws. A tag outside the
    // known kinds already fails inside size().
    if (i < 0 || i >= size()) throw std::range_error("Row out of range in FrameColumn::isMissing");
    const std::vector<std::int32_t>& rows = colType.missingRows;
    // The binary search requires missingRows to be in ascending order.
    const bool cameMissing = std::binary_search(rows.begin(), rows.end(), i);
    switch (colType.type) {
        case DOUBLE:
            // True for R's NA and for an ordinary NaN alike.
            return ISNAN((*doubleVec)[i]);
        case INT:
            return (*intVec)[i] == NA_INTEGER;
        case STRING:
            // Both conditions matter. The text "NA" in a row that did not arrive missing is real
            // data, and a missing row later overwritten with "abc" no longer counts as missing,
            // though its number is still listed.
            return cameMissing && (*stringVec)[i] == "NA";
        case FACTOR:
            return factorPtr->isMissing(i);
        case LOGICAL:
            // A bool has no third state, so a listed row counts as missing only while it holds
            // true; storing false there makes it an ordinary value.
            return cameMissing && (*boolVec)[i];
        case FINDATE:
            // A listed row is missing while its day number is still FinDate::R_Offset; the same
            // date in an unlisted row is a genuine date.
            return cameMissing && (*finDateVec)[i].getJDN() == FinDate::R_Offset;
        case RCPPDATE:
            return cameMissing && (*rcppDateVec)[i].getJDN() == FinDate::R_Offset;
        case RCPPDATETIME:
            return ISNAN((*rcppDatetimeVec)[i].getFractionalTimestamp());
    }
    return false;
}

void FrameColumn::print() const {
    switch (colType) {
        case DOUBLE:
            // Prints six decimals, so 1.5 appears as 1.500000.
            printLines("DOUBLE:\n", *doubleVec, [](double v) { Rprintf("  %lf\n", v); });
            return;
        case INT:
            // R's missing integer would otherwise print as a plausible number.
            printLines("INT:\n", *intVec, [](int v) {
                if (v == NA_INTEGER) {
                    Rprintf("  NA\n");
                } else {
                    Rprintf("  %d\n", v);
                }
            });
            return;
        case STRING:
            printLines("STRING:\n", *stringVec, printText);
            return;
        case FACTOR: {
            Rprintf("FACTOR:\n");
            const Factor& factor = *factorPtr;
            for (int i = 0; i < factor.getNumObservations(); ++i) {
                const int position = factor.getLevelIndex(i);
                // Tested before getLevelName, as a missing observation has no level to name.
                if (position == Factor::missingLevel) {
                    Rprintf("  NA\n");
                } else {
                    // Positions count from 0 but R's codes from 1, so an observation at position 0
                    // with level "low" prints as low(1).
                    Rprintf("  %s(%d)\n", factor.getLevelName(position).c_str(), position + 1);
                }
            }
            return;
        }
        case LOGICAL:
            Rprintf("LOGICAL:\n");
            for (bool v : *boolVec) Rprintf("  %s\n", v ? "T" : "F");
            return;
        case FINDATE:
            printLines("FINDATE:\n", *finDateVec,
                       [](const FinDate& d) { printText(to_string(d)); });
            return;
        case RCPPDATE:
            printLines("RCPPDATE:\n", *rcppDateVec,
                       [](const RcppDate& d) { printText(to_string(d)); });
            return;
        case RCPPDATETIME:
            printLines("RCPPDATETIME:\n", *rcppDatetimeVec,
                       [](const RcppDatetime& t) { printText(to_string(t)); });
            return;
    }
    throw std::range_error("Invalide COLTYPE in FrameColun::print");
}

// Defines the const and non-const accessor of one kind; the stringized name becomes the error
// text, so it cannot drift from the method's name.
#define TANDREL_FRAME_COLUMN_ACCESSOR(Type, name, kind, slot)                               \
    const Type& FrameColumn::name() const { return payloadOf(colType, kind, slot, #name); } \
    Type& FrameColumn::name() { return payloadOf(colType, kind, slot, #name); }

// The kind and the slot in each line must match the pair set by the constructor of that type, or
// the accessor would reject its own columns.
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<double>, getDoubleVec, DOUBLE, doubleVec)
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<int>, getIntVec, INT, intVec)
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<std::string>, getStringVec, STRING, stringVec)
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<bool>, getBoolVec, LOGICAL, boolVec)
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<FinDate>, getFinDateVec, FINDATE, finDateVec)
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<RcppDate>, getRcppDateVec, RCPPDATE, rcppDateVec)
TANDREL_FRAME_COLUMN_ACCESSOR(std::vector<RcppDatetime>, getRcppDatetimeVec, RCPPDATETIME,
                              rcppDatetimeVec)
TANDREL_FRAME_COLUMN_ACCESSOR(Factor, getFactor, FACTOR, factorPtr)

#undef TANDREL_FRAME_COLUMN_ACCESSOR

}  // namespace tandrel
