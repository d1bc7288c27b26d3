// ZooSeriesValidator's members for client code: the instantiation is chosen from the index type
// and the kind of data that the client's template names.
#include <tandrel.h>

#include <stdexcept>

#include "hooks.h"

namespace tandrel {
namespace detail {

namespace {

// Recovers static types from a runtime index code and a row flag, so that callers holding untyped
// pointers can use the ZooSeriesValidator templates. For the size, order and regularity checks,
// visitValidator picks the index type, visitData picks the data type and builds the validator, and
// the caller's lambda runs on it. Comparison needs no data, so it goes through compareAt instead.
// The pointers are cast without a check: indexType and rowData must describe exactly the vectors
// behind them.
template <typename Index, typename Visit>
auto visitData(bool rowData, const void* index, const void* data, Visit&& visit) {
    const auto& indexValues = *static_cast<const std::vector<Index>*>(index);
    if (rowData) {
        using Rows = std::vector<std::vector<double> >;
        // Both branches must return the same type, since auto deduces a single one. A visitor's
        // result type therefore cannot vary with the index or data type.
        return visit(ZooSeriesValidator<Index, std::vector<double> >(
            indexValues, *static_cast<const Rows*>(data)));
    }
    return visit(ZooSeriesValidator<Index, double>(indexValues,
                                                   *static_cast<const std::vector<double>*>(data)));
}

template <typename Visit>
auto visitValidator(int indexType, bool rowData, const void* index, const void* data,
                    Visit&& visit) {
    switch (indexType) {
        case INDEX_INT:
            return visitData<int>(rowData, index, data, visit);
        case INDEX_DOUBLE:
            return visitData<double>(rowData, index, data, visit);
        case INDEX_FINDATE:
            return visitData<FinDate>(rowData, index, data, visit);
        case INDEX_RCPPDATE:
            return visitData<RcppDate>(rowData, index, data, visit);
        case INDEX_RCPPDATETIME:
            return visitData<RcppDatetime>(rowData, index, data, visit);
    }
    // Reached before any cast, so an unknown code never touches the pointers.
    throw std::range_error("ZooSeriesValidator: unknown index type");
}

template <typename Index>
bool compareAt(const void* index, int a, int b) {
    const auto& values = *static_cast<const std::vector<Index>*>(index);
    // Comparator is nested in the validator, so some data type has to be named to reach it; double
    // fills that place and no data is read. The positions a and b go to the comparator as they
    // come.
    return typename ZooSeriesValidator<Index, double>::template Comparator<Index>(values)(a, b);
}

}  // namespace

void validatorCheckSizes(int indexType, bool rowData, const void* index, const void* data, int nrow,
                         int ncol) {
    visitValidator(indexType, rowData, index, data,
                   [&](const auto& validator) { validator.checkSizes(nrow, ncol); });
}

std::vector<int> validatorRowOrder(int indexType, bool rowData, const void* index,
                                   const void* data) {
    return visitValidator(indexType, rowData, index, data,
                          [](const auto& validator) { return validator.rowOrder(); });
}

bool validatorIsRegular(int indexType, bool rowData, const void* index, const void* data,
                        double frequency) {
    return visitValidator(indexType, rowData, index, data,
                          [&](const auto& validator) { return validator.isRegular(frequency); });
}

bool validatorCompare(int indexType, const void* index, int a, int b) {
    switch (indexType) {
        case INDEX_INT:
            return compareAt<int>(index, a, b);
        case INDEX_DOUBLE:
            return compareAt<double>(index, a, b);
        case INDEX_FINDATE:
            return compareAt<FinDate>(index, a, b);
        case INDEX_RCPPDATE:
            return compareAt<RcppDate>(index, a, b);
        case INDEX_RCPPDATETIME:
            return compareAt<RcppDatetime>(index, a, b);
    }
    throw std::range_error("ZooSeriesValidator: unknown index type");
}

}  // namespace detail
}  // namespace tandrel
