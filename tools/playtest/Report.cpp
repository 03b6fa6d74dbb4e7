/*
 * Describes a running session as nodes for output and boils its state down to a hash for comparing
 * runs. DescribeState gives a readable snapshot, while StateHash covers time, randomness, the
 * active scene objects and the game's progress. Conclude builds the final result and also quits
 * the session, so it must be the last to use it. Parts of the game that are absent are left out,
 * which lets the same code serve programs without the framework.
 */
#include "playtest/Report.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/Reflect.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldManager.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game::Shortcuts;

/// FNV-1a.
class Hash {
public:
    void Add(std::string_view bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and flip the upper bits too.
        for (const char byte : bytes) m_value = (m_value ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    // Hashes raw memory, so the type must hold no pointers and no padding, whose contents could
    // differ between equal values.
    template <class Plain>
    void AddBytesOf(const Plain& value) {
        Add({reinterpret_cast<const char*>(&value), sizeof value});
    }
    std::string Text() const { return fmt::format("{:016x}", m_value); }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t m_value = 0xcbf29ce484222325;
};

Node TextList(const std::vector<std::string>& texts) {
    Node list(Node::Kind::List);
    for (const std::string& text : texts) list.Append(Node::Text(text));
    return list;
}

// Drops the fraction towards zero, so 12.9 becomes 12.
Node Whole(double number) {
    return Node::Number(static_cast<std::int64_t>(number));
}

Node Thousandths(double number) {
    constexpr double kSteps = 1000;
    // For example, 1.23456 becomes 1234.56, rounds to 1235 and comes out as 1.235.
    return Node::Number(std::round(number * kSteps) / kSteps);
}

Node SimulatedSeconds(const Session& session) {
    return Thousandths(session.SimulatedSeconds());
}

/// False for a program without the framework, such as a test's own.
bool HasProgress() {
    return IsSingletonSet<VeskLib::VLevelManager>();
}

Node DescribePlayer(const game::PlayerController& player) {
    Node node(Node::Kind::Map);
    node.Set("x", Thousandths(player.Position().x));
    node.Set("z", Thousandths(player.Position().z));
    node.Set("health", Thousandths(player.Health));
    node.Set("weapon", Node::Text(EnumName(SaveData().CurrentWeapon)));
    return node;
}

// Dereferences the level logic and the crowd unchecked, so it may be called only where both exist.
// DescribeGame takes the player's presence as the sign of that.
Node DescribeZombies() {
    const game::LevelLogic& level = *Get<game::LevelLogic>();
    Node node(Node::Kind::Map);
    node.Set("alive", Whole(Get<game::CrowdController>()->Zombies().Count()));
    node.Set("killed", Whole(level.KilledZombies()));
    node.Set("total", Whole(level.TotalZombies()));
    return node;
}

Node VisibleViews() {
    std::vector<std::string> names;
    for (const auto& view : Get<VeskLib::UIViewManager>()->GetAllAliveNamedViews()) {
        // Both tests are needed: a view can call itself visible while its object is inactive.
        if (view->IsVisible() && view->Owner().IsActive()) names.push_back(view->ViewName());
    }
    return TextList(names);
}

void DescribeGame(Node& state) {
    if (!HasProgress()) return;
    state.Set("state", Node::Text(EnumName(GameStateManager()->State())));
    state.Set("level", Whole(LevelManager().CurrentLevelIndex()));
    state.Set("coins", Whole(Inventory().GetMoney(MainCurrency())));
    state.Set("gems", Whole(Inventory().GetMoney(HardCurrency())));
    // Without a player, the keys for world, player and zombies are missing rather than empty.
    if (const auto player = Get<game::PlayerController>()) {
        state.Set("world", Whole(Get<game::WorldManager>()->GetCurrentWorldIndex()));
        state.Set("player", DescribePlayer(*player));
        state.Set("zombies", DescribeZombies());
    }
    if (IsSingletonSet<VeskLib::UIViewManager>()) state.Set("views", VisibleViews());
}

void HashGame(Hash& hash) {
    if (!HasProgress()) return;
    hash.AddBytesOf(GameStateManager()->State());
    // The save goes in as JSON text, because its raw memory would bring in addresses that change
    // from run to run.
    hash.Add(WriteJson(WriteValue(VeskLib::SaveManager::Instance().Slot())));
    if (const auto player = Get<game::PlayerController>()) hash.AddBytesOf(player->Health);
    if (const auto crowd = Get<game::CrowdController>()) {
        // The hash depends on order, so the same healths listed in another order give another
        // result.
        for (const game::ZombieInfo& zombie : crowd->Zombies()) hash.AddBytesOf(zombie.Health);
    }
}

}  // namespace

std::string StateHash() {
    Hash hash;
    hash.AddBytesOf(Time::PreciseNow());
    // The number is drawn from a temporary Generator, so that this draw doesn't move a shared one
    // on.
    hash.AddBytesOf(Generator(Random()).Next());
    for (const Object* root : Scenes::AllRoots()) {
        if (!root->IsActive()) continue;
        // Local placement is enough, since the walk also covers the active ancestors that the
        // world placement depends on.
        root->Walk(Search::ActiveOnly, [&hash](const Object& object) {
            hash.Add(object.Name());
            hash.AddBytesOf(object.LocalPosition());
            hash.AddBytesOf(object.LocalRotation());
        });
    }
    HashGame(hash);
    return hash.Text();
}

Node DescribeState(Session& session) {
    Node state(Node::Kind::Map);
    state.Set("running", Node::Bool(session.IsRunning()));
    state.Set("simulated_seconds", SimulatedSeconds(session));
    // The sample text only supplies a length: std::size counts its closing null, hence the - 1,
    // which leaves 19 characters and cuts off whatever follows the seconds.
    state.Set("clock", Node::Text(session.Device().now.ToString().substr(0, std::size("2027-03-01 09:30:00") - 1)));
    // A stopped session has no scene or game to read, so the snapshot ends with the clock.
    if (!session.IsRunning()) return state;
    state.Set("scene", Node::Text(Scenes::Active().Name()));
    DescribeGame(state);
    state.Set("tappable", TextList(TappableElements()));
    return state;
}

// The session may be null, for a failure before there was one. An empty failure text means
// success.
Node Conclude(Session* session, const std::string& failure) {
    Node result(Node::Kind::Map);
    result.Set("ok", Node::Bool(failure.empty()));
    if (!failure.empty()) result.Set("failure", Node::Text(failure));
    const bool isRunning = session && session->IsRunning();
    result.Set("level", isRunning && HasProgress() ? Whole(LevelManager().CurrentLevelIndex()) : Node());
    // Level and hash are read from the live game, so both must come before Quit.
    result.Set("hash", isRunning ? Node::Text(StateHash()) : Node());
    if (session) session->Quit();
    // Read after Quit, so that errors logged while quitting can count as well. Having no session
    // counts as one error.
    result.Set("errors", Node::Number(std::int64_t{session ? session->ErrorCount() : 1}));
    result.Set("simulated_seconds", session ? SimulatedSeconds(*session) : Node::Number(0.0));
    return result;
}

}  // namespace playtest
