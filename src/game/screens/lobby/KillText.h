#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class IZombieKiller;
class ZombieInfo;

/// Cheers a run of kills by traps or by exploding zombies. A message gives way only to one for a longer run.
class KillText : public VeskLib::UIBehaviour {
public:
    struct KillTextMessage {
        engine::Color m_color;
        std::string m_key;

        DESCRIBE(KillTextMessage, (), m_color, m_key)
    };

private:
    enum class Category { None, Low, Medium, High };

    void Start() override;
    void LateUpdate() override;
    void Begin();
    void OnKill(ZombieInfo& zombie, IZombieKiller* killer);
    void Announce(Category category, const std::vector<KillTextMessage>& messages);

    engine::Ref<engine::Text> m_text;
    std::vector<KillTextMessage> m_lowKillTexts, m_mediumKillTexts, m_highKillTexts;  // none may be empty

    int m_nextKillCount = 0;
    float m_nextValidateTime = 0;  // scaled seconds; the run is over unless another kill comes by then
    Category m_lastTextCategory = Category::None;
    engine::Tween m_textAnimKill;

    DESCRIBE(KillText, (VeskLib::UIBehaviour), m_text, m_lowKillTexts, m_mediumKillTexts, m_highKillTexts)
};

}  // namespace game
