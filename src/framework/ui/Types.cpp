/*
 * Enters the UI framework's classes into the type registry that the caller passes in. One function
 * does it for views, animation, widgets, previews, themes and localisation, with the calls split
 * roughly along those areas. It keeps no state of its own, so the caller decides when the types
 * are added and to which registry.
 */
#include "engine/assets/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "framework/ui/animation/FromToHandlers.h"
#include "framework/ui/animation/PunchHandlers.h"
#include "framework/ui/animation/UIAnimationManager.h"
#include "framework/ui/animation/UIAnimationPlayer.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/I18nSettings.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/preview/UI3DCamera.h"
#include "framework/ui/preview/UI3DImage.h"
#include "framework/ui/themes/ShaderThemeHandlers.h"
#include "framework/ui/themes/ThemeSaveData.h"
#include "framework/ui/themes/ThemeSystemSettings.h"
#include "framework/ui/themes/UIThemeHandlers.h"
#include "framework/ui/views/UIFrameworkSaveData.h"
#include "framework/ui/views/UIFrameworkSettings.h"
#include "framework/ui/views/UINestedCanvas.h"
#include "framework/ui/widgets/AutoTextAnimation.h"
#include "framework/ui/widgets/MobileToggle.h"
#include "framework/ui/widgets/SafeArea.h"
#include "framework/ui/widgets/UIParticleSystem.h"
#include "framework/ui/widgets/UIRotate.h"
#include "framework/ui/widgets/UIShineEffect.h"

namespace VeskLib {

// A new class has to be named here and its header included above. The types are template
// arguments, so a misspelt or undeclared one stops the build instead of failing at run time.
void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Add<UIView, UINestedCanvas, UIFrameworkSettings, UIFrameworkSaveData, UIButton>();
    types.Add<UIAnimationManager, UIAnimationPlayer, UIAnimationPlayerStandalone>();
    // The handlers in this call and the punch handlers in the next are separate classes for each
    // property, so a property that both kinds should drive needs an entry in both calls.
    types.Add<UIAnimationScaleHandler, UIAnimationTranslateHandler, UIAnimationAnchorTranslateHandler,
              UIAnimationRotationHandler, UIAnimationGraphicColorHandler, UIAnimationRendererColorHandler,
              UIAnimationCanvasGroupAlphaHandler>();
    types.Add<UIAnimationPunchScaleHandler, UIAnimationPunchTranslateHandler, UIAnimationPunchAnchorTranslateHandler,
              UIAnimationPunchRotationHandler, UIAnimationGraphicPunchColorHandler,
              UIAnimationRendererPunchColorHandler>();
    types.Add<SafeArea, UIShineEffect, UIParticleSystem, MobileToggle, AutoTextAnimation, UIRotate>();
    types.Add<UI3DCamera, UI3DImage, UI3DImagePreviewObject, DestroyCamera>();
    types.Add<ThemeSystemSettings, ThemeSaveData, MaterialPropertyThemeHandler, UniformPropertyThemeHandler,
              MaterialThemeHandler, SkyBoxThemeHandler, UIGraphicColorThemeHandler, UIMaterialThemeHandler,
              UIMaterialPropertyThemeHandler, UISpriteThemeHandler>();
    types.Add<I18nSettings, TranslateText>();
}

}  // namespace VeskLib
