#pragma once

#include <string>

#include "framework/ui/views/UIBehaviour.h"

namespace game {

/// Offers a section for a video. It hides its view once enough of the section has been paid for.
class UnlockSectionButton : public VeskLib::UIBehaviour {
public:
    void Setup(const std::string& sectionId) { m_sectionId = sectionId; }
    /// The reward of the video.
    void OnClaim();

private:
    void VisibleUpdate() override;

    std::string m_sectionId;

    DESCRIBE(UnlockSectionButton, (VeskLib::UIBehaviour), OnClaim)
};

}  // namespace game
