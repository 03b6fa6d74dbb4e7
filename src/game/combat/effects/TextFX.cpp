/*
 * Animates a label that grows, waits, shrinks and then deactivates its object. Awake builds the
 * sequence once; both Setup overloads choose an anchor and go through Show, which restarts it.
 * LateUpdate raises the anchor and places the label over it on the screen.
 */
#include "game/combat/effects/TextFX.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using namespace engine;

constexpr int kSortingOrder = 6;
constexpr float kDepth = 7;
constexpr float kVanishSeconds = 0.3f;

}  // namespace

void TextFX::Awake() {
    m_canvas = m_text->Owner().GetComponentInParent<Canvas>();
    m_canvas->sortingOrder = kSortingOrder;
    // The full size has to be read here, before Show sets the scale to zero.
    const Vec3 size = Owner().LocalScale();
    m_sequence = Sequence::Create(this)
                     .Then(Tweens::Scale(Owner(), size, m_spawnDuration).From(kZero).Ease(m_spawnEase))
                     .Wait(m_delayBeforeDisappear)
                     .Then(Tweens::Scale(Owner(), kZero, kVanishSeconds).From(size))
                     .OnComplete([this] { Owner().SetActive(false); })
                     .Reusable();
    m_sequence.Pause();
}

void TextFX::Setup(Vec3 position, const std::string& text) {
    m_followed = nullptr;
    m_anchor = position;
    Show(text);
}

void TextFX::Setup(Ref<Object> owner, const std::string& text, int layer) {
    m_followed = owner;
    // The present place is stored in the owner's own space, so that TransformPoint in LateUpdate
    // carries it along as the owner moves or turns.
    m_anchor = owner ? owner->InverseTransformPoint(Position()) : Position();
    m_canvas->sortingOrder = layer;
    Show(text);
}

void TextFX::Show(const std::string& text) {
    m_text->SetText(text);
    Owner().SetLocalScale(kZero);
    m_sequence.Restart();
}

void TextFX::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    m_anchor.y += m_scrollSpeed * Time::Delta();
    // The point's own depth is dropped and kDepth put in its place, which slides the label along
    // the line of sight to 7 units from the camera.
    const Vec3 onScreen = camera->WorldToScreenPoint(m_followed ? m_followed->TransformPoint(m_anchor) : m_anchor);
    Owner().SetPose(camera->ScreenToWorldPoint({onScreen.x, onScreen.y, kDepth}), camera->Owner().Rotation());
}

}  // namespace game
