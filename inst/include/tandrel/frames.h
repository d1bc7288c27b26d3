#ifndef TANDREL_FRAMES_H
#define TANDREL_FRAMES_H

#include <tandrel/forward.h>

#endif  // TANDREL_FRAMES_H
