// [[Rcpp::depends(tandrel)]]
#include <tandrel.h>

#include <vector>

using tandrel::FinDate;
namespace FinEnum = tandrel::FinEnum;

namespace {

Rcpp::NumericVector asRDates(const std::vector<FinDate>& dates) {
    Rcpp::NumericVector out(dates.size());
    for (size_t i = 0; i < dates.size(); ++i) out[i] = dates[i].getJDN() - FinDate::R_Offset;
    out.attr("class") = "Date";
    return out;
}

}  // namespace

// Coupon dates every `months` months from `start`, month ends kept, paid on the next business
// day unless that leaves the month; with each period's accrual under three conventions.
// [[Rcpp::export]]
Rcpp::List coupon_schedule(SEXP start, int months, int periods) {
    FinDate first(start);
    std::vector<FinDate> scheduled, paid;
    for (int k = 1; k <= periods; ++k) {
        FinDate date = first.addMonths(k * months, true);
        scheduled.push_back(date);
        paid.push_back(date.isBusDay() ? date : date.modNextBusDay());
    }
    const FinEnum::DayCountConvention conventions[] = {FinEnum::DC_ACT_360, FinEnum::DC_30_360_ISDA,
                                                       FinEnum::DC_ACT_ACT};
    Rcpp::List columns = Rcpp::List::create(Rcpp::Named("scheduled") = asRDates(scheduled),
                                            Rcpp::Named("paid") = asRDates(paid));
    for (FinEnum::DayCountConvention dc : conventions) {
        Rcpp::NumericVector accrual(periods);
        FinDate from = first;
        for (int k = 0; k < periods; ++k) {
            accrual[k] = FinDate::yearFrac(from, paid[k], dc, 0);
            from = paid[k];
        }
        columns.push_back(accrual, FinEnum::DayCountConvention_str(dc));
    }
    // Set the data frame attributes directly: R would rewrite the convention names.
    columns.attr("row.names") = Rcpp::IntegerVector::create(NA_INTEGER, -periods);
    columns.attr("class") = "data.frame";
    return columns;
}

// The date as the library prints it, and its serial number in every date system.
// [[Rcpp::export]]
Rcpp::List serial_numbers(SEXP date) {
    FinDate d(date);
    const char* systems[] = {"RSerial",       "Excel1900", "Excel1904",
                             "Excel1900Days", "IsdaCds",   "JulianDay"};
    Rcpp::NumericVector serials(6);
    Rcpp::CharacterVector names(6);
    for (int type = tandrel::RSerial; type <= tandrel::JulianDay; ++type) {
        serials[type - 1] = tandrel::serialNumber(d, static_cast<tandrel::SerialType>(type));
        names[type - 1] = systems[type - 1];
    }
    serials.names() = names;
    return Rcpp::List::create(Rcpp::Named("text") = tandrel::to_string(d),
                              Rcpp::Named("serials") = serials);
}
