/*
 * Compiles arithmetic text with muParser and evaluates it with values given by name. A Formula
 * looks its text up in a shared table and compiles it into a Program only the first time. Each
 * evaluation copies the caller's values into the Program's slots, which the parser reads by
 * address, and then checks the result. Errors found while compiling are kept and thrown by the
 * first and every later evaluation.
 */
#include "engine/formula/Formula.h"

#include <fmt/format.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Math.h"
#include "engine/base/RunLocal.h"

namespace engine {
namespace {

constexpr const char* kNameCharacters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]";

/// The parser takes a lone "=" for an assignment, but in a formula it can only mean a comparison.
std::string WithoutAssignments(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        const bool endsOperator = i > 0 && std::string_view("<>!=").find(text[i - 1]) != std::string_view::npos;
        // "[a] = 1" becomes "[a] == 1". The second test spares the end of "<=", ">=", "!=" and
        // "==", the third the start of "==".
        if (text[i] == '=' && !endsOperator && !text.substr(i).starts_with("==")) result += '=';
    }
    return result;
}

}  // namespace

/// One compiled text, with a slot for each variable that it names.
class Formula::Program {
public:
    explicit Program(std::string_view text) : m_text(text) {
        try {
            m_parser.EnableOptimizer(false);  // it regroups sums and products, which moves results off exact halves
            m_parser.DefineNameChars(kNameCharacters);
            // This is an ordinary function, so both branches are computed before one is chosen.
            m_parser.DefineFun(
                "if", +[](double test, double yes, double no) { return test != 0 ? yes : no; });
            // Accepts literals such as "0.2f"; the suffix leaves the number as it is.
            m_parser.DefinePostfixOprt(
                "f", +[](double number) { return number; });
            m_parser.SetExpr(WithoutAssignments(text));
            for (const auto& used : m_parser.GetUsedVar()) m_slots[used.first] = 0;
            // The slots must all exist before their addresses are handed out. Map nodes don't
            // move, so the addresses hold as long as the Program does.
            for (auto& [name, slot] : m_slots) m_parser.DefineVar(name, &slot);
        } catch (const mu::ParserError& error) {
            m_syntaxError = error.GetMsg();
        }
    }

    double Run(FormulaVariables variables) {
        if (!m_syntaxError.empty()) Fail(m_syntaxError);
        // Overwrites every slot, so no value is left over from an earlier evaluation, even one by
        // another Formula with the same text.
        for (auto& [name, slot] : m_slots) slot = Lookup(name, variables);
        double result = 0;
        try {
            result = m_parser.Eval();
        } catch (const mu::ParserError& error) {
            Fail(error.GetMsg());
        }
        // "1, 2" parses as two results, of which Eval would return only the last.
        if (m_parser.GetNumResults() != 1) Fail("a comma outside a function");
        // Tested as a float because Evaluate returns one: 1e300 is finite as a double but is
        // refused here.
        if (!std::isfinite(static_cast<float>(result))) Fail("the result is not a finite number");
        return result;
    }

private:
    double Lookup(std::string_view name, FormulaVariables variables) const {
        // "[level]" and a bare "level" both look for the variable "level".
        if (name.starts_with('[') && name.ends_with(']')) name = name.substr(1, name.size() - 2);
        const auto found = std::ranges::find(variables, name, &FormulaVariable::name);
        if (found == variables.end()) Fail(fmt::format("no value for [{}]", name));
        return found->value;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw FormulaError(fmt::format("Formula \"{}\": {}", m_text, reason));
    }

    std::string m_text;
    std::string m_syntaxError;
    std::map<std::string, double> m_slots;  // the parser keeps the values' addresses
    mu::Parser m_parser;
};

Formula::Formula(std::string_view text) {
    static RunLocal<std::map<std::string, std::shared_ptr<Program>, std::less<>>> programs;
    auto found = programs->find(text);
    if (found == programs->end()) found = programs->emplace(text, std::make_shared<Program>(text)).first;
    // Shares ownership with the table, so copying a Formula copies a pointer and compiles nothing.
    m_program = found->second;
}

float Formula::Evaluate(FormulaVariables variables) const {
    return static_cast<float>(Run(variables));
}

int Formula::EvaluateInt(FormulaVariables variables) const {
    return RoundToInt(Run(variables));
}

double Formula::Run(FormulaVariables variables) const {
    if (!m_program) throw FormulaError("An empty formula was evaluated");
    return m_program->Run(variables);
}

}  // namespace engine
