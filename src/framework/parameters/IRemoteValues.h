#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"

namespace VeskLib {

/// The remote configuration, as far as the parameters need it. Whoever talks to the service registers one as the
/// singleton of this type; without one, no parameter is replaced.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// Whether the values have arrived.
    virtual bool IsReady() const = 0;
    virtual std::optional<std::string> FindString(const std::string& key) const = 0;
};

}  // namespace VeskLib
