#pragma once

#include "engine/base/Color.h"
#include "framework/services/shop/ShopPunches.h"

namespace engine {
class Image;
}

/// The controls that turn a shop's pages. Each lies below its `ShopUIManager`.
namespace VeskLib {

class ShopUIManager;

/// Goes a page back or forward, and hides where there is none.
class ShopUIArrow : public engine::Component {
public:
    static constexpr int kExecutionOrder = 10;  // after the manager

    void ChangePage();

private:
    void Start() override;
    void Refresh(int page);

    bool m_isPreviousArrow = false;
    engine::Ref<ShopUIManager> m_shopUIManager;
    bool m_shown = true;
    ShopPunches m_punches;

    DESCRIBE(ShopUIArrow, (), m_isPreviousArrow, ChangePage)
};

class ShopUIPageDot : public engine::Component {
public:
    void Init(int pageNumber) { m_pageNumber = pageNumber; }
    void SetCurrent(bool current);
    void OnClick();

private:
    engine::Ref<engine::Image> m_image;
    engine::Color m_activeColor = engine::kWhite;
    engine::Color m_inactiveColor = engine::kWhite;
    float m_activeScale = 1;
    int m_pageNumber = 0;

    DESCRIBE(ShopUIPageDot, (), m_image, m_activeColor, m_inactiveColor, m_activeScale, OnClick)
};

/// Makes a dot for each page.
class ShopUIDotList : public engine::Component {
    void Start() override;

    engine::Ref<ShopUIPageDot> m_pageDotTemplate;
    std::vector<engine::Ref<ShopUIPageDot>> m_dots;

    DESCRIBE(ShopUIDotList, (), m_pageDotTemplate)
};

}  // namespace VeskLib
