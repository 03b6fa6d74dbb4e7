/*
 * Spins a coin, pays for it on touch and removes it with a short rise, a sound and a particle
 * effect. OnTriggerEnter pays at once and starts the rise; Vanish follows when the rise is done.
 * The combo in g_combo is shared by the coins, so those taken in quick succession climb the scale
 * together.
 */
#include "framework/services/items/Coin.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/core/pools/MasterPool.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/services/items/ItemSystem.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr float kRotationSpeed = 300;  // degrees a second
constexpr float kUnspawnRotationSpeed = 900;
constexpr float kComboDuration = 0.6f;
constexpr std::array kComboNotes{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // semitones
constexpr int kNoteOfPlainPitch = 4;
constexpr int kEffectCount = 5;
constexpr float kRiseHeight = 1.1f;
constexpr float kRiseSeconds = 0.1f;

struct Combo {
    std::size_t length = 0;
    float lastTime = 0;
};

RunLocal<Combo> g_combo;

}  // namespace

void Coin::Awake() {
    MasterPool::RegisterObject(*m_coinFX, true, kEffectCount);
}

void Coin::Update() {
    const float speed = m_isUnspawning ? kUnspawnRotationSpeed : kRotationSpeed;
    // Normalizing keeps rounding errors from building up as the rotation is multiplied frame after
    // frame.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * AngleAxis(speed * Time::Delta(), kUp)));
}

void Coin::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "Player" || m_isUnspawning) return;
    if (Get<class GameStateManager>()->State() != EGameState::INGAME) return;
    // Set before paying, so a second touch during the rise pays nothing.
    m_isUnspawning = true;
    Inventory().AddMoney(m_currency, 1);
    Haptics::Play(m_hapticType);
    PlayComboSound();
    Tweens::MoveLocalAxis(Owner(), 1, Owner().LocalPosition().y + kRiseHeight, kRiseSeconds)
        .BindTo(this)
        .OnComplete([this] { Vanish(); });
}

void Coin::PlayComboSound() const {
    const float elapsed = Time::Now() - g_combo->lastTime;
    if (elapsed > kComboDuration) g_combo->length = 0;
    if (elapsed == 0) return;  // one sound a frame
    // The first coin of a combo takes note 2, the third note 4, and the eleventh and later ones
    // stay at 12.
    const int note = kComboNotes[std::min(g_combo->length++, kComboNotes.size() - 1)];
    // Twelve semitones double the pitch: note 2 gives about 0.89, note 4 exactly 1 and note 12
    // about 1.59.
    Audio::Play(m_coinSound, 1, std::exp2(static_cast<float>(note - kNoteOfPlainPitch) / 12));
    g_combo->lastTime = Time::Now();
}

void Coin::Vanish() {
    Owner().SetActive(false);
    // The effect is an object of its own, so it can play while the coin is inactive.
    MasterPool::SpawnObject(*m_coinFX, Position(), Owner().Rotation()).Play();
}

}  // namespace VeskLib
