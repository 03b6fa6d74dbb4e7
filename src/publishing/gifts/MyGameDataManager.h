#pragma once

#include <vector>

#include "publishing/core/PersistentSingleton.h"

namespace Relay {

/// The gifts that are earned by watching videos, the seven-day VIP status among them. The records are in the
/// preferences, not in the save slot, and every change is written at once.
class MyGameDataManager : public PersistentSingleton<MyGameDataManager> {
public:
    static constexpr const char* kPreferenceKey = "watchAd";

    struct WatchVideo {
        std::string name;
        int watchedTimes = 0;
        int targetTimes = 0;
        bool geted = false;        ///< Earned.
        std::int64_t getTime = 0;  ///< Unix seconds at which it was last earned.
        int useDay = 0;            ///< 0 for a gift that never lapses.

        DESCRIBE(WatchVideo, (), name, watchedTimes, targetTimes, geted, getTime, useDay)
    };

    /// The only call that lets a gift lapse. An unknown name is logged as an error and gives none.
    const WatchVideo* GetGiftData(const std::string& name);
    bool VipUnlocked();
    bool GiftUnlocked(const std::string& name);
    /// Counts one watched video and answers whether the gift is earned. Earning "vip" raises
    /// `Analytics().OnVipSuccess`.
    bool SetMonsterData(const std::string& name);
    /// Starts a repeatable gift from zero. Does nothing before the first query of the run.
    void ResetDiamondGift(const std::string& name);

private:
    void LoadOnce();
    WatchVideo* Find(const std::string& name);
    void Restart(WatchVideo& gift);
    void Write() const;

    std::vector<WatchVideo> m_gifts;
    bool m_loaded = false;
};

}  // namespace Relay
