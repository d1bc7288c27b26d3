// The library's access to what a FrameColumn keeps for the way back to R.
#ifndef TANDREL_SRC_FRAMES_COLUMN_ROUND_TRIP_H
#define TANDREL_SRC_FRAMES_COLUMN_ROUND_TRIP_H

#include <tandrel/frames.h>

namespace tandrel {
namespace detail {

struct ColumnRoundTrip {
    static ColumnKind& kindOf(FrameColumn& column) { return column.colType; }
    static const ColumnKind& kindOf(const FrameColumn& column) { return column.colType; }
};

}  // namespace detail
}  // namespace tandrel

#endif  // TANDREL_SRC_FRAMES_COLUMN_ROUND_TRIP_H
