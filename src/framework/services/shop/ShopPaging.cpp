#include "framework/services/shop/ShopPaging.h"

#include "engine/canvas/Image.h"
#include "engine/platform/Haptics.h"
#include "framework/services/shop/ShopUIManager.h"

namespace VeskLib {

using namespace engine;

namespace {

constexpr float kArrowSeconds = 0.3f;
constexpr float kDotSeconds = 0.4f;

}  // namespace

void ShopUIArrow::Start() {
    m_shopUIManager = Owner().GetComponentInParent<ShopUIManager>();
    m_shopUIManager->OnPageChanged.Add(this, [this](int page, int) { Refresh(page); });
    Refresh(m_shopUIManager->CurrentPageIndex());
}

void ShopUIArrow::Refresh(int page) {
    const bool shown = m_isPreviousArrow ? page > 0 : page < m_shopUIManager->PageAmount() - 1;
    if (std::exchange(m_shown, shown) == shown) return;
    if (shown) {
        m_punches.Scale(Owner(), kZero, kOne, kArrowSeconds).Ease(EasingType::BACK_OUT);
    } else {
        m_punches.Scale(Owner(), Owner().LocalScale(), kZero, kArrowSeconds).Ease(EasingType::CUBIC_IN);
    }
}

void ShopUIArrow::ChangePage() {
    if (!m_shown) return;
    Haptics::Play(HapticKind::Selection);
    m_punches.Punch(Owner(), kArrowSeconds, 0.3f);
    m_isPreviousArrow ? m_shopUIManager->GoToPreviousPage() : m_shopUIManager->GoToNextPage();
}

void ShopUIPageDot::SetCurrent(bool current) {
    KillTweens(&Owner());
    KillTweens(m_image);
    Tweens::Scale(Owner(), current ? m_activeScale : 1, kDotSeconds);
    Tweens::Tint(*m_image, current ? m_activeColor : m_inactiveColor, kDotSeconds);
}

void ShopUIPageDot::OnClick() {
    Owner().GetComponentInParent<ShopUIManager>()->GoToPage(m_pageNumber);
}

void ShopUIDotList::Start() {
    ShopUIManager& shop = *Owner().GetComponentInParent<ShopUIManager>();
    for (int page = 0; page < shop.PageAmount(); ++page) {
        ShopUIPageDot& dot = Instantiate(*m_pageDotTemplate, &Owner());
        dot.Init(page);
        dot.SetCurrent(page == shop.CurrentPageIndex());
        m_dots.emplace_back(&dot);
    }
    shop.OnPageChanged.Add(this, [this](int newPage, int oldPage) {
        m_dots.at(oldPage)->SetCurrent(false);
        m_dots.at(newPage)->SetCurrent(true);
    });
}

}  // namespace VeskLib
