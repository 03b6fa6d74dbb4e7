/*
 * Keeps one guard standing at a post and raises its level on payment. The level in the save, keyed
 * by the post's id, drives everything: price, look and the top-level check all read it through
 * Level(). Entering the circle opens the upgrade screen and hands this post to its button.
 * UpgradeNPC then raises the saved level, shrinks the old guard away and lets SpawnShooter build
 * the successor from the save.
 */
#include "game/combat/shooters/NPCShooterHolder.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/canvas/Graphic.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/shooters/NPCShooter.h"
#include "game/screens/upgrades/NPCShooterUpgradeButton.h"
#include "game/world/worlds/WorldManager.h"
#include "publishing/statistics/MyGameTj.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {
constexpr float kSwapSeconds = 0.3f;
constexpr float kCircleVanishSeconds = 0.5f;
constexpr int kFirstFreeUpgradeLevel = 4;  // a level index
}  // namespace

void NPCShooterHolder::Awake() {
    const auto hasSameId = [this](const Ref<NPCShooterHolder>& other) { return other->m_uniqueId == m_uniqueId; };
    // Checked before this post joins the list, or it would match itself. A duplicate is just
    // logged: both posts carry on and share one saved level.
    if (std::ranges::any_of(*m_shooterHolders, hasSameId)) {
        Log::Error("There are several NPC Shooter Holder with the same Unique ID: {}", m_uniqueId);
    }
    m_shooterHolders->emplace_back(this);
    // Gives a new id level 0 and leaves a level that is already saved as it was.
    SaveData().NPCShooterLevel.try_emplace(m_uniqueId, 0);
    SpawnShooter();
}

void NPCShooterHolder::Start() {
    UpgradeTrigger::Start();
    // A post saved at its top level has nothing to sell, so the circle goes at once, without the
    // animation of UpgradeNPC.
    if (IsMaxLevel()) {
        CloseTrigger();
        Destroy(&m_circleImage->Owner());
    }
    if (!m_enableFreeUpgrade) return;
    RollFreeUpgrade();
    GameStateManager()->RegisterOnEnterState(EGameState::LOBBY,
                                             {this, [this](EGameState, EGameState) { RollFreeUpgrade(); }});
}

void NPCShooterHolder::OnDestroy() {
    std::erase(*m_shooterHolders, Ref(this));
}

int NPCShooterHolder::Level() const {
    return SaveData().NPCShooterLevel[m_uniqueId];
}

int NPCShooterHolder::UpgradePrice() const {
    return GameParameters().NPCLevelUpgradePriceFormula.EvaluateInt(
        {{"level", Level()}, {"upgrade_mult", Get<WorldManager>()->GetCoinMultiplier()}});
}

bool NPCShooterHolder::IsMaxLevel() const {
    return Level() >= Get<WorldManager>()->CurrentWorldDefinition()->MaxNPCShooterLevel;
}

void NPCShooterHolder::OnPlayerEnter() {
    const Ref<VeskLib::UIView> view = Get<VeskLib::UIViewManager>()->ShowView(m_upgradeScreenName);
    view->Owner().GetComponentInChildren<NPCShooterUpgradeButton>()->Setup(*this, m_canGetFreeUpgrade);
}

void NPCShooterHolder::UpgradeNPC(int price) {
    if (price > 0) Inventory().RemoveMoney(MainCurrency(), static_cast<float>(price));
    const int level = ++SaveData().NPCShooterLevel[m_uniqueId];
    // Levels count from 0 but are reported from 1: the first upgrade makes level 1 and is sent as
    // "2".
    Relay::MyGameTj::self_world(std::to_string(Get<WorldManager>()->GetCurrentWorldIndex()),
                                {"Guard", m_uniqueId, "Power", std::to_string(level + 1)});

    Object& retiring = m_currentShooter->Owner();
    KillTweens(&retiring);  // so that two quick upgrades bring one successor
    // The successor comes when the shrinking ends and reads the level at that moment, so a second
    // upgrade within the 0.3 seconds yields one guard of the newer level.
    Tweens::Scale(retiring, 0, kSwapSeconds).Ease(EasingType::BACK_IN).OnComplete([this, &retiring] {
        Destroy(&retiring);
        SpawnShooter();
    });

    if (!IsMaxLevel()) return;
    Object& circle = m_circleImage->Owner();
    Tweens::Scale(circle, 0, kCircleVanishSeconds).Ease(EasingType::BACK_IN).OnComplete([&circle] {
        Destroy(&circle);
    });
    OnPlayerExit();
    CloseTrigger();
}

void NPCShooterHolder::SpawnShooter() {
    // With three templates, level 1 takes index 1 and level 5 takes index 2. An empty list wraps
    // size() - 1 round to a huge number, and at() throws.
    const std::size_t look = std::min<std::size_t>(Level(), m_shooterTemplates.size() - 1);
    m_currentShooter = &Instantiate(*m_shooterTemplates.at(look), &Owner());
    m_currentShooter->Setup(Level(), AngleAxis(m_shooterRotationAngle, kUp));
    Object& figure = m_currentShooter->Owner();
    // The template's own scale is read as the goal before the tween starts the figure from zero.
    Tweens::Scale(figure, figure.LocalScale(), kSwapSeconds).From(kZero).Ease(EasingType::BACK_OUT);
}

void NPCShooterHolder::RollFreeUpgrade() {
    // With a probability of 0.25 the draw must exceed 0.75. The result holds until the next roll,
    // on entering the lobby.
    m_canGetFreeUpgrade = !IsMaxLevel() && LevelManager().CurrentLevelIndex() >= kFirstFreeUpgradeLevel &&
                          Random().Value() > 1 - GameParameters().FreeUpgradeProbability;
}

void NPCShooterHolder::CloseTrigger() {
    Owner().GetComponent<Collider>()->SetEnabled(false);
}

}  // namespace game
