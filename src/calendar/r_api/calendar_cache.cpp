// The cache of built calendars: a few entries searched in order, the newest first.
#include "calendar_cache.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "../../interface/r_region.h"

namespace tandrel {
namespace rapi {

namespace {

const int fieldCount = 4;
// Joint calendars are few in practice; past this many, the oldest are built again when asked.
const std::size_t namedEntries = 64;
// Each entry keeps its object's holidays alive, which may be large.
const R_xlen_t objectEntries = 4;

struct NamedEntry {
    std::string key;
    SharedCalendar calendar;
};

struct ObjectEntry {
    std::array<SEXP, fieldCount> fields;
    SharedCalendar calendar;
};

std::vector<NamedEntry>& namedCache() {
    static std::vector<NamedEntry> entries;
    return entries;
}

std::vector<ObjectEntry>& objectCache() {
    static std::vector<ObjectEntry> entries;
    return entries;
}

// An R list, preserved for the life of the process, whose slot k holds the fields of object
// entry k: what keeps them alive and marks them shared.
SEXP heldFields() {
    static SEXP held = detail::inRRegion([](detail::RegionProtect&) {
        SEXP list = Rf_allocVector(VECSXP, objectEntries);
        R_PreserveObject(list);
        return list;
    });
    return held;
}

std::array<SEXP, fieldCount> fieldsOf(SEXP object) {
    std::array<SEXP, fieldCount> fields;
    for (int k = 0; k < fieldCount; ++k)
        fields[static_cast<std::size_t>(k)] = VECTOR_ELT(object, k);
    return fields;
}

// Moves entry `at` to the front, keeping the held fields in step with the entries.
void moveToFront(std::vector<ObjectEntry>& entries, std::size_t at) {
    SEXP held = heldFields();
    SEXP moved = VECTOR_ELT(held, static_cast<R_xlen_t>(at));
    for (std::size_t k = at; k > 0; --k)
        SET_VECTOR_ELT(held, static_cast<R_xlen_t>(k),
                       VECTOR_ELT(held, static_cast<R_xlen_t>(k - 1)));
    SET_VECTOR_ELT(held, 0, moved);
    std::rotate(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(at),
                entries.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

}  // namespace

SharedCalendar cachedByNames(const std::string& key,
                             const std::function<BusinessCalendar()>& build) {
    std::vector<NamedEntry>& entries = namedCache();
    for (const NamedEntry& entry : entries)
        if (entry.key == key) return entry.calendar;
    SharedCalendar built = std::make_shared<const BusinessCalendar>(build());
    if (entries.size() == namedEntries) entries.pop_back();
    entries.insert(entries.begin(), NamedEntry{key, built});
    return built;
}

SharedCalendar cachedByFields(SEXP object, const std::function<BusinessCalendar()>& build) {
    std::vector<ObjectEntry>& entries = objectCache();
    const std::array<SEXP, fieldCount> fields = fieldsOf(object);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].fields == fields) {
            SharedCalendar found = entries[k].calendar;
            if (k > 0) moveToFront(entries, k);
            return found;
        }
    }
    SharedCalendar built = std::make_shared<const BusinessCalendar>(build());
    SEXP held = heldFields();
    // The list of the fields is made before any entry changes, so a failed allocation leaves
    // the cache as it was.
    SEXP kept = detail::inRRegion([&](detail::RegionProtect& protect) {
        SEXP list = protect(Rf_allocVector(VECSXP, fieldCount));
        for (int k = 0; k < fieldCount; ++k)
            SET_VECTOR_ELT(list, k, fields[static_cast<std::size_t>(k)]);
        return list;
    });
    // Nothing calls R from here until the slot takes `kept` over.
    if (static_cast<R_xlen_t>(entries.size()) == objectEntries) entries.pop_back();
    entries.push_back(ObjectEntry{fields, built});
    SET_VECTOR_ELT(held, static_cast<R_xlen_t>(entries.size() - 1), kept);
    moveToFront(entries, entries.size() - 1);
    return built;
}

}  // namespace rapi
}  // namespace tandrel
