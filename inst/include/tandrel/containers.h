#ifndef TANDREL_CONTAINERS_H
#define TANDREL_CONTAINERS_H

#include <tandrel/forward.h>

#endif  // TANDREL_CONTAINERS_H
