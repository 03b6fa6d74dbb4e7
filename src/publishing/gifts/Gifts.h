#pragma once

#include <string_view>

namespace Relay {

inline constexpr const char* kVipGift = "vip";
inline constexpr const char* kStarterGift = "xinshou";
inline constexpr int kVipDays = 7;

struct GiftKind {
    enum Group {
        Pack,   ///< Earned once; the screens show that it is.
        Gems,   ///< Starts again from zero whenever a store button earns a gift.
        Daily,  ///< Neither.
    };

    const char* name;
    int videos;
    Group group;
    const char* statisticsKey;  ///< None: watching is not reported.
    int days = 0;               ///< 0: it never lapses.
};

/// The gifts of a fresh installation. Stored records keep their own targets.
inline constexpr GiftKind kGiftKinds[] = {
    {kVipGift, 3, GiftKind::Pack, "VIP", kVipDays},   {"tehui", 1, GiftKind::Daily, "gems_daily"},
    {"xiaozuanshi", 2, GiftKind::Gems, "gems_small"}, {"dazuanshi", 5, GiftKind::Gems, "gems_big"},
    {kStarterGift, 2, GiftKind::Pack, "starter"},     {"zhongzuanshi", 2, GiftKind::Gems, nullptr},
    {"judazuanshi", 2, GiftKind::Gems, nullptr},      {"dashilibao", 3, GiftKind::Pack, "master"},
    {"chaozhilibao", 4, GiftKind::Pack, "premium"},   {"wuqichaozhi", 6, GiftKind::Pack, "weapons"},
    {"pifuchaozhi", 6, GiftKind::Pack, "characters"},
};

inline const GiftKind* FindGiftKind(std::string_view name) {
    for (const GiftKind& kind : kGiftKinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

inline bool IsPackGift(std::string_view name) {
    const GiftKind* kind = FindGiftKind(name);
    return kind && kind->group == GiftKind::Pack;
}

}  // namespace Relay
