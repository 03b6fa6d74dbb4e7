#include "engine/base/RunLocal.h"

#include <vector>

namespace engine {
namespace {

struct Made {
    void* variable;
    void (*reset)(void*);
};

std::vector<Made>& AllMade() {
    static std::vector<Made> made;
    return made;
}

}  // namespace

void RememberRunLocal(void* variable, void (*reset)(void*)) {
    AllMade().push_back({variable, reset});
}

void ResetRunLocals() {
    // A destructor may use, and so make again, a value that is already gone.
    while (!AllMade().empty()) {
        const Made last = AllMade().back();
        AllMade().pop_back();
        last.reset(last.variable);
    }
}

}  // namespace engine
