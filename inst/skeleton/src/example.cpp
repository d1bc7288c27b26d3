#include <tandrel.h>

#include <string>
#include <vector>

// The data frame with one more column, `next`: the weekday after each date of its Date column
// `column`. tandrel's types are written with their namespace in exported signatures, since
// compileAttributes copies them into RcppExports.cpp, which has only `using namespace Rcpp`.
// [[Rcpp::export]]
tandrel::DataFrame nextBusinessDays(tandrel::DataFrame frame, std::string column) {
    const std::vector<std::string>& names = frame.getColNames();
    std::size_t at = 0;
    while (at < names.size() && names[at] != column) ++at;
    if (at == names.size()) throw std::range_error("no column named '" + column + "'");
    const tandrel::FrameColumn& dates = frame.getColumns()[at];
    if (dates.getColType() != tandrel::FINDATE)
        throw std::range_error("column '" + column + "' does not hold dates");

    std::vector<tandrel::FinDate> next;
    next.reserve(dates.size());
    for (const tandrel::FinDate& date : dates.getFinDateVec()) next.push_back(date.nextBusDay());
    frame.getColNames().push_back("next");
    frame.getColumns().emplace_back(std::move(next));
    return frame;
}
