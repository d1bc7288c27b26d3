// The products of the correction pairs over the free and the active variables, kept up to date
// as the free set changes and pairs come and go.
#include <algorithm>

#include "engine.h"
#include "vector_kernels.h"

namespace tandrel {
namespace detail {
namespace lbfgsb {

FreeSetChange partitionVariables(int n, const WorkArea& work) {
    int free = 0, active = n, entering = 0, leaving = 0;
    for (int i = 0; i < n; ++i) {
        const bool isFree = work.status[i] == Free, wasFree = work.previousStatus[i] == Free;
        if (isFree)
            work.index[free++] = i;
        else
            work.index[--active] = i;
        entering += isFree && !wasFree;
        leaving += wasFree && !isFree;
    }
    return {{work.index, n, free}, entering, leaving};
}

FreeSetProducts::FreeSetProducts(int m, double* storage)
    : m_(m),
      YZY_(storage),
      SAS_(storage + static_cast<std::size_t>(m) * m),
      LR_(storage + 2 * static_cast<std::size_t>(m) * m) {}

// Variable i moves to the free side (toFree = 1) or to the active side (toFree = -1).
void FreeSetProducts::moveVariable(const LimitedMemory& memory, int i, double toFree) {
    const int k = memory.size();
    for (int b = 0; b < k; ++b) {
        const double yb = toFree * memory.y(b)[i], sb = toFree * memory.s(b)[i];
        for (int a = 0; a < k; ++a) {
            const double ya = memory.y(a)[i], sa = memory.s(a)[i];
            YZY_[at(a, b)] += ya * yb;
            SAS_[at(a, b)] -= sa * sb;
            LR_[at(a, b)] += a > b ? -sa * yb : sa * yb;
        }
    }
}

// From one side's extreme (every variable free, or none), moving the smaller part across.
void FreeSetProducts::rebuild(const LimitedMemory& memory, const Partition& partition) {
    const int k = memory.size();
    const bool fromAllFree = partition.activeCount() < partition.freeCount;
    for (int b = 0; b < k; ++b) {
        for (int a = 0; a < k; ++a) {
            YZY_[at(a, b)] = fromAllFree ? memory.yy(a, b) : 0.0;
            SAS_[at(a, b)] = fromAllFree ? 0.0 : memory.ss(a, b);
            const bool freeSide = a <= b;  // R_z, or else L_a
            LR_[at(a, b)] = freeSide == fromAllFree ? memory.sy(a, b) : 0.0;
        }
    }
    if (fromAllFree) {
        for (int f = 0; f < partition.activeCount(); ++f)
            moveVariable(memory, partition.active()[f], -1.0);
    } else {
        for (int f = 0; f < partition.freeCount; ++f)
            moveVariable(memory, partition.index[f], 1.0);
    }
}

void FreeSetProducts::follow(const LimitedMemory& memory, const Partition& partition,
                             const int* before, const int* after, int changes) {
    if (changes == 0) return;
    if (changes >= std::min(partition.freeCount, partition.activeCount()))
        return rebuild(memory, partition);
    for (int i = 0; i < partition.n; ++i) {
        const bool wasFree = before[i] == Free, isFree = after[i] == Free;
        if (wasFree != isFree) moveVariable(memory, i, isFree ? 1.0 : -1.0);
    }
}

void FreeSetProducts::dropOldest(int count) {
    for (int j = 0; j + 1 < count; ++j) {
        for (int i = 0; i + 1 < count; ++i) {
            YZY_[at(i, j)] = YZY_[at(i + 1, j + 1)];
            SAS_[at(i, j)] = SAS_[at(i + 1, j + 1)];
            LR_[at(i, j)] = LR_[at(i + 1, j + 1)];
        }
    }
}

// Row and column k of each product for the newest pair k. Each sum runs over the smaller side;
// the other side's is what remains of the sum over all variables.
void FreeSetProducts::appendNewest(const LimitedMemory& memory, const Partition& partition) {
    const int k = memory.size() - 1;
    const bool overFree = partition.freeCount <= partition.activeCount();
    const Listed side{overFree ? partition.index : partition.active()};
    const int count = overFree ? partition.freeCount : partition.activeCount();
    const double* sNew = memory.s(k);
    const double* yNew = memory.y(k);
    for (int j = 0; j <= k; ++j) {
        // Over the chosen side: s_k'y_j, s_k's_j, y_k'y_j and s_j'y_k.
        double sy, ss, yy, ys;
        pairDots(count, side, memory.y(j), memory.s(j), sNew, sy, ss);
        pairDots(count, side, memory.y(j), memory.s(j), yNew, yy, ys);
        YZY_[at(k, j)] = YZY_[at(j, k)] = overFree ? yy : memory.yy(k, j) - yy;
        SAS_[at(k, j)] = SAS_[at(j, k)] = overFree ? memory.ss(k, j) - ss : ss;
        if (j < k) LR_[at(k, j)] = overFree ? memory.sy(k, j) - sy : sy;  // L_a
        LR_[at(j, k)] = overFree ? ys : memory.sy(j, k) - ys;              // R_z
    }
}

}  // namespace lbfgsb
}  // namespace detail
}  // namespace tandrel
