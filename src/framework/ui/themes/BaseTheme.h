#pragma once

#include "engine/assets/Asset.h"

namespace VeskLib {

/// Base of the assets that hold one look of the game. Handlers read the described fields of its subclasses by name.
class BaseTheme : public engine::Asset {
    DESCRIBE(BaseTheme, ())
};

}  // namespace VeskLib
