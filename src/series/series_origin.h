// What a ZooSeries read from R keeps for the way back.
#ifndef TANDREL_SRC_SERIES_SERIES_ORIGIN_H
#define TANDREL_SRC_SERIES_SERIES_ORIGIN_H

#include <tandrel/series.h>

#include <memory>

#include "../interface/kept_attributes.h"

namespace tandrel {
namespace detail {

struct SeriesOrigin {
    // The object's attributes and its index's, or nullptr where the conversion writes them all.
    std::shared_ptr<const KeptAttributes> series;
    std::shared_ptr<const KeptAttributes> index;
    // The values are doubles natively; integer and logical ones go back as they came, while
    // they still can.
    SEXPTYPE valueType = REALSXP;
    // A zoo or zooreg object's class follows the native regularity test, as the frequency of
    // every series does; any other class (xts) is kept.
    bool zooClass = true;
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_SERIES_SERIES_ORIGIN_H
