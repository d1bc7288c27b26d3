// Price, its derivatives in the yield, and the yield of a price, for a bond seen from its
// settlement date under one of the yield conventions.
#ifndef TANDREL_BONDS_DISCOUNTING_H
#define TANDREL_BONDS_DISCOUNTING_H

#include "position.h"

namespace tandrel {
namespace detail {

// The dirty price: for the street and Moosmuller conventions a geometric sum, whatever the
// number of coupons.
double dirtyPriceAt(const Position& p, double yield);

struct PriceSensitivity {
    double price;
    double slope;         // dP/dy
    double curvature;     // d2P/dy2
    double timeWeighted;  // sum of each payment's present value times its time in years
};
PriceSensitivity sensitivityAt(const Position& p, double yield);

// The yield whose dirty price is dirtyPrice (finite, positive).
double yieldAt(const Position& p, double dirtyPrice);

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_BONDS_DISCOUNTING_H
