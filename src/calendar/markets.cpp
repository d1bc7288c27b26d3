// The built-in markets, each defined with its sources in the table of its family.
#include <iterator>

#include "holiday_rules.h"
#include "markets/americas.h"
#include "markets/asia_pacific.h"
#include "markets/europe.h"
#include "markets/united_states.h"

namespace tandrel {
namespace detail {

const Market builtInMarkets[] = {
    {"WeekendsOnly", everyYear, untilFurtherNotice, nullptr, 0},
    markets::target,
    markets::unitedStates,
    markets::unitedKingdom,
    markets::federalReserve,
    markets::nyse,
    markets::governmentBond,
    markets::londonStockExchange,
    markets::germany,
    markets::eurex,
    markets::switzerland,
    markets::canada,
    markets::tsx,
    markets::australia,
    markets::japan,
    markets::brazil,
    markets::hongKong,
    markets::china,
    markets::southKorea,
    markets::india,
};
const std::size_t builtInMarketCount = std::size(builtInMarkets);

}  // namespace detail
}  // namespace tandrel
