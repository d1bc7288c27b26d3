// The failure of an element access outside a container.
#include <tandrel/containers.h>

#include <stdexcept>
#include <string>

namespace tandrel {
namespace detail {

void throwIndexOutOfRange(const char* container, int index, std::size_t size) {
    throw std::range_error(std::string(container) + ": index out of range: " + to_string(index) +
                           " (size " + to_string(size) + ")");
}

}  // namespace detail
}  // namespace tandrel
