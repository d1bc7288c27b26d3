// Whether a client's headers describe the classes as the library does: the answer to its table
// request, and the refusal that earlier clients get from every entry.
#include <tandrel.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "hooks.h"
#include "native_api.h"
#include "refusal.h"

namespace tandrel {
namespace detail {

namespace {

std::string loadedTandrel() {
    return "the loaded tandrel " TANDREL_PACKAGE_VERSION " (native API version " +
           std::to_string(TANDREL_API_VERSION) + ")";
}

const char* const kReinstall = ". Reinstall the package against the installed tandrel.";

std::string describe(const ApiClassLayout& layout) {
    return std::to_string(layout.size) + " bytes aligned to " + std::to_string(layout.alignment);
}

// The first difference between the client's view and the library's, or "" when there is none.
// A client lists no more classes than its version had, and a version's list only grows.
std::string layoutDifference(const ApiRequest& request) {
    using Ours = CompiledLayouts<>;
    if (request.layoutRevision != TANDREL_LAYOUT_REVISION) {
        return "layout revision " + std::to_string(request.layoutRevision) + " there and " +
               std::to_string(TANDREL_LAYOUT_REVISION) + " here";
    }
    if (request.layoutCount > Ours::count || request.layouts == nullptr) {
        return std::to_string(request.layoutCount) + " classes listed there and " +
               std::to_string(Ours::count) + " here";
    }
    for (std::uint32_t i = 0; i < request.layoutCount; ++i) {
        const ApiClassLayout& theirs = request.layouts[i];
        const ApiClassLayout& ours = Ours::list[i];
        if (theirs.name == nullptr || std::strcmp(theirs.name, ours.name) != 0) {
            return "class " + std::to_string(i + 1) + " is " +
                   (theirs.name == nullptr ? std::string("unnamed") : theirs.name) + " there and " +
                   ours.name + " here";
        }
        if (theirs.size != ours.size || theirs.alignment != ours.alignment)
            return std::string(ours.name) + " has " + describe(theirs) + " there and " +
                   describe(ours) + " here";
    }
    return "";
}

}  // namespace

const ApiTable* answerTableRequest(const ApiRequest* request) {
    const std::string difference = layoutDifference(*request);
    if (difference.empty()) return servedTable();
    const char* theirs = request->packageVersion != nullptr ? request->packageVersion : "?";
    throw std::runtime_error("tandrel: this code was built against tandrel " + std::string(theirs) +
                             " (native API version " + std::to_string(request->version) +
                             "), whose class layouts differ from those of " + loadedTandrel() +
                             ": " + difference + kReinstall);
}

int refuseEarlierLayout(ApiFault* fault) noexcept {
    try {
        throw std::runtime_error(
            "tandrel: this code was built against an earlier tandrel (native API version 5 or "
            "earlier), whose class layouts differ from those of " +
            loadedTandrel() + kReinstall);
    } catch (...) {
        recordFault(fault);
    }
    return 1;
}

}  // namespace detail
}  // namespace tandrel
