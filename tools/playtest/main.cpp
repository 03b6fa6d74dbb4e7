/*
 * Reads the command line and runs one of four commands: script, campaign, monkey or tour. The
 * shared options fill one Arguments object, and the chosen command's callback passes it to Run
 * together with the work to do. Run boots the session, does the work and turns a thrown exception
 * into a failure in the closing JSON line. The callbacks run inside the parse at the end of main,
 * so what they refer to has to live until then.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/platform/Screen.h"
#include "engine/storage/Json.h"
#include "playtest/Report.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "playtest/bot/Campaign.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/tour/Tour.h"

namespace {

using namespace playtest;

/// The options that every command shares, as they were typed.
struct Arguments {
    SessionOptions session;
    std::string size = "540x960";
    std::vector<std::string> preferences;
    std::vector<std::string> parameters;
    bool verbose = false;

    // The options are bound by reference, so this object must stay in place until the parse is
    // over. Size, preferences and parameters remain text here and are converted in Run, where a
    // malformed one is reported in the JSON result.
    void AddTo(CLI::App& cli) {
        cli.add_option("--data-dir", session.dataFolder, "The data folder (default: a fresh temporary one)");
        cli.add_option("--seed", session.seed, "The random seed")->capture_default_str();
        cli.add_option("--size", size, "The screen, WxH")->capture_default_str();
        // One value for each use of the option. Otherwise a list option would go on taking words,
        // and "--pref A=1 script" would swallow the command.
        cli.add_option("--pref", preferences, "Sets a preference, KEY=VALUE")->allow_extra_args(false);
        cli.add_option("--param", parameters, "Sets a game parameter, NAME=VALUE")->allow_extra_args(false);
        cli.add_option("--shots", session.shotsFolder, "The folder for pictures");
        cli.add_option("--scene", session.scene, "Starts in this scene instead of the game's first");
        cli.add_option("--assets", session.assetFolders, "A folder of assets that hide the shipped ones")
            ->check(CLI::ExistingDirectory)
            ->allow_extra_args(false);
        cli.add_flag("--verbose", verbose, "Prints the whole log, not only warnings and errors");
    }
};

std::pair<std::string, std::string> SplitAssignment(const std::string& text) {
    // Only the first sign splits, so "A=B=C" gives "A" and "B=C", and "A=" gives an empty value.
    const std::size_t sign = text.find('=');
    if (sign == std::string::npos) throw Failure("expected KEY=VALUE, not \"" + text + "\"");
    return {text.substr(0, sign), text.substr(sign + 1)};
}

/// Boots a session, hands it to `play`, prints the last line and answers the exit status.
/// The entries that `findings` answers afterwards join that line.
int Run(Arguments arguments, const std::function<void(Session&)>& play,
        const std::function<engine::Node()>& findings = {}) {
    engine::Log::SetPrintThreshold(arguments.verbose ? engine::Severity::Info : engine::Severity::Warning);
    // Declared outside the try block so that a session whose play failed is still there for
    // Conclude. It stays empty when the options can't be read or the boot throws, and Conclude
    // then gets null.
    std::optional<Session> session;
    std::string failure;
    try {
        arguments.session.screenSize = engine::ParseScreenSize(arguments.size);
        for (const std::string& text : arguments.preferences) {
            arguments.session.preferences.push_back(SplitAssignment(text));
        }
        for (const std::string& text : arguments.parameters) {
            arguments.session.parameters.push_back(SplitAssignment(text));
        }
        play(session.emplace(arguments.session));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    engine::Node result = Conclude(session ? &*session : nullptr, failure);
    // Asked after a failure too, so what was found before it still reaches the result.
    const engine::Node found = findings ? findings() : engine::Node();
    for (const engine::Node& entry : found.Entries()) result.Set(entry.Key(), entry);
    std::cout << engine::WriteJson(result) << std::endl;
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void PlayScript(Session& session, const std::string& path) {
    if (path == "-") return RunScript(session, std::cin, std::cout);
    std::ifstream file(path);
    // On some platforms a directory opens as a file without an error, hence the second test.
    if (!file || std::filesystem::is_directory(path)) throw Failure("can't read the script " + path);
    RunScript(session, file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays Stockade on simulated time, without a display. The last line printed is a JSON result.",
                 "playtest");
    // `fallthrough` lets the shared options follow the command's name as well. Subcommands inherit
    // it when they are added, so it is set before them.
    cli.require_subcommand(1)->fallthrough()->footer(ScriptHelp());
    Arguments arguments;
    arguments.AddTo(cli);
    int status = EXIT_FAILURE;

    std::string scriptPath;
    CLI::App* script = cli.add_subcommand("script", "Plays a script of commands, one a line");
    script->add_option("file", scriptPath, "The script, or - for standard input")->required();
    script->callback([&] {
        arguments.session.expectsShots = true;
        status = Run(arguments, [&](Session& session) { PlayScript(session, scriptPath); });
    });

    int levels = 0;
    bool frugal = false;
    CLI::App* campaign = cli.add_subcommand("campaign", "A bot plays on from the save; prints a JSON line a level");
    campaign->add_option("--levels", levels, "The index of the level at which it stops")->required();
    campaign->add_flag("--frugal", frugal, "Buys only what the tutorial demands");
    campaign->callback([&] {
        status = Run(arguments, [&](Session& session) {
            // Each level is printed and flushed as it ends, ahead of the result line.
            PlayCampaign(session, levels, frugal ? Spending::Frugal : Spending::Sensible,
                         [](const LevelRecord& record) { std::cout << engine::ToJson(record) << std::endl; });
        });
    });

    double minutes = 0;
    CLI::App* monkey = cli.add_subcommand("monkey", "Acts at random; then the bot must still be able to play a level");
    monkey->add_option("--minutes", minutes, "For how long, in simulated time")->required();
    monkey->callback([&] {
        // The record lives outside the play, which may throw, and is filled by reference, so the
        // moves and faults up to a failure are still reported.
        MonkeyRecord record;
        const auto maltreat = [&](Session& session) { RunMonkey(session, minutes, arguments.session.seed, record); };
        status = Run(arguments, maltreat, [&] { return engine::WriteValue(record); });
    });

    cli.add_subcommand("tour", "Visits every view and world; with --shots, photographs them")->callback([&] {
        // Set before the call because Run takes a copy of the arguments. Without a folder for
        // pictures the tour takes none.
        const bool takesPictures = arguments.session.expectsShots = !arguments.session.shotsFolder.empty();
        TourRecord record;
        const auto tour = [&](Session& session) {
            // Stored before the check, so an incomplete tour still shows its record.
            record = Tour(session, takesPictures);
            if (!record.IsComplete()) throw Failure("a view was not shown, or a text is missing");
        };
        status = Run(arguments, tour, [&] { return engine::WriteValue(record); });
    });

    // On a parse error or a request for help the macro returns from main with the library's own
    // exit code, and no JSON line is printed.
    CLI11_PARSE(cli, argc, argv);
    return status;
}
