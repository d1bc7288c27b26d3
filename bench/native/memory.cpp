#include <Rcpp.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// From now on every allocation of at least `bytes` gets fresh pages of its own and returns them
// when freed, so that the growth of the resident set counts what a call holds and not memory
// reused from before. False where the allocator offers no such switch.
// [[Rcpp::export]]
bool map_allocations_from(int bytes) {
#ifdef __GLIBC__
    return mallopt(M_MMAP_THRESHOLD, bytes) == 1;
#else
    return false;
#endif
}

// Gives the pages of freed memory back to the system, so that a call that takes them again
// grows the resident set.
// [[Rcpp::export]]
void return_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
