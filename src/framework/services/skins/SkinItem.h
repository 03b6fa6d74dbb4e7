#pragma once

#include "framework/services/items/GItem.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(SkinCategory, BODY_COLOR, HAT)

/// An item that is worn; using it equips it on the player.
class SkinItem : public GItem {
public:
    SkinCategory Category() const { return m_category; }
    bool Use(int quantity) override;
    engine::Ref<engine::Tracked> GetPreviewObject() const override;

    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Object> Model;

private:
    SkinCategory m_category = SkinCategory::BODY_COLOR;

    DESCRIBE(SkinItem, (GItem), m_category, Material, Model)
};

}  // namespace VeskLib
