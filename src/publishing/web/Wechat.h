#pragma once

#include <optional>

#include "publishing/sdk/IPublisherPlatform.h"

namespace Relay {

using WechatUserInfo = SocialUser;

/// The social login. It is kept in the preferences, encrypted for this device, and its token is never logged.
class Wechat {
public:
    static constexpr const char* kPreferenceKey = "wechat_userinfo";

    static Wechat& Current();
    Wechat();

    const std::optional<WechatUserInfo>& UserInfo() const { return m_user; }
    bool IsLogined() const;
    /// `onFinished` is called once, whether the login worked or not.
    void Login(Action onFinished);
    /// With the test tools on, logs in as the settings' test user. Otherwise nothing is called.
    void Login_Test(Action onFinished);

private:
    void OnLogin(bool success);
    void OnUserInfo(bool success, const WechatUserInfo& user);
    void Accept(const WechatUserInfo& user);
    void Finish() { std::exchange(m_onFinished, {})(); }

    std::optional<WechatUserInfo> m_user;
    Action m_onFinished;
};

}  // namespace Relay
