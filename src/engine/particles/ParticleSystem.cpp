/*
 * Runs the life of particles, from timed emission to the stop event. LateUpdate calls Simulate,
 * which first moves, collides and removes the particles there are, then emits new ones through
 * RunEmission, and last raises the events. The rates, the bursts and direct calls to Emit or
 * EmitOne all end in Spawn, which places a particle by the frame from EmitterFrame. m_emitting
 * tells whether the clock m_time still runs, while m_owesStop outlasts it until Finish has run.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Keeps a cycle longer than zero, so that the wrapping loop in RunEmission moves forward, and
// leaves room after the last burst.
constexpr float kShortestCycle = 0.01f;  // seconds
constexpr float kPrewarmStep = 0.1f;     // seconds
/// A longer move in one frame is a teleport, which leaves no trail.
constexpr float kLongestStride = 5;
/// The share of its speed along a surface that a particle keeps in a bounce.
constexpr float kSlide = 0.7f;
/// Radians from one birth to the next: any number of them then fill a ring, where chance would leave clumps and gaps.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kHeadingJitter = 0.05f;

// Awake seeds each system's generator from here, so the draws of one system do not disturb those
// of another.
RunLocal<Generator> g_seeds;

template <class Visit>
void ForEachSystem(const Object& top, Visit&& visit) {
    top.Walk(Search::ActiveOnly, [&](const Object& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
        }
    });
}

}  // namespace

void ParticleSystem::Awake() {
    m_random = Generator(g_seeds->Next());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    const Ref<ParticleSystem> above = Owner().Parent() ? Owner().Parent()->GetComponent<ParticleSystem>() : nullptr;
    // A system directly below another follows whether that one is emitting, and its own
    // playOnEnable then has no say.
    if (above ? above->IsEmitting() : playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_particles.clear();
    // With m_owesStop cleared, a disabled system neither carries out its ending nor raises
    // onStopped.
    m_playing = m_emitting = m_owesStop = false;
}

void ParticleSystem::Play() {
    if (!Owner().IsActive()) return;
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.StartEmission(); });
}

void ParticleSystem::StartEmission() {
    // A one-shot system that is still emitting does start over.
    if (!IsEnabled() || (loop && m_emitting)) return;
    m_playing = m_emitting = m_owesStop = true;
    // With a delay of 0.5 the clock starts at -0.5, and emission begins once it reaches 0.
    m_time = -delay;
    m_owed = 0;
    // Forgetting the origin prevents a trail from where the last run ended, and tells LateUpdate
    // that prewarming is due.
    m_hasLastOrigin = false;
}

void ParticleSystem::Stop(ParticleStop how) {
    // m_owesStop stays set, so updates go on until the last particles are gone and Finish can run.
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_playing = system.m_emitting = false; });
    if (how == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    ForEachSystem(Owner(), [&](ParticleSystem& system) { isAlive |= system.m_emitting || system.ParticleCount() > 0; });
    return isAlive;
}

void ParticleSystem::LateUpdate() {
    // Particles from Emit or EmitOne keep a system updating even if it was never played.
    if (!m_owesStop && m_particles.empty()) return;
    if (prewarm && m_emitting && !m_hasLastOrigin) {
        // With no delay and lives of up to 0.25 seconds, this takes three steps. The first records
        // the origin, so prewarming happens once per start.
        for (float left = delay + life.max; left > 0; left -= kPrewarmStep) Simulate(kPrewarmStep);
    }
    Simulate(simulationSpeed * (realTime ? Time::RealDelta() : Time::Delta()));
}

void ParticleSystem::Simulate(float seconds) {
    m_collisions.clear();
    // Moving comes before emission because newborn particles are already advanced by their share
    // of the frame, and would otherwise move twice.
    if (seconds > 0 && !m_particles.empty()) Move(seconds);
    if (seconds > 0 && m_emitting) RunEmission(seconds);
    if (!m_collisions.empty()) onCollision(m_collisions);
    if (m_emitting || !m_particles.empty()) return;
    m_playing = false;
    // While a system below is still alive, m_owesStop stays set and the next update asks again.
    if (m_owesStop && !IsAlive()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the event, so that a listener that calls Play has its new start kept.
    m_owesStop = false;
    if (ending == ParticleEnding::Deactivate) Owner().SetActive(false);
    if (ending == ParticleEnding::Destroy) Destroy(&Owner());
    onStopped();
}

float ParticleSystem::CycleLength() const {
    float length = std::max(duration, kShortestCycle);
    for (const Burst& burst : bursts) {
        // FireBursts leaves out the end of its span, hence the extra bit. With duration 1, a burst
        // at 0.9 of 3 cycles 0.1 apart ends at 1.1 and makes the cycle 1.11 long.
        length = std::max(length, burst.time + static_cast<float>(burst.cycles - 1) * burst.interval + kShortestCycle);
    }
    return length;
}

// Take a cycle of 1, a clock at 0.9 and a step of 0.3. Bursts from 0.9 up to 1 fire first. A
// looping system then emits for 0.3 seconds, wraps to 0.2 and fires the bursts from 0 up to 0.2; a
// one-shot emits for 0.1 and ends. During the delay the emission time is not positive, so
// EmitAlongPath only records the origin.
void ParticleSystem::RunEmission(float seconds) {
    const float cycle = CycleLength();
    const float from = m_time;
    m_time += seconds;
    FireBursts(from, std::min(m_time, cycle));
    EmitAlongPath((loop ? m_time : std::min(m_time, cycle)) - std::max(from, 0.0f));
    while (loop && m_time >= cycle) {
        m_time -= cycle;
        FireBursts(0, std::min(m_time, cycle));
    }
    if (m_time >= cycle) m_emitting = false;
}

void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float time = burst.time + static_cast<float>(cycle) * burst.interval;
            // The span is half open, so a burst on the border of two frames fires in just one of
            // them.
            if (time >= from && time < to) Emit(RoundToInt(burst.count.Draw(m_random)));
        }
    }
}

void ParticleSystem::EmitAlongPath(float seconds) {
    Frame frame = EmitterFrame();
    const Vec3 origin = frame.origin;
    const bool hasWalked = m_hasLastOrigin && Distance(m_lastOrigin, origin) < kLongestStride * frame.scale;
    const Vec3 start = hasWalked ? m_lastOrigin : origin;
    // Recorded before the early return, so that moving during the delay leaves no trail later.
    m_lastOrigin = origin;
    m_hasLastOrigin = true;
    if (seconds <= 0) return;

    // A rate of 10 over 0.25 seconds owes 2.5: two are born and 0.5 is carried over. In local
    // space the origin never moves, so ratePerUnit adds nothing.
    m_owed += rate * seconds + (hasWalked ? ratePerUnit * Distance(start, origin) / frame.scale : 0);
    const int due = FloorToInt(m_owed);
    m_owed -= static_cast<float>(due);
    // Births are spread over the frame, so that a stream stays unbroken however fast it or its emitter moves.
    for (int i = 1; i <= due && ParticleCount() < maxParticles; ++i) {
        // With two due in 0.1 seconds, the first is born halfway along the path and has lived
        // 0.05, the second at its end with 0. Births beyond maxParticles are dropped, not owed.
        const float share = static_cast<float>(i) / static_cast<float>(due);
        const float lived = (1 - share) * seconds;
        frame.origin = Lerp(start, origin, share);
        Particle& particle = Spawn(frame);
        particle.position += particle.velocity * lived;
        particle.remainingLife -= lived;
    }
}

ParticleSystem::Frame ParticleSystem::EmitterFrame() const {
    // Local particles are kept relative to the owner, whose matrix is applied only when drawing.
    if (space == ParticleSpace::Local) return {};
    return {Position(), Owner().Rotation(), std::abs(Owner().WorldScale().x)};
}

void ParticleSystem::Emit(int count) {
    const Frame frame = EmitterFrame();
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Spawn(frame);
}

Particle& ParticleSystem::EmitOne() {
    // The front is the oldest, since births append and removal keeps the order. The empty check
    // matters when maxParticles is 0.
    if (!m_particles.empty() && ParticleCount() >= maxParticles) m_particles.erase(m_particles.begin());
    return Spawn(EmitterFrame());
}

Particle& ParticleSystem::Spawn(const Frame& frame) {
    m_heading = Repeat(m_heading + kGoldenAngle + m_random.Range(-kHeadingJitter, kHeadingJitter), 2 * kPi);
    const EmitterShape::Birth birth = shape.Draw(m_random, m_heading);
    // Growing the vector may move it, so references to earlier particles do not survive a birth.
    Particle& particle = m_particles.emplace_back();
    particle.position = frame.origin + frame.rotation * birth.position * frame.scale;
    particle.velocity = frame.rotation * birth.direction * (speed.Draw(m_random) * frame.scale);
    particle.rotation = startRotation == kZero ? frame.rotation : frame.rotation * Euler(startRotation);
    // A model has no side that faces the camera, so it gets a random orientation in place of
    // startRotation.
    if (model && facing == ParticleFacing::Camera) particle.rotation = m_random.Rotation();
    particle.roll = roll.Draw(m_random);
    particle.spin = spin.Draw(m_random);
    particle.size = size.Draw(m_random) * frame.scale;
    particle.color = tints.empty() ? color : color * tints[m_random.Range(0, static_cast<int>(tints.size()))];
    particle.remainingLife = particle.startLife = life.Draw(m_random);
    particle.seed = m_random.Next();
    return particle;
}

void ParticleSystem::Move(float seconds) {
    const Frame frame = EmitterFrame();
    const bool isTurned = space == ParticleSpace::Local && gravity != 0;
    // Gravity pulls along the world's down, which the inverse rotation brings into the owner's
    // space.
    const Vec3 down = isTurned ? glm::conjugate(Owner().Rotation()) * -kUp : -kUp;
    const Vec3 fall = down * (gravity * frame.scale * seconds);
    const Vec3 carried = drift * (frame.scale * seconds);
    // An exponential makes drag independent of the frame rate: two half steps keep as much speed
    // as a whole one.
    const float kept = std::exp(-drag * seconds);
    const Quat whirl = swirl == 0 ? kNoRotation : AngleAxis(swirl * seconds, frame.rotation * kUp);

    for (Particle& particle : m_particles) {
        particle.remainingLife -= seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        if (speedLimit > 0) particle.velocity = ClampLength(particle.velocity, speedLimit * frame.scale);
        particle.position += particle.velocity * seconds + carried;
        if (swirl == 0) continue;
        particle.position = frame.origin + whirl * (particle.position - frame.origin);
        particle.velocity = whirl * particle.velocity;
    }
    // The ground and the planes are given in world space, where local particles are not.
    if (space == ParticleSpace::World) {
        if (hitsGround) Collide(kZero, kUp);
        for (const Ref<Object>& plane : collisionPlanes) {
            if (plane) Collide(plane->Position(), plane->Up());
        }
    }
    // Comes after the collisions, so that dieOnCollision takes effect in the same update.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLife <= 0; });
}

void ParticleSystem::Collide(Vec3 point, Vec3 normal) {
    for (Particle& particle : m_particles) {
        const float depth = glm::dot(point - particle.position, normal);
        const float approach = -glm::dot(particle.velocity, normal);
        // A particle behind the plane that is already on its way out is left alone, or it would be
        // turned back again.
        if (depth <= 0 || approach <= 0) continue;
        particle.position += normal * depth;
        // A velocity of (10, -4, 0) on flat ground with bounce 0.35 becomes (7, 1.4, 0).
        particle.velocity = (particle.velocity + normal * approach) * kSlide + normal * (approach * bounce);
        if (dieOnCollision) particle.remainingLife = 0;
        m_collisions.push_back({particle.position, normal});
    }
}

}  // namespace engine
