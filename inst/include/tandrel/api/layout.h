// The layouts a client and the library must agree on: every class whose objects client code
// allocates (on its stack, in its containers) and every type passed by value through the table.
// A client sends the sizes and alignments its headers give them with its table request
// (tandrel/api/client.h); the library serves the table only if they match its own.
#ifndef TANDREL_API_LAYOUT_H
#define TANDREL_API_LAYOUT_H

#include <complex>
#include <cstdint>
#include <string>
#include <vector>

// Raised by one whenever a listed class changes its data members. Clients of the table versions
// before the layout check (5 and earlier) had revision 1: they are served only while it holds.
// Revision 2: Factor, FrameColumn, DataFrame and ZooSeries carry what goes back to R beyond the
// values (an ordered flag, kept attributes, missing rows, the series' origin).
#define TANDREL_LAYOUT_REVISION 2

namespace tandrel {
namespace detail {

// Instances named once, since a macro argument cannot hold the comma of a template.
using IndexValidator = ZooSeriesValidator<FinDate, double>;
using ComplexGrid = std::vector<std::vector<std::complex<double> > >;

}  // namespace detail
}  // namespace tandrel

// Append new classes at the end; never remove or reorder a line.
#define TANDREL_API_LAYOUTS(LAYOUT)         \
    LAYOUT(std::string)                     \
    LAYOUT(std::vector<int>)                \
    LAYOUT(std::vector<double>)             \
    LAYOUT(std::vector<bool>)               \
    LAYOUT(std::vector<std::string>)        \
    LAYOUT(std::complex<double>)            \
    LAYOUT(tandrel::detail::ComplexGrid)    \
    LAYOUT(Rcpp::NumericVector)             \
    LAYOUT(Rcpp::NumericMatrix)             \
    LAYOUT(Rcpp::ComplexVector)             \
    LAYOUT(Rcpp::ComplexMatrix)             \
    LAYOUT(tandrel::detail::ApiFault)       \
    LAYOUT(::RcppDate)                      \
    LAYOUT(::RcppDatetime)                  \
    LAYOUT(::RcppVector<double>)            \
    LAYOUT(::RcppVector<int>)               \
    LAYOUT(tandrel::MonthDayYear)           \
    LAYOUT(tandrel::FinDate)                \
    LAYOUT(tandrel::BusinessCalendar)       \
    LAYOUT(tandrel::CNumericVector)         \
    LAYOUT(tandrel::CNumericMatrix)         \
    LAYOUT(tandrel::CDateVector)            \
    LAYOUT(tandrel::CDatetimeVector)        \
    LAYOUT(tandrel::Factor)                 \
    LAYOUT(tandrel::FrameColumn)            \
    LAYOUT(tandrel::DataFrame)              \
    LAYOUT(tandrel::ZooSeries)              \
    LAYOUT(tandrel::detail::IndexValidator) \
    LAYOUT(tandrel::ConstrainedMinimizer)   \
    LAYOUT(tandrel::RootFinder1D)           \
    LAYOUT(tandrel::BondDayCount)           \
    LAYOUT(tandrel::BondTerms)              \
    LAYOUT(tandrel::BondCashFlow)           \
    LAYOUT(tandrel::BondQuote)              \
    LAYOUT(tandrel::Bond)

namespace tandrel {
namespace detail {

// One line of the list as the headers that were compiled see it. Frozen: clients of every
// later version send and read exactly these members.
struct ApiClassLayout {
    const char* name;
    std::uint32_t size;
    std::uint32_t alignment;
};

// What a client asks for the table with (the requestTable entry). Frozen, like the above;
// `size` leaves room to append members that only newer libraries read.
struct ApiRequest {
    std::uint32_t size;     // sizeof(ApiRequest) in the client's headers
    std::uint32_t version;  // TANDREL_API_VERSION of the client's headers
    std::uint32_t layoutRevision;
    std::uint32_t layoutCount;
    const ApiClassLayout* layouts;
    const char* packageVersion;  // TANDREL_PACKAGE_VERSION of the client's headers
};

// The list as this translation unit sees it.
template <typename Unused = void>
struct CompiledLayouts {
    static const ApiClassLayout list[];
    static const std::uint32_t count;
};

#define TANDREL_API_LAYOUT_ENTRY(Class) \
    {#Class, static_cast<std::uint32_t>(sizeof(Class)), static_cast<std::uint32_t>(alignof(Class))},
template <typename Unused>
const ApiClassLayout CompiledLayouts<Unused>::list[] = {
    TANDREL_API_LAYOUTS(TANDREL_API_LAYOUT_ENTRY)};
#undef TANDREL_API_LAYOUT_ENTRY

template <typename Unused>
const std::uint32_t CompiledLayouts<Unused>::count =
    static_cast<std::uint32_t>(sizeof(CompiledLayouts<Unused>::list) / sizeof(ApiClassLayout));

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_API_LAYOUT_H
