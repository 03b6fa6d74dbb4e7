/*
 * Holds one social login for the run. It is read from the preferences when the object is made, and
 * later replaced by what the publisher sends. Login asks the publisher twice: the reply to the
 * first question reaches OnLogin, which asks for the user's data, and that reply reaches
 * OnUserInfo. Both outcomes end in Finish, which empties the callback field before it calls.
 */
#include "publishing/web/Wechat.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "publishing/core/Texts.h"
#include "publishing/edition/GameTest.h"
#include "publishing/edition/PublishingSettings.h"

namespace Relay {

using namespace engine;

namespace {

const std::string& DeviceKey() {
    return Device::Current().info.uniqueId;
}

bool IsComplete(const WechatUserInfo& user) {
    return !IsBlank(user.openid) && !IsBlank(user.accesstoken);
}

void Store(const WechatUserInfo& user) {
    Preferences::SetString(Wechat::kPreferenceKey, Encrypt(ToJson(user), DeviceKey()));
}

}  // namespace

Wechat& Wechat::Current() {
    static RunLocal<Wechat> current;
    return *current;
}

Wechat::Wechat() {
    const std::string stored = Preferences::GetString(kPreferenceKey);
    if (IsBlank(stored)) return;
    const std::optional<std::string> decrypted = Decrypt(stored, DeviceKey());
    try {
        // Text that doesn't decrypt is tried as plain JSON. It is stored again, now encrypted,
        // once it has been parsed.
        m_user = FromJson<WechatUserInfo>(decrypted.value_or(stored));
        if (!decrypted) Store(*m_user);  // an earlier version left it in the clear
    } catch (const ContentError&) {
        Log::Warning("The stored login can't be read");  // the error's own text may quote the token
    }
}

bool Wechat::IsLogined() const {
    return m_user && IsComplete(*m_user);
}

void Wechat::Login(Action onFinished) {
    // This comes before the check because Finish takes the callback from the field, even when
    // nothing has to be asked.
    m_onFinished = onFinished;
    if (IsLogined()) return Finish();
    Log::Info("@@@@ Wechat : 开始微信登录");
    Publisher().Login(SocialKind::Wechat, {this, &Wechat::OnLogin});
}

void Wechat::Login_Test(Action onFinished) {
    m_onFinished = onFinished;
    if (!GameTest::Switches().isEnabled) return;
    Accept(PublishingSettings::Current().testLogin);
    Finish();
}

void Wechat::OnLogin(bool success) {
    Log::Info("@@@@ Wechat : 微信登录返回{}", BoolText(success));
    // A refused login leaves by the same way as failed user data: m_user stays as it was and the
    // callback still runs.
    if (!success) return OnUserInfo(false, {});
    Log::Info("@@@@ Wechat : 开始获取微信信息");
    Publisher().GetUserInfo(SocialKind::Wechat, {this, &Wechat::OnUserInfo});
}

void Wechat::OnUserInfo(bool success, const WechatUserInfo& user) {
    Log::Info("@@@@ Wechat : 微信信息返回 {}", BoolText(success));
    if (success) Accept(user);
    Finish();
}

void Wechat::Accept(const WechatUserInfo& user) {
    Log::Info("@@@@ Wechat : 微信信息 openId:{}", user.openid);
    // The old user goes first, so data that lacks an openid or a token leaves nobody logged in.
    m_user.reset();
    if (!IsComplete(user)) return;
    m_user = user;
    Store(user);
}

}  // namespace Relay
