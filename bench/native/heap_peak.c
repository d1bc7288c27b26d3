/* Counts the bytes the process holds in malloc'd blocks and the most it has held, for the peak
 * memory rows of bench/run.R. Preloaded (LD_PRELOAD) into the R process that measures them, it
 * stands in for the allocator's entry points and passes each call on to glibc's own, so R's
 * vectors and the library's native copies are all counted, block by block, the moment they are
 * taken or given back: unlike the resident set, the count neither lags behind (the kernel
 * updates it in batches of pages) nor keeps freed memory that the allocator has not returned.
 * glibc only. */
#define _GNU_SOURCE
#include <errno.h>
#include <malloc.h>
#include <stddef.h>
#include <stdint.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);
extern void __libc_free(void* block);

/* Signed: glibc may free a block its own internals took without passing through here. */
static int64_t held, most;

static void taken(void* block) {
    if (!block) return;
    const int64_t now =
        __atomic_add_fetch(&held, (int64_t)malloc_usable_size(block), __ATOMIC_RELAXED);
    int64_t seen = __atomic_load_n(&most, __ATOMIC_RELAXED);
    while (now > seen &&
           !__atomic_compare_exchange_n(&most, &seen, now, 1, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
}

static void released(void* block) {
    if (block) __atomic_sub_fetch(&held, (int64_t)malloc_usable_size(block), __ATOMIC_RELAXED);
}

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    taken(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    taken(block);
    return block;
}

void* realloc(void* old, size_t size) {
    const int64_t before = old ? (int64_t)malloc_usable_size(old) : 0;
    void* block = __libc_realloc(old, size);
    if (block || size == 0) { /* else the old block is still held */
        __atomic_sub_fetch(&held, before, __ATOMIC_RELAXED);
        taken(block);
    }
    return block;
}

void free(void* block) {
    released(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    taken(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

void* valloc(size_t size) { return memalign((size_t)sysconf(_SC_PAGESIZE), size); }

void* pvalloc(size_t size) {
    const size_t page = (size_t)sysconf(_SC_PAGESIZE);
    return memalign(page, (size + page - 1) / page * page);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = memalign(alignment, size);
    if (!block && size != 0) return ENOMEM;
    *out = block;
    return 0;
}

/* The .C entry points. heap_peak_start: count the peak from what is held now. */
static int64_t held_at_start;

void heap_peak_start(void) {
    held_at_start = __atomic_load_n(&held, __ATOMIC_RELAXED);
    __atomic_store_n(&most, held_at_start, __ATOMIC_RELAXED);
}

/* The most held since heap_peak_start, above what was held then. */
void heap_peak_above_start(double* bytes) {
    *bytes = (double)(__atomic_load_n(&most, __ATOMIC_RELAXED) - held_at_start);
}

/* Whether the allocator's calls pass through here: not when the file was loaded without being
 * preloaded. */
void heap_peak_counting(int* counting) { *counting = __atomic_load_n(&held, __ATOMIC_RELAXED) > 0; }
