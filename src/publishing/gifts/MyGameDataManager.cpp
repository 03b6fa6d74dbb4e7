/*
 * Keeps the gift records in one list, which is filled on first use and written back whole after
 * each change. The queries and SetMonsterData call LoadOnce first, as Find sees nothing before it.
 * Watching up to the target marks a gift as earned and notes the time; a lapse or ResetDiamondGift
 * sets it back to zero.
 */
#include "publishing/gifts/MyGameDataManager.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "publishing/edition/GameCtrl.h"
#include "publishing/gifts/Gifts.h"
#include "publishing/sdk/IPublisherAnalytics.h"
#include "publishing/statistics/MyGameTj.h"

namespace Relay {

using namespace engine;

namespace {

constexpr std::int64_t kLapseSeconds = kVipDays * 24 * 60 * 60;

std::int64_t Now() {
    return GameCtrl::GetTimeNow().ToUnixSeconds();
}

}  // namespace

const MyGameDataManager::WatchVideo* MyGameDataManager::GetGiftData(const std::string& name) {
    LoadOnce();
    WatchVideo* gift = Find(name);
    if (!gift) Log::Error("===尚未找到======{}", name);
    // useDay only tells whether the gift lapses; the span is kLapseSeconds, 604800. A gift earned
    // at 1000000 still holds at 1604800 and restarts at 1604801.
    if (gift && gift->geted && gift->useDay != 0 && Now() - kLapseSeconds > gift->getTime) Restart(*gift);
    return gift;
}

bool MyGameDataManager::VipUnlocked() {
    return GiftUnlocked(kVipGift);
}

bool MyGameDataManager::GiftUnlocked(const std::string& name) {
    LoadOnce();
    const WatchVideo* gift = Find(name);
    return gift && gift->geted;
}

bool MyGameDataManager::SetMonsterData(const std::string& name) {
    LoadOnce();
    WatchVideo* gift = Find(name);
    if (!gift) return false;

    ++gift->watchedTimes;
    const GiftKind* kind = FindGiftKind(name);
    if (kind && kind->statisticsKey) MyGameTj::self_store(kind->statisticsKey, std::to_string(gift->watchedTimes));
    // With a target of 3 the third video earns the gift. A further one without a restart answers
    // true again and renews getTime.
    const bool earned = gift->watchedTimes >= gift->targetTimes;
    if (earned) {
        gift->geted = true;
        gift->getTime = Now();
    }
    Write();
    // Raised after Write, so whoever reacts to it finds the gift already stored as earned.
    if (earned && name == kVipGift) Analytics().OnVipSuccess();
    return earned;
}

void MyGameDataManager::ResetDiamondGift(const std::string& name) {
    if (WatchVideo* gift = Find(name)) Restart(*gift);
}

void MyGameDataManager::LoadOnce() {
    if (std::exchange(m_loaded, true)) return;
    for (const GiftKind& kind : kGiftKinds) {
        m_gifts.push_back({.name = kind.name, .targetTimes = kind.videos, .useDay = kind.days});
    }
    const std::string text = Preferences::GetString(kPreferenceKey);
    if (text.empty()) return;
    try {
        // Stored records replace the fresh list as a whole and are not merged with it. The
        // assignment happens only after a successful parse, so unreadable text leaves the fresh
        // records in place.
        m_gifts = FromJson<std::vector<WatchVideo>>(text, kPreferenceKey);
    } catch (const ContentError& error) {
        Log::Error("The gift records can't be read, and start afresh: {}", error.what());
        Guarded([&] { SetAside(kPreferenceKey, text); });
    }
}

// The pointer leads into m_gifts. It stays valid after LoadOnce, since nothing adds or removes
// records from then on.
MyGameDataManager::WatchVideo* MyGameDataManager::Find(const std::string& name) {
    const auto found = std::ranges::find(m_gifts, name, &WatchVideo::name);
    return found == m_gifts.end() ? nullptr : &*found;
}

// getTime keeps its old value, which counts only while geted is true.
void MyGameDataManager::Restart(WatchVideo& gift) {
    gift.watchedTimes = 0;
    gift.geted = false;
    Write();
}

void MyGameDataManager::Write() const {
    Preferences::SetString(kPreferenceKey, ToJson(m_gifts));
}

}  // namespace Relay
