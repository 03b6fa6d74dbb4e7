#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace VeskLib {

class BaseTheme;

/// Base of the level assets.
class BaseLevel : public engine::Asset {
public:
    /// None keeps the persistent theme.
    engine::Ref<BaseTheme> LevelTheme() const { return m_theme; }
    const std::string& LevelTag() const { return m_levelTag; }
    /// How far the running level has come, from 0 to 1.
    virtual float GetCompletionPercent() const { return 0; }

private:
    engine::Ref<BaseTheme> m_theme;
    std::string m_levelTag;

    DESCRIBE(BaseLevel, (), m_theme, m_levelTag)
};

class LevelList : public engine::Asset {
public:
    std::vector<engine::Ref<BaseLevel>> Levels;  ///< In the order of play.

    DESCRIBE(LevelList, (), Levels)
};

/// Base for components that show a level outside play.
class LevelPreviewer : public engine::Component {
protected:
    LevelPreviewer() = default;
};

}  // namespace VeskLib
