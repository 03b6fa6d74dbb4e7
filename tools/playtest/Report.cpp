#include "playtest/Report.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;

/// FNV-1a.
class Hash {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) m_value = (m_value ^ static_cast<unsigned char>(byte)) * kPrime;
    }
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

Node SimulatedSeconds(const Session& session) {
    constexpr double kMilliseconds = 1000;
    return Node::Number(std::round(session.SimulatedSeconds() * kMilliseconds) / kMilliseconds);
}

}  // namespace

std::string StateHash() {
    Hash hash;
    hash.AddBytesOf(Time::PreciseNow());
    hash.AddBytesOf(Generator(Random()).Next());
    for (const Object* root : Scenes::AllRoots()) {
        if (!root->IsActive()) continue;
        root->Walk(Search::ActiveOnly, [&hash](const Object& object) {
            hash.Add(object.Name());
            hash.AddBytesOf(object.LocalPosition());
            hash.AddBytesOf(object.LocalRotation());
        });
    }
    return hash.Text();
}

Node DescribeState(Session& session) {
    Node state(Node::Kind::Map);
    state.Set("running", Node::Bool(session.IsRunning()));
    state.Set("simulated_seconds", SimulatedSeconds(session));
    state.Set("clock", Node::Text(session.Device().now.ToString().substr(0, std::size("2027-03-01 09:30:00") - 1)));
    if (!session.IsRunning()) return state;
    state.Set("scene", Node::Text(Scenes::Active().Name()));
    state.Set("tappable", TextList(TappableElements()));
    return state;
}

Node Conclude(Session* session, const std::string& failure) {
    Node result(Node::Kind::Map);
    result.Set("ok", Node::Bool(failure.empty()));
    if (!failure.empty()) result.Set("failure", Node::Text(failure));
    result.Set("hash", session && session->IsRunning() ? Node::Text(StateHash()) : Node());
    if (session) session->Quit();
    result.Set("errors", Node::Number(std::int64_t{session ? session->ErrorCount() : 1}));
    result.Set("simulated_seconds", session ? SimulatedSeconds(*session) : Node::Number(0.0));
    return result;
}

}  // namespace playtest
