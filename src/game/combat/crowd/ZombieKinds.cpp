// What a zombie's kind decides: each is a row of game parameters.
#include <array>

#include "game/Shortcuts.h"
#include "game/combat/crowd/ZombieInfo.h"
#include "game/world/level/LevelLogic.h"

namespace game {
namespace {

using P = VeskLib::GameParameterList;
using Factor = VeskLib::FloatParameter P::*;

// The members point into the parameter list instead of holding values, so the table can be
// constexpr while each lookup reads the parameter at the time of the call.
struct Kind {
    Factor health, speed, coins, barricadeDamage;
    VeskLib::ColorParameter P::*color;
};

// The coin member is passed in full because its name ends in Coin for some kinds and in Coins for
// others, and Gem has none.
#define KIND(Name, coins)                                                                                            \
    Kind {                                                                                                           \
        &P::Name##ZombieHealth, &P::Name##ZombieSpeed, coins, &P::Name##ZombieBarricadeDamage, &P::Name##ZombieColor \
    }

/// In the order of `EZombieType`.
constexpr std::array kKinds{
    KIND(Normal, &P::NormalZombieCoin),
    KIND(Fast, &P::FastZombieCoin),
    KIND(Fat, &P::FatZombieCoin),
    KIND(Boss, &P::BossZombieCoin),
    KIND(Kamikaze, &P::KamikazeZombieCoin),
    KIND(Gold, &P::GoldZombieCoin),
    KIND(Gem, nullptr),
    KIND(Spitter, &P::SpitterZombieCoins),
    KIND(BossSpitter, &P::BossSpitterZombieCoins),
    KIND(Frozen, &P::FrozenZombieCoins),
    KIND(BossFrozen, &P::BossFrozenZombieCoins),
};

#undef KIND

const Kind* FindKind(EZombieType type) {
    // A negative value becomes a huge index here, so the one comparison below rejects it along
    // with values past the last row.
    const auto index = static_cast<std::size_t>(type);
    return index < kKinds.size() ? &kKinds[index] : nullptr;
}

/// 1 for an unknown kind, and 0 where the kind has no such parameter.
float FactorOf(EZombieType type, Factor Kind::*column) {
    const Kind* kind = FindKind(type);
    if (!kind) return 1;
    const Factor parameter = kind->*column;
    // A null column, as in Gem's coins, gives 0 without touching the parameters.
    return parameter ? (Shortcuts::GameParameters().*parameter).Value() : 0;
}

}  // namespace

bool ZombieInfo::IsBossZombieType(EZombieType type) {
    return type == EZombieType::BOSS || type == EZombieType::BOSS_SPITTER || type == EZombieType::BOSS_FROZEN;
}

float ZombieInfo::GetCoinFactor(EZombieType type) {
    return FactorOf(type, &Kind::coins);
}

float ZombieInfo::GetGemsReward(EZombieType type) {
    const P& parameters = Shortcuts::GameParameters();
    if (type == EZombieType::GEM) return static_cast<float>(parameters.GemZombieGems.Value());
    if (!IsBossZombieType(type)) return 0;
    // The boss gems are shared out among the level's bosses. The floor of 1 here avoids a division
    // by zero; the one below keeps a small share from rounding away: 10 gems give 3 each for three
    // bosses, and 1 each for thirty.
    const int bosses = std::max(Shortcuts::Get<LevelLogic>()->BossInLevel(), 1);
    return static_cast<float>(std::max(engine::RoundToInt(double(parameters.BossGemAmount.Value()) / bosses), 1));
}

float ZombieInfo::GetHealthFactor() const {
    return FactorOf(ZombieType, &Kind::health);
}

float ZombieInfo::GetSpeedFactor() const {
    return FactorOf(ZombieType, &Kind::speed);
}

float ZombieInfo::GetBarricadeDamage() const {
    return FactorOf(ZombieType, &Kind::barricadeDamage);
}

engine::Color ZombieInfo::GetColor() const {
    const Kind* kind = FindKind(ZombieType);
    // The color pointer goes unchecked, since KIND fills it in for every row.
    return kind ? (Shortcuts::GameParameters().*kind->color).Value() : engine::kWhite;
}

}  // namespace game
