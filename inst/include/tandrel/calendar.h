#ifndef TANDREL_CALENDAR_H
#define TANDREL_CALENDAR_H

#include <tandrel/forward.h>

#endif  // TANDREL_CALENDAR_H
