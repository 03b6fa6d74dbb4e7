/*
 * Runs the life of a barricade: zombies that touch its trigger are listed and set to attack, blows
 * lower its health and break planks one by one, and at zero health the attackers are sent running
 * again. The state hangs on m_healthBreakThresholds, whose size tells which plank is next and
 * whether a repair is due. Health, planks and thresholds must therefore change together, which is
 * the work of Repair. Each change of look ends in Repair too, because new planks need new
 * thresholds.
 */
#include "game/world/barricades/Barricade.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "game/Shortcuts.h"
#include "game/combat/effects/PooledEffect.h"
#include "game/combat/health/HealthBar.h"
#include "game/world/Visitors.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/barricades/ShatterPlank.h"
#include "game/world/hub/MasterPoolReference.h"
#include "game/world/upgrades/UpgradeSystem.h"

namespace game {
using namespace engine;
using namespace Shortcuts;
using VeskLib::EGameState;

namespace {

constexpr Vec3 kHealthBarOffset{0, 4.5f, -1};
constexpr float kPunchDepth = 0.3f;
constexpr float kSwapSeconds = 0.3f;
constexpr float kRegrowthInterval = 0.1f;
// Starts below the recorded pitch: 2^(-4/12) is about 0.79. Counted from the last plank, the fifth
// sounds at exactly 1.
constexpr float kFirstRegrowthSemitone = -4;
constexpr float kSemitonesPerOctave = 12;

}  // namespace

void Barricade::Awake() {
    // Leaves before planks and thresholds are set up, so TakeDamage ignores a bonus-level
    // barricade, and the manager never lists it.
    if (m_isBonusLevel) return SetEnabled(false);

    // Has to come before RefreshVisual, which ends in Repair, where the maximum is copied into
    // m_health.
    m_maxHealth = Get<BarricadeManager>()->GetBarricadeMaxHealth();
    RefreshVisual(false);
    const auto states = GameStateManager();
    states->RegisterOnEnterState(EGameState::INGAME, {this, [this](auto, auto) { m_repairIcon->SetActive(false); }});
    states->RegisterOnExitState(EGameState::INGAME,
                                {this, [this](auto, auto) { m_repairIcon->SetActive(CanBeRepaired()); }});
    Get<BarricadeManager>()->Barricades.emplace_back(this);
    Get<UpgradeSystem>()->OnUpgrade.Add(this, &Barricade::OnUpgrade);
}

void Barricade::OnDisable() {
    OnDisableBarricade();
    ReleaseAttackers();
    ReturnHealthBar();
    if (const auto upgrades = Get<UpgradeSystem>()) upgrades->OnUpgrade.Remove(this, &Barricade::OnUpgrade);
    if (const auto manager = Get<BarricadeManager>()) {
        // Taken off the list before the event is raised, so that a listener who counts the damaged
        // barricades no longer finds this one.
        std::erase(manager->Barricades, Ref<Barricade>(this));
        manager->OnDamageChanged();
    }
}

Vec3 Barricade::GetHealthBarPosition() const {
    return Position() + kHealthBarOffset;
}

void Barricade::TakeDamage(float amount) {
    // An empty threshold list means that no plank is left to hit; going on would read back() of an
    // empty vector and index past the last plank.
    if (GameStateManager()->State() != EGameState::INGAME || m_isDestroyed || m_healthBreakThresholds.empty()) return;
    if (LevelManager().CurrentLevelIndex() != 0) m_health -= amount;
    if (!m_healthBar && GameParameters().EnableBarricadeHealthBar) {
        m_healthBar = &HealthBar::AttachTo(*this, *Get<MasterPoolReference>()->BarricadeHealthBar);
    }

    // With thresholds 0, 25, 50 and 75, a blow of 30 takes health from 100 to 70 and breaks the
    // first plank. Without a break the blow is only shown as a punch. The last threshold is 0, so
    // the last plank breaks no earlier than the blow that uses up the health.
    if (m_health <= m_healthBreakThresholds.back()) {
        BreakNextPlank();
    } else {
        ShowPunch();
    }
    if (m_health <= 0) Fall();
}

ShatterPlank& Barricade::NextPlank() const {
    // The difference is the number of planks already broken: 4 planks with 3 thresholds left give
    // index 1. At least one threshold must remain.
    return *m_planks[m_planks.size() - m_healthBreakThresholds.size()];
}

void Barricade::BreakNextPlank() {
    // Fetched before the pop below, which moves NextPlank on to the following one.
    ShatterPlank& plank = NextPlank();
    PlayPooledEffect(*Get<MasterPoolReference>()->WallBreakFX, plank.Position());
    Audio::PlayAt(m_plankBreakSound, plank.Position());
    plank.Break();
    m_healthBreakThresholds.pop_back();
}

void Barricade::ShowPunch() const {
    const Vec3 plank = NextPlank().Position();
    const Vec3 place = plank - kForward * kPunchDepth + kRight * Random().Range(-1.0f, 1.0f);
    PlayPooledEffect(*Get<MasterPoolReference>()->WallPunchFX, place, LookRotation(-Owner().Forward()));
    Audio::PlayAt(m_plankHitSound, plank);
}

void Barricade::Fall() {
    ReturnHealthBar();
    m_barricadeCollider->SetEnabled(false);
    // Set before the attackers are released: they may still stand in the trigger, and Engage would
    // otherwise send them straight back to attacking.
    m_isDestroyed = true;
    ReleaseAttackers();
}

void Barricade::ReleaseAttackers() {
    for (; !m_attackers.empty(); m_attackers.pop_back()) {
        ZombieInfo* attacker = m_attackers.back();
        // The list can still hold zombies that died since the last Engage; they are dropped
        // without a change of state.
        if (ZombieInfo::IsAlive(attacker)) attacker->ChangeState(ZombieInfo::EZombieState::RUN);
    }
}

void Barricade::Repair() {
    float delay = 0;
    float semitone = kFirstRegrowthSemitone;
    // Goes backwards, so the plank that broke last grows back first. The semitone rises for
    // standing planks too, the delay only for shattered ones. With the first 2 of 4 broken, index
    // 1 starts at once at 2^(-2/12), about 0.89, and index 0 follows after 0.1 s at about 0.94.
    for (auto plank = m_planks.rbegin(); plank != m_planks.rend(); ++plank, ++semitone) {
        if (!(*plank)->IsShattered()) continue;
        (*plank)->Reset(delay, std::exp2(semitone / kSemitonesPerOctave));
        delay += kRegrowthInterval;
    }

    m_health = m_maxHealth;
    m_barricadeCollider->SetEnabled(true);
    m_isDestroyed = false;
    // Works from m_health, so the refill above has to come first.
    RefreshHealthThresholds();
    ReturnHealthBar();
    m_repairIcon->SetActive(false);
    // The events come last because CanBeRepaired goes by the thresholds: listeners now see this
    // barricade as whole.
    Get<BarricadeManager>()->OnRepairBarricade(*this);
    Get<BarricadeManager>()->OnDamageChanged();
}

void Barricade::RefreshHealthThresholds() {
    m_healthBreakThresholds.clear();
    for (std::size_t i = 0; i < m_planks.size(); ++i) {
        // Equal shares of full health: 100 with 4 planks gives 0, 25, 50, 75. The casts matter,
        // since integer division would make each share 0.
        m_healthBreakThresholds.push_back(static_cast<float>(i) / static_cast<float>(m_planks.size()) * m_health);
    }
}

void Barricade::ReturnHealthBar() {
    const auto pools = Get<MasterPoolReference>();
    // The pools may already be gone when the barricade is disabled. The reference is cleared in
    // either case, so a second call does nothing and the next blow can attach a new bar.
    if (m_healthBar && pools) m_healthBar->ReturnToPool(*pools->BarricadeHealthBar);
    m_healthBar = nullptr;
}

void Barricade::ScenarioSetOpen() {
    // Leaves health and thresholds alone, so CanBeRepaired doesn't change. The planks do count as
    // shattered, which is how ScenarioRepair's call to Repair finds the ones to regrow.
    for (const Ref<ShatterPlank>& plank : m_planks) plank->SilentBreak();
    m_barricadeCollider->Owner().Parent()->SetActive(false);
}

void Barricade::ScenarioRepair() {
    Repair();
    m_barricadeCollider->Owner().Parent()->SetActive(true);
}

void Barricade::OnUpgrade(EUpgradeType type) {
    if (type != EUpgradeType::BARRICADE_HEALTH) return;
    // Repairs with the old maximum: if the upgrade goes from 100 to 150, health is 100 and
    // GetHealthPercent gives about 0.67 until the next repair.
    RefreshVisual(true);
    m_maxHealth = Get<BarricadeManager>()->GetBarricadeMaxHealth();  // counts from the next repair
}

void Barricade::RefreshVisual(bool playTween) {
    // Finishes a swap that is still running, so that two sequences don't scale the same visual at
    // once.
    m_refreshVisualSequence.Complete();
    const Ref<Object> old = m_barricadeVisual;
    Object& visual = Instantiate(Get<BarricadeManager>()->CurrentVisualTemplate(), &Owner());
    if (old) visual.SetLocalRotation(old->LocalRotation());
    m_barricadeVisual = &visual;

    if (playTween && old) {
        // Read before the scale is zeroed, as it is the size to grow back to. The old look shrinks
        // and is destroyed first, so the whole swap takes 0.6 s.
        const Vec3 scale = visual.LocalScale();
        visual.SetLocalScale(kZero);
        m_refreshVisualSequence = Sequence::Create(&Owner())
                                      .Then(Tweens::Scale(*old, 0, kSwapSeconds).Ease(EasingType::BACK_IN))
                                      .Call([old] { Destroy(old); })
                                      .Then(Tweens::Scale(visual, scale, kSwapSeconds).Ease(EasingType::BACK_OUT));
    } else {
        Destroy(old);
    }
    // The planks belong to the visual, so the old list is useless after a swap. Fresh planks
    // aren't shattered; Repair only matches health and thresholds to them.
    m_planks = visual.GetComponentsInChildren<ShatterPlank>();
    Repair();
}

void Barricade::TryPaidRepair() {
    const EGameState state = GameStateManager()->State();
    if (!CanBeRepaired() || state == EGameState::INGAME || state == EGameState::GAMEOVER) return;
    const float price = static_cast<float>(GameParameters().BarricadeRepairPrice.Value());
    if (Inventory().GetMoney(MainCurrency()) < price) return;
    // A price of 0 skips the removal, and the repair is free.
    if (price > 0) Inventory().RemoveMoney(MainCurrency(), price);
    Haptics::Play(HapticKind::Selection);
    Repair();
}

void Barricade::OnTriggerEnter(Collider& other) {
    // The player pays on entry only, as OnTriggerStay looks just for zombies. Whoever lacked the
    // money has to step out and in again.
    if (IsPlayer(other)) return TryPaidRepair();
    if (ZombieInfo* zombie = AsZombie(other)) Engage(*zombie);
}

/// For those who were already here when it was repaired, or who run again after a halt.
void Barricade::OnTriggerStay(Collider& other) {
    ZombieInfo* zombie = AsZombie(other);
    // Limited to running zombies, so that those already attacking aren't engaged anew on each
    // call.
    if (zombie && zombie->ZombieState == ZombieInfo::EZombieState::RUN) Engage(*zombie);
}

void Barricade::Engage(ZombieInfo& zombie) {
    if (m_isDestroyed || !zombie.CurrentRooms.empty()) return;
    // The dead leave the trigger without a word.
    std::erase_if(m_attackers, [](const Ref<ZombieInfo>& attacker) { return !ZombieInfo::IsAlive(attacker); });
    // A listed zombie can come back through OnTriggerStay after a halt, so it is added only if
    // absent.
    if (std::ranges::count(m_attackers, Ref(&zombie)) == 0) m_attackers.emplace_back(&zombie);
    // It strikes the one that holds it, and that one lets it go. It may have been sent to another: a room bought during
    // the level can come up in its way.
    zombie.Barricade = this;
    zombie.ChangeState(ZombieInfo::EZombieState::ATTACK);
}

void Barricade::OnTriggerExit(Collider& other) {
    ZombieInfo* zombie = AsZombie(other);
    // After a fall the list is empty and the attackers have been released, so there is nothing to
    // undo.
    if (!zombie || m_isDestroyed) return;
    std::erase(m_attackers, Ref<ZombieInfo>(zombie));
    zombie->ChangeState(ZombieInfo::EZombieState::RUN);
}

}  // namespace game
