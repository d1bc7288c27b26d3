// The one header that clients of tandrel include (in place of <Rcpp.h>).
#ifndef TANDREL_H
#define TANDREL_H

#include <tandrel/forward.h>

#include <tandrel/interface.h>
#include <tandrel/classic.h>
#include <tandrel/numerics.h>
#include <tandrel/calendar.h>
#include <tandrel/business_calendar.h>
#include <tandrel/bonds.h>
#include <tandrel/containers.h>
#include <tandrel/frames.h>
#include <tandrel/series.h>

#include <tandrel/api/layout.h>

// Client code reaches every out-of-line function through the loaded library's table.
#ifndef TANDREL_BUILDING_LIBRARY
#include <tandrel/api/client.h>
#endif

#endif  // TANDREL_H
