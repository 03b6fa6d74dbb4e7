/*
 * Tests single weapon rules on a lobby firing range: who is hit and how hard, charging, chained
 * effects, camera shake, kill credit, levels and the spots that sell or lend weapons. The fixture
 * stops the player from firing unasked and gives dummies 1000 health and no speed; a test then
 * equips or mounts a weapon, places dummies, shoots by a direct call and reads their lost health
 * in units of that weapon's damage. Placing dummies replaces the previous ones, so each
 * measurement starts from full health.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/audio/Audio.h"
#include "framework/core/camera/CameraShake.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/core/time/PauseManager.h"
#include "framework/parameters/ParameterValue.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;
using enum WeaponType;
using testing::FloatNear;
using testing::Pointwise;

constexpr Vec3 kFiringLine{0, 0, -3.5f};
constexpr float kDummyHealth = 1000;

/// The first room in the lobby: the player faces +z, the dummies stand still, and the test gives the orders.
class FiringRange : public GameFixture, public Tracked {
protected:
    void SetUp() override {
        Boot();
        Player().PreventShoot.AddToken(this);
        Player().IsImmortal.AddToken(this);
        Player().Teleport(kFiringLine);
        Player().OverrideRotation(kForward);
        // Both base values must be set before dummies spawn, and HitsTaken counts from this same
        // health.
        Get<CrowdController>()->BaseZombieHealth = kDummyHealth;
        Get<CrowdController>()->BaseZombieSpeed = 0;
    }

    WeaponBase& Equip(WeaponType type) {
        Player().RequestSwitch(type);
        // The switch takes time, and until it is through CurrentWeapon may still be the old one.
        Game().Wait(1);
        return *Player().CurrentWeapon();
    }

    /// One of the drone's weapons, in the air beside the player.
    WeaponBase& Mount(const std::string& name, IZombieKiller* killer) {
        Object& object =
            Instantiate(Content::Template("templates/weapons/allies:" + name), kFiringLine + kUp, kNoRotation);
        WeaponBase& weapon = *object.GetComponent<WeaponBase>();
        // The player is the owner, while the killer is passed separately, so a test can have
        // somebody else fire the weapon.
        weapon.Setup(&Player(), killer);
        return weapon;
    }

    /// Replaces the dummies. Places are to the right of and ahead of the player.
    void PlaceDummies(const std::vector<Vec2>& places) {
        CrowdController& crowd = *Get<CrowdController>();
        for (ZombieInfo& zombie : crowd.Zombies()) crowd.UnregisterZombie(zombie);
        m_dummies.clear();
        for (const Vec2& place : places) {
            // The second coordinate of a place is depth: {2, 4} becomes x = 2, z = 0.5 in the
            // world.
            const Vec3 position = kFiringLine + Vec3(place.x, 0, place.y);
            m_dummies.emplace_back(&crowd.SpawnZombie(EZombieType::NORMAL, position, kNoRotation, nullptr));
        }
        Game().Frames(3);
    }

    /// What each dummy has lost, in whole hits of the weapon.
    std::vector<float> HitsTaken(const WeaponBase& weapon) const {
        std::vector<float> hits;
        // With a damage factor of 10, a dummy down to 990 has taken 1 hit. Fractions show a
        // weakened hit, and values above 1 several hits.
        for (const ZombieRef& dummy : m_dummies) hits.push_back((kDummyHealth - dummy->Health) / weapon.DamageFactor());
        return hits;
    }

    // Kept in the order of the places, so index 0 is the target that the tests aim at.
    std::vector<ZombieRef> m_dummies;
};

TEST_F(FiringRange, OneStrikeHurtsWhomItShould) {
    struct Case {
        WeaponType type;
        int amount;
        std::vector<Vec2> places;  // the first is the nearest target
        std::vector<float> hits;
    };
    // Hits are listed in the order of the places. The DESERT_EAGLE loses a quarter with each body
    // it passes, so 1, 0.75 and 0.75 * 0.75 = 0.5625, and the fourth in line gets nothing. The
    // SHOTGUN's 5 are pellets that all end in the front dummy. The last dummy of a row often
    // stands just out of reach, to pin down the edge of the effect.
    const Case cases[] = {
        {RIFLE, 1, {{0, 3}, {2, 4}}, {1, 0}},
        {RIFLE, 3, {{0, 3}, {2, 4}}, {1, 1}},  // never twice at one target
        {DESERT_EAGLE, 1, {{0.3f, 3}, {0.3f, 4}, {0.3f, 5}, {0.3f, 6}}, {1, 0.75f, 0.5625f, 0}},
        {SHOTGUN, 1, {{0.2f, 2}, {0.2f, 3}}, {5, 0}},
        {ROCKET_LAUNCHER, 3, {{0, 5}, {1.5f, 5}, {3.5f, 5}}, {1, 1, 0}},
        {GRENADE_LAUNCHER, 1, {{0, 6}, {1, 6}, {3.8f, 6}}, {1, 1, 0}},
        {FLAME_THROWER, 1, {{0, 2}, {1.5f, 5}, {1.6f, 3}, {1.5f, 5.7f}}, {1, 1, 0, 0}},
        {KATANA, 1, {{0, 2}, {2, 2}, {2, 0.5f}, {0, 3.8f}}, {1, 1, 0, 0}},  // too wide; behind the front rank
        {LASERGUN, 1, {{0, 3}, {0, 5}}, {0.3f, 0}},
        {LIGHT_SABER, 1, {{0, 4}, {0.9f, 5}, {3, 5}}, {1, 0.9f, 0}},
        {SHURIKEN, 1, {{-3, 3}, {0, 5}, {1.5f, 5}, {3.5f, 5}}, {1, 1, 1, 0}},
        {THUNDER_HAMMER, 1, {{0, 5}, {1, 5}, {-1.5f, 5}, {2, 5}, {-3, 5}}, {1, 0.7f, 0.7f, 0.7f, 0}},
    };
    for (const Case& strike : cases) {
        SCOPED_TRACE(EnumName(strike.type));
        WeaponBase& weapon = Equip(strike.type);
        PlaceDummies(strike.places);
        // Without targets or with an amount of 0 the weapon must refuse. Damage from a refused
        // call would show in the hits counted below.
        EXPECT_FALSE(weapon.Shoot({}, 1, 1));
        EXPECT_FALSE(weapon.Shoot(m_dummies, 0, 1));
        ASSERT_TRUE(weapon.Shoot(m_dummies, strike.amount, 1));

        // Animated weapons would strike on, so end their clip after its first blow.
        const bool animated = weapon.AnimationType() >= WeaponAnimationType::MELEE;
        if (animated) {
            // Half of one firing interval: at a rate of 2 and a factor of 1 that is 0.25 seconds,
            // after the first blow and before a second.
            Game().Wait(0.5f / (Player().GetFireRate() * weapon.FireRateFactor()));
            Player().GetAnimator()->Play("Idle_Upper");
        }
        // Leaves time for projectiles to land and for blasts to spread.
        Game().Wait(1.5);
        EXPECT_THAT(HitsTaken(weapon), Pointwise(FloatNear(0.01f), strike.hits));
    }
}

TEST_F(FiringRange, ChargingWeaponsBuildUpWhileFiringAndStopAtAPause) {
    PlaceDummies({{0, 4}});
    const auto fireFor = [&](WeaponBase& weapon, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // A damage of 0 builds up the charge but leaves the dummy's health alone for the later
            // measurement.
            weapon.Shoot(m_dummies, 1, 0);
            Game().Frames();
        }
    };
    WeaponBase& minigun = Equip(MINIGUN);
    const float coldRate = minigun.FireRateFactor();
    fireFor(minigun, 240);
    // Fully spun up, the gun reaches the rate of its level; cold, it has less than half of that.
    EXPECT_FLOAT_EQ(minigun.FireRateFactor(), minigun.GetFireRateForLevel(0));
    EXPECT_LT(coldRate, minigun.FireRateFactor() / 2);
    // A call without targets counts as not firing, and lets the barrels slow down again.
    minigun.Shoot({}, 1, 0);
    Game().Wait(2);
    EXPECT_FLOAT_EQ(minigun.FireRateFactor(), coldRate);

    WeaponBase& laser = Equip(LASERGUN);
    fireFor(laser, 240);
    laser.Shoot(m_dummies, 1, 1);
    Game().Frames(5);
    // The charged laser deals a whole hit, where the cold one in the strike table deals 0.3.
    EXPECT_NEAR(HitsTaken(laser)[0], 1, 0.01f);
    EXPECT_EQ(Audio::PlayingCount("Laser_Loop"), 1);
    Get<VeskLib::PauseManager>()->AddPauseToken(this);
    EXPECT_EQ(Audio::PlayingCount("Laser_Loop"), 0);
    Get<VeskLib::PauseManager>()->RemovePauseToken(this);
}

TEST_F(FiringRange, LightningBranchesAndFrostSlowsWithoutHurting) {
    PlaceDummies({{0, 4}, {2, 4}});
    WeaponBase& freezer = Mount("drone_freezer", &Player());
    freezer.ApplyDroneLevelStats(2);
    freezer.ShootNPC(m_dummies[0], 1);
    const float frost = GameParameters().DroneFreezePercentageUpgradeFormula.Evaluate({{"drone_level", 2}});
    // Only the first dummy was shot at, so the frost on the second has to come from a branch of
    // the beam.
    EXPECT_FLOAT_EQ(m_dummies[1]->FreezePercentage(), frost);
    Game().Wait(0.4);
    EXPECT_EQ(Audio::PlayingCount("Freezer_Loop"), 0);

    WeaponBase& coil = Mount("drone_tesla", &Player());
    coil.ShootNPC(m_dummies[0], 1);
    Game().Wait(1);
    // The lightning jumps to the neighbour at 0.6 and back at 0.6 * 0.6, so the first dummy takes
    // 1.36 hits and the second 0.6. Any damage done by the freezer before would push these numbers
    // off.
    const std::vector<float> thereAndBack{1 + 0.6f * 0.6f, 0.6f};
    EXPECT_THAT(HitsTaken(coil), Pointwise(FloatNear(0.01f), thereAndBack));
}

TEST_F(FiringRange, AFarBlastLeavesTheShakeOfANearerOne) {
    const auto shakeOfBlasts = Content::Load<VeskLib::CameraShakeProfile>("shakes/weapons:blast");
    PlaceDummies({{0, 3}});
    Equip(ROCKET_LAUNCHER).Shoot(m_dummies, 1, 1);
    // Moves the player 40 units back while the rocket is in flight, so that its blast is a distant
    // one.
    Player().Teleport(kFiringLine - kForward * 40.0f);
    for (int frame = 0; frame < 120 && m_dummies[0]->Health == kDummyHealth; ++frame) {
        // Trauma is renewed each frame up to the blast. A far blast that set its own weaker value,
        // instead of leaving the stronger one, would pull it down.
        shakeOfBlasts->AddTrauma(1);  // as from something close by
        Game().Frames();
    }
    ASSERT_LT(m_dummies[0]->Health, kDummyHealth);
    EXPECT_GT(Get<VeskLib::CameraShake>()->Trauma(*shakeOfBlasts), 0.5f);
}

TEST_F(FiringRange, AKillCountsWhenItsShooterIsGone) {
    struct Shooter : Tracked, IZombieKiller {
        // By the time the bullet lands the shooter no longer exists, so a call to it is a failure.
        void OnKillZombie(ZombieInfo&) override { ADD_FAILURE(); }
    };
    PlaceDummies({{0, 6}});
    {
        Shooter shooter;
        WeaponBase& gun = Mount("drone_rifle", &shooter);
        gun.ShootNPC(m_dummies[0], kDummyHealth);
        // The weapon goes too, right after the shot, which leaves the bullet on its own.
        Destroy(&gun.Owner());
    }
    // The zombie is marked as doomed when the shot is fired, but the kill counts only when the
    // bullet arrives.
    EXPECT_TRUE(m_dummies[0]->WillDie);
    EXPECT_EQ(SaveData().KillCount, 0);
    Game().Wait(1);
    EXPECT_EQ(SaveData().KillCount, 1);
}

TEST_F(FiringRange, DynamiteIsThrownOnceAndTheOldWeaponComesBack) {
    PlaceDummies({{0, 6}});
    WeaponBase& dynamite = Equip(DYNAMITE);
    // Read before the throw, because afterwards the player holds another weapon.
    const float damage = dynamite.DamageFactor();
    dynamite.Shoot(m_dummies, 1, 1);
    Game().Wait(4);
    EXPECT_FLOAT_EQ(m_dummies[0]->Health, kDummyHealth - damage);
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), RIFLE);
}

TEST_F(FiringRange, LevelsReachTheHeldWeaponAtOnceAndNeverCompound) {
    WeaponManager& weapons = *Get<WeaponManager>();
    // The same reference is read to the end of the test, so upgrades must reach the weapon in hand
    // and not only its template.
    const WeaponBase& rifle = *Player().CurrentWeapon();
    const float base = weapons.GetWeaponTemplate(RIFLE).DamageFactor();
    const float gain = rifle.GetUpgradeDamagePercentage();
    // Neither another weapon's upgrade nor gilding may change the rifle's damage.
    weapons.UpgradeWeapon(SHOTGUN);
    weapons.GoldenUpWeapon(RIFLE);
    EXPECT_FLOAT_EQ(rifle.DamageFactor(), base);

    for (int level = 0; level < WeaponManager::kMaxLevel; ++level) weapons.UpgradeWeapon(RIFLE);
    // Each level adds the same share of the base. With a gain of 0.2, three levels give 1.6 times
    // the base, where compounding would give 1.728.
    EXPECT_FLOAT_EQ(rifle.DamageFactor(), base * (1 + 3 * gain));
    EXPECT_THROW(weapons.GetUpgradeCost(RIFLE), std::out_of_range);
    weapons.DowngradeWeapon(RIFLE);
    EXPECT_FLOAT_EQ(rifle.DamageFactor(), base * (1 + 2 * gain));
    // Costs are indexed by the current level, so at level 2 the price is entry 2; at the top level
    // there is no entry left and the lookup throws.
    EXPECT_EQ(weapons.GetUpgradeCost(RIFLE), GameParameters().RifleUpgradeCost.Value()[2]);
}

TEST_F(FiringRange, ASpotSellsItsWeaponAndOffersItAgainAfterASwitch) {
    Content::Provide("shotgun_spot.yaml", "{template: templates/weapons/spot, WeaponHolder: {m_weaponType: SHOTGUN}}");
    Object& spot = Instantiate(Content::Template("shotgun_spot"), kZero, kNoRotation);
    const int price = GameParameters().ShotgunUnlockCost;
    WalkTo(0, 0);
    // Without enough gems the tap opens the gem offer and must not unlock anything.
    Tap("UnlockWeapon");
    EXPECT_FALSE(SaveData().AllWeaponData.at(SHOTGUN).Unlocked);
    Game().Wait(1);
    Tap("GemsRVPopup/Close");
    Game().Wait(1);

    // One gem more than the price, so that the 1 left over proves that exactly the price was
    // taken.
    Inventory().AddMoney(HardCurrency(), price + 1.0f);
    Tap("UnlockWeapon");
    Game().Wait(1);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), SHOTGUN);
    // The spot hides its display while its weapon is in the player's hand and shows it again after
    // a switch.
    EXPECT_FALSE(spot.FindDescendant("Tilt")->IsActive());

    Equip(RIFLE);
    EXPECT_TRUE(spot.FindDescendant("Tilt")->IsActive());
    // Stepping away and back makes the spot offer its weapon anew, now to equip instead of to buy.
    WalkTo(0, -3);
    WalkTo(0, 0);
    Tap("EquipWeapon");
    EXPECT_EQ(SaveData().CurrentWeapon, SHOTGUN);
}

TEST_F(FiringRange, ASpotLendsItsWeaponForAVideoOnlyWhereTrialsAreOn) {
    Content::Provide("pistol_spot.yaml", "{template: templates/weapons/spot, WeaponHolder: {m_weaponType: UZI}}");
    GameParameters().EnableTryWeaponOnWeaponSpot.SetValue("EnableTryWeaponOnWeaponSpot", false, false);
    // Stands far from the origin, out of the way of the second spot and the player.
    Object& plain = Instantiate(Content::Template("pistol_spot"), {200, 0, 200}, kNoRotation);
    Game().Wait(3);
    // IsActiveSelf looks at the button's own switch, so a hidden parent can't make this pass.
    EXPECT_FALSE(plain.FindDescendant("TryWeapon")->IsActiveSelf());

    GameParameters().EnableTryWeaponOnWeaponSpot.SetValue("EnableTryWeaponOnWeaponSpot", true, false);
    Instantiate(Content::Template("pistol_spot"), kZero, kNoRotation);
    WalkTo(0, 0);
    Game().Wait(1);
    Tap("TryWeapon");
    Game().Wait(4);
    EXPECT_EQ(Player().CurrentWeapon()->GetWeaponType(), UZI);
    // The weapon is only lent: it is in hand, but the save doesn't list it as unlocked.
    EXPECT_FALSE(SaveData().AllWeaponData.at(UZI).Unlocked);
}

}  // namespace
}  // namespace game
