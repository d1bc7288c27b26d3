#ifndef TANDREL_SERIES_H
#define TANDREL_SERIES_H

#include <tandrel/forward.h>

#endif  // TANDREL_SERIES_H
