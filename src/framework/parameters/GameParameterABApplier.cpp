/*
 * Polls until the remote values are ready, then walks the catalogue once and looks up a key for
 * each parameter. Text that is found goes through the command parser's value reading, and what it
 * yields is set as an AB test value. Text that doesn't parse is logged and leaves its parameter as
 * it was.
 */
#include "framework/parameters/GameParameterABApplier.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "framework/core/registry/Singleton.h"
#include "framework/parameters/GameParameterCommandParser.h"
#include "framework/parameters/GameParameterList.h"
#include "framework/parameters/IRemoteValues.h"

namespace VeskLib {

void GameParameterABApplier::Update() {
    const IRemoteValues* remote = Get<IRemoteValues>();
    if (m_isSetup || !remote || !remote->IsReady()) return;
    m_isSetup = true;  // first, so that a subscriber that throws doesn't cause a second round
    Apply(*remote);
}

void GameParameterABApplier::Apply(const IRemoteValues& remote) {
    engine::Log::Info("Applying AB Test...");
    for (const auto& entry : GameParameters().Entries()) {
        const std::optional<std::string> text = remote.FindString("S_" + engine::ToUpper(entry.name));
        if (!text) continue;
        GameParameterParseResult result;
        // Bypasses ParseCommand, so blanks and ";" in the remote text belong to the value instead
        // of ending it.
        GameParameterCommandParser::ParseParameter(entry.name, *text, *entry.parameter, result);
        for (const auto& success : result.ParseSuccesses) success.Parameter->SetValueFromABTest(success.NewValue);
        for (const auto& [name, message] : result.ParseErrors) engine::Log::Error("{} {}", name, message);
    }
    engine::Log::Info("Applied AB Test!");
}

}  // namespace VeskLib
