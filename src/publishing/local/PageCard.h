#pragma once

#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIBehaviour.h"
#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

/// Shows the local platform's own short text in place of one of a publisher's web pages.
class PageCard : public VeskLib::UIBehaviour {
public:
    void Open(PlatformPage page) {
        const std::string key = page == PlatformPage::PrivacyPolicy   ? "page_privacy"
                                : page == PlatformPage::UserAgreement ? "page_agreement"
                                                                      : "page_more_games";
        m_title->SetTextFast(key);
        m_body->SetTextFast(key + "_text");
        UIView()->Show();
    }

private:
    engine::Ref<VeskLib::TranslateText> m_title;
    engine::Ref<VeskLib::TranslateText> m_body;

    DESCRIBE(PageCard, (UIBehaviour), m_title, m_body)
};

}  // namespace Relay
