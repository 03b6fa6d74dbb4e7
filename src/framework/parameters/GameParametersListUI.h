#pragma once

#include <string>

namespace VeskLib {

class IGameParameter;

/// The parameter editor, drawn inside an overlay's area. Every edit applies at once and becomes a saved override.
/// Overridden rows are yellow and have a reset button; rows that hold a remote value are green.
class GameParametersListUI {
public:
    /// A search field over every category and its parameters.
    static void DrawUI();
    static void DrawParameter(const std::string& name, IGameParameter& parameter, int rowIndex = 0);
};

}  // namespace VeskLib
