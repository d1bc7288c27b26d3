#ifndef TANDREL_CLASSIC_H
#define TANDREL_CLASSIC_H

#include <tandrel/forward.h>

#endif  // TANDREL_CLASSIC_H
