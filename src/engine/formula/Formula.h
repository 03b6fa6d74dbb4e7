#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A formula does not parse, names a variable that it was not given, or has no finite result.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value of one variable, named without its brackets.
struct FormulaVariable {
    template <class Number>
    FormulaVariable(std::string_view name, Number value) : name(name), value(static_cast<double>(value)) {}

    std::string_view name;
    double value;
};

using FormulaVariables = std::initializer_list<FormulaVariable>;

/// An arithmetic expression over named variables, such as "if([level] < 10, [level] * 0.2f, 2)".
///
///     float damage = Formula("[level] * 5 + 1").Evaluate({{"level", 3}});
///
/// A text is compiled once a run, so a Formula is cheap to make and to copy. Only evaluation throws FormulaError.
class Formula {
public:
    Formula() = default;
    explicit Formula(std::string_view text);

    /// Variables that the formula doesn't use are ignored.
    float Evaluate(FormulaVariables variables = {}) const;
    /// The nearest int; an exact half goes to the even neighbour.
    int EvaluateInt(FormulaVariables variables = {}) const;

private:
    class Program;
    double Run(FormulaVariables variables) const;

    std::shared_ptr<Program> m_program;
};

}  // namespace engine
