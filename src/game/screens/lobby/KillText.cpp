#include "game/screens/lobby/KillText.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/localisation/I18n.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/world/traps/Trap.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {
constexpr int kLowKills = 5, kMediumKills = 13, kHighKills = 20;
constexpr float kRunGapSeconds = 0.3f;
constexpr float kGrowSeconds = 0.3f, kStaySeconds = 0.5f, kFadeSeconds = 1.2f;
}  // namespace

void KillText::Start() {
    Owner().SetSiblingIndex(static_cast<int>(Owner().Parent()->Children().size()));
    Owner().SetActive(false);
    if (!GameParameters().EnableKillMessage) return;
    const auto states = GameStateManager();
    states->RegisterOnEnterState(EGameState::INGAME, {this, [this](auto, auto) { Begin(); }});
    states->RegisterOnExitState(EGameState::INGAME, {this, [this](auto, auto) { Owner().SetActive(false); }});
    Get<CrowdController>()->OnZombieKilledEvent.Add(this, &KillText::OnKill);
    if (states->State() == EGameState::INGAME) Begin();  // the first level made this view
}

void KillText::Begin() {
    Owner().SetActive(true);
    m_nextKillCount = 0;
    m_text->SetText("");
}

void KillText::OnKill(ZombieInfo& /*zombie*/, IZombieKiller* killer) {
    if (!dynamic_cast<ZombieInfo*>(killer) && !dynamic_cast<Trap*>(killer)) return;
    ++m_nextKillCount;
    m_nextValidateTime = Time::Now() + kRunGapSeconds;
}

void KillText::LateUpdate() {
    if (m_nextKillCount < kLowKills || Time::Now() <= m_nextValidateTime) return;
    const int kills = std::exchange(m_nextKillCount, 0);
    if (kills >= kHighKills) return Announce(Category::High, m_highKillTexts);
    if (kills >= kMediumKills) return Announce(Category::Medium, m_mediumKillTexts);
    Announce(Category::Low, m_lowKillTexts);
}

void KillText::Announce(Category category, const std::vector<KillTextMessage>& messages) {
    if (category <= m_lastTextCategory) return;
    m_lastTextCategory = category;
    const KillTextMessage& message = messages.at(Random().Range(0, static_cast<int>(messages.size())));
    m_text->SetText(VeskLib::I18n::GetString(message.m_key));
    m_text->color = message.m_color.WithAlpha(0);
    Owner().SetLocalScale(kZero);
    m_textAnimKill.Kill();
    m_textAnimKill = Sequence::Create(this)
                         .Then(Tweens::Scale(Owner(), 1, kGrowSeconds))
                         .With(Tweens::Fade(*m_text, 1, kGrowSeconds))
                         .Wait(kStaySeconds)
                         .Then(Tweens::Fade(*m_text, 0, kFadeSeconds))
                         .OnComplete([this] { m_lastTextCategory = Category::None; });
}

}  // namespace game
