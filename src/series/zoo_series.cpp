// ZooSeries data model: the native constructors and the guarded accessors.
#include <tandrel/series.h>

#include <stdexcept>

namespace tandrel {

// Shared by the whole class: while false, a Date index read from an R object in double storage
// becomes FinDate, otherwise RcppDate. The native constructors ignore it, because their argument
// type already settles the kind.
bool ZooSeries::useRcppDate_ = false;

namespace {

// Left undefined on purpose: an element type without a specialization below fails to compile
// instead of getting a wrong tag.
template <typename T>
struct IndexKind;
template <>
struct IndexKind<int> {
    static constexpr IndexType value = INDEX_INT;
};
template <>
struct IndexKind<double> {
    static constexpr IndexType value = INDEX_DOUBLE;
};
template <>
struct IndexKind<FinDate> {
    static constexpr IndexType value = INDEX_FINDATE;
};
template <>
struct IndexKind<RcppDate> {
    static constexpr IndexType value = INDEX_RCPPDATE;
};
template <>
struct IndexKind<RcppDatetime> {
    static constexpr IndexType value = INDEX_RCPPDATETIME;
};

}  // namespace

// Copies the index into the one member vector that matches T and sets the tag the accessors test,
// so the two must change together. The branches need if constexpr because assigning a vector<T> to
// a vector of another element type would not compile.
template <typename T>
void ZooSeries::assignIndex(const std::vector<T>& index, double frequency) {
    if constexpr (IndexKind<T>::value == INDEX_INT) {
        indexInt_ = index;
    } else if constexpr (IndexKind<T>::value == INDEX_DOUBLE) {
        indexDouble_ = index;
    } else if constexpr (IndexKind<T>::value == INDEX_FINDATE) {
        indexFinDate_ = index;
    } else if constexpr (IndexKind<T>::value == INDEX_RCPPDATE) {
        indexRcppDate_ = index;
    } else {
        indexRcppDatetime_ = index;
    }
    indexType_ = IndexKind<T>::value;
    // Stored unchecked; isRegular() answers false for zero, negative or NaN, and the series then
    // converts to a plain zoo object.
    frequency_ = frequency;
}

// Sizes are recorded here but not compared. Three values with two dates give nrow_ 3, and the
// mismatch throws only when checkSizes() runs, on conversion or printing. A matrix takes nrow_
// from the index and ncol_ from its first row, so rows of lengths 2 and 3 give ncol_ 2 and are
// refused there too.
#define TANDREL_SERIES_CONSTRUCTORS(Index)                                                       \
    ZooSeries::ZooSeries(std::vector<double>& data, std::vector<Index>& index, double frequency) \
        : vectorDouble_(data), nrow_(static_cast<int>(data.size())), ncol_(1) {                  \
        assignIndex(index, frequency);                                                           \
    }                                                                                            \
    ZooSeries::ZooSeries(std::vector<std::vector<double> >& data, std::vector<Index>& index,     \
                         double frequency)                                                       \
        : matrixDouble_(data),                                                                   \
          isMatrix_(true),                                                                       \
          nrow_(static_cast<int>(index.size())),                                                 \
          ncol_(data.empty() ? 0 : static_cast<int>(data.front().size())) {                      \
        assignIndex(index, frequency);                                                           \
    }
TANDREL_SERIES_CONSTRUCTORS(int)
TANDREL_SERIES_CONSTRUCTORS(double)
TANDREL_SERIES_CONSTRUCTORS(FinDate)
TANDREL_SERIES_CONSTRUCTORS(RcppDate)
TANDREL_SERIES_CONSTRUCTORS(RcppDatetime)
#undef TANDREL_SERIES_CONSTRUCTORS

void ZooSeries::lookupError(std::string name) const {
    // Throws on every call, so an accessor whose guard fails never reaches its return.
    throw std::range_error("Invalid call to " + name);
}

// For indexInt, #name yields the text for the error and name##_ the member indexInt_. The
// reference is to the member itself, which lets moveToR() free the storage through it.
#define TANDREL_SERIES_ACCESSOR(Type, name, allowed) \
    Type& ZooSeries::name() {                        \
        if (!(allowed)) lookupError(#name);          \
        return name##_;                              \
    }                                                \
    const Type& ZooSeries::name() const {            \
        if (!(allowed)) lookupError(#name);          \
        return name##_;                              \
    }
// Index accessors are guarded by the tag and data accessors by the shape, independently: a FinDate
// matrix series answers indexFinDate() and matrixDouble() but throws on vectorDouble().
TANDREL_SERIES_ACCESSOR(std::vector<int>, indexInt, indexType_ == INDEX_INT)
TANDREL_SERIES_ACCESSOR(std::vector<double>, indexDouble, indexType_ == INDEX_DOUBLE)
TANDREL_SERIES_ACCESSOR(std::vector<FinDate>, indexFinDate, indexType_ == INDEX_FINDATE)
TANDREL_SERIES_ACCESSOR(std::vector<RcppDate>, indexRcppDate, indexType_ == INDEX_RCPPDATE)
TANDREL_SERIES_ACCESSOR(std::vector<RcppDatetime>, indexRcppDatetime,
                        indexType_ == INDEX_RCPPDATETIME)
TANDREL_SERIES_ACCESSOR(std::vector<double>, vectorDouble, !isMatrix_)
TANDREL_SERIES_ACCESSOR(std::vector<std::vector<double> >, matrixDouble, isMatrix_)
#undef TANDREL_SERIES_ACCESSOR

}  // namespace tandrel
