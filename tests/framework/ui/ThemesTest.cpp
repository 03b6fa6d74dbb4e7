/*
 * Drives theme changes through ThemeManager and checks what they do to saved data, global shader
 * values, renderers and UI graphics. Themes are written as YAML and read as PlainTheme, whose
 * described fields the handlers look up by name. A test usually spawns its handlers first, then
 * sets a theme and reads the result from the component that was to change. Restarting the app
 * calls for loading the themes again before the manager is asked for its saved one.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "framework/ui/themes/ThemeHandler.h"
#include "framework/ui/themes/ThemeManager.h"
#include "framework/ui/themes/ThemeSaveData.h"
#include "framework/ui/themes/ThemeSystemSettings.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

// DESCRIBE lists the fields that YAML can fill and that a handler can find by name, so a field
// added here must be added there as well.
struct PlainTheme : BaseTheme {
    engine::Color Wall;
    float Haze = 0;
    engine::Ref<engine::Material> Paint;
    engine::Ref<engine::Sprite> Badge;

    DESCRIBE(PlainTheme, (BaseTheme), Wall, Haze, Paint, Badge)
};

class ThemesTest : public testing::Test, public test::AppRun {
protected:
    ThemesTest() {
        Frames();  // entering the lobby loads a level, which sets a theme
        LoadThemes();
    }

    static void LoadThemes() {
        // The type must be registered before the YAML that names it is loaded.
        engine::TypeRegistry::Current().Add<PlainTheme>();
        engine::Content::Provide("looks.yaml", R"(
red: {type: PlainTheme, Wall: "#f00", Haze: 1, Paint: "materials/common:gold", Badge: "sprites/icons:star"}
blue: {type: PlainTheme, Wall: "#00f", Haze: 3}
stray: {type: PlainTheme}
settings: {m_rotateEvery: 2, m_themeRotation: ["looks:red", "looks:blue"], m_themeRegistered: ["looks:blue", "looks:red"]}
)");
        // The returned settings are dropped; the load is made for its effect alone. The two lists
        // hold the same themes in opposite order, so that an index into one cannot pass for an
        // index into the other.
        engine::Content::Load<ThemeSystemSettings>("looks:settings");
    }
    static engine::Ref<BaseTheme> Theme(const std::string& name) {
        return engine::Content::Load<BaseTheme>("looks:" + name);
    }
    // Looks the manager up on every call, so no reference to one from before a Restart is kept.
    static ThemeManager& Manager() { return *Get<ThemeManager>(); }
};

TEST_F(ThemesTest, TheRotationWrapsAndItsThemeIsKept) {
    Manager().LoadPersistantTheme();
    // With m_rotateEvery at 2 the theme changes on every second tick. The first tick still shows
    // red, the second moves to blue, and the fourth wraps round to red.
    for (const char* expected : {"red", "blue", "blue", "red", "red", "blue"}) {
        Manager().TickThemeRotation();
        EXPECT_EQ(Manager().CurrentTheme()->Name(), expected);
    }
    // Passing false leaves the saved choice alone, so after the restart the theme is blue, where
    // the rotation ended, and not stray.
    Manager().SetNewTheme(Theme("stray"), false);
    Restart();
    LoadThemes();
    Manager().LoadPersistantTheme();
    EXPECT_EQ(Manager().CurrentTheme()->Name(), "blue");

    Manager().SetNewTheme(nullptr, false);
    // Stray is in neither list of the settings. It still becomes the current theme, but there is
    // no index to save for it, hence -1.
    Manager().SetNewTheme(Theme("stray"), true);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Manager().CurrentTheme()->Name(), "stray");
    EXPECT_EQ(Manager().ThemeSaveData().CurrentThemeIndex, -1);
}

TEST_F(ThemesTest, TheFirstValueIsSetAtOnceAndLaterOnesFade) {
    Spawn(
        "UniformPropertyThemeHandler: {m_uniformPropertyName: _Haze, m_themePropertyName: Haze, "
        "m_propertyType: FLOAT, m_smoothTime: 2}");
    const engine::PropertyBlock& globals = engine::PropertyBlock::Globals();
    Manager().SetNewTheme(Theme("red"), false);
    // Nothing was set before, so there is no old value to fade from and 1 must be there without a
    // frame passing.
    EXPECT_EQ(globals.GetFloat("_Haze"), 1);
    Manager().SetNewTheme(Theme("blue"), false);
    Wait(1);
    // Halfway through the smooth time of 2 seconds, Haze has gone from 1 to about 2. Once the time
    // is over it must be exactly 3, not merely close.
    EXPECT_NEAR(globals.GetFloat("_Haze"), 2, 0.05f);
    Wait(1.1f);
    EXPECT_EQ(globals.GetFloat("_Haze"), 3);
}

TEST_F(ThemesTest, EachHandlerAppliesItsFieldAndCopiesLeaveSharedMaterialsAlone) {
    const auto model = [&](const std::string& handler) {
        return Spawn("Model: {asset: models/props/crate, material: 'materials/common:unlit'}\n" + handler)
            .GetComponent<engine::Renderer>();
    };
    const auto image = [&](const std::string& handler) {
        return Spawn("Image: {}\n" + handler).GetComponent<engine::Image>();
    };
    const auto repainted = model("MaterialThemeHandler: {m_renderer: ., m_material: Paint}");
    const auto tinted = model(
        "MaterialPropertyThemeHandler: {m_renderer: ., m_themePropertyName: Wall, m_materialPropertyName: _Color, "
        "m_copyMaterial: true}");
    const auto badge = image(
        "UISpriteThemeHandler: {m_image: ., m_sprite: Badge}\n"
        "UIMaterialThemeHandler: {m_graphic: ., m_material: Paint}");
    const auto hazy = image(
        "UIMaterialPropertyThemeHandler: {m_graphic: ., m_themePropertyName: Haze, m_propertyName: _Haze, "
        "m_copyMaterial: true}");
    Spawn("SkyBoxThemeHandler: {m_material: Paint}");
    // Taken before a theme is set, this is the material that the crate shares with others. With
    // m_copyMaterial the handler tints a copy, so this one must keep its colour while the renderer
    // moves on to another.
    const engine::Material& shared = tinted->SharedMaterial();

    Manager().SetNewTheme(Theme("red"), false);
    // Theme returns the base type, so a cast is needed to compare against the fields.
    const auto& red = dynamic_cast<const PlainTheme&>(*Theme("red"));
    EXPECT_EQ(&repainted->SharedMaterial(), red.Paint.Get());
    EXPECT_EQ(engine::RenderSettings::Current().skybox, red.Paint);
    EXPECT_TRUE(badge->sprite == red.Badge && badge->material == red.Paint);
    EXPECT_EQ(tinted->SharedMaterial().GetColor("_Color"), red.Wall);
    EXPECT_NE(shared.GetColor("_Color"), red.Wall);
    EXPECT_EQ(hazy->material->GetFloat("_Haze"), 1);
    // The hazy image started without a material of its own, so writing to the default UI material
    // would have changed other graphics too.
    EXPECT_EQ(engine::Material::Default("ui").GetFloat("_Haze"), 0);
}

TEST_F(ThemesTest, AManualHandlerHearsOnlyOfItsOwnThemeAndIsForgottenWhenDestroyed) {
    engine::Object& object =
        Spawn("{Image: {}, UIGraphicColorThemeHandler: {m_graphic: ., m_color: Wall, m_useCurrentTheme: false}}");
    // The second manual theme replaces the first. Neither making red current nor announcing a
    // change of red may then bring its colour back, so the image stays blue.
    object.GetComponent<ThemeHandler>()->SetManualTheme(Theme("red"));
    object.GetComponent<ThemeHandler>()->SetManualTheme(Theme("blue"));
    Manager().SetNewTheme(Theme("red"), false);
    Manager().NotifyThemeChange(Theme("red"));
    EXPECT_EQ(object.GetComponent<engine::Image>()->color, (engine::Color{0, 0, 1, 1}));

    engine::Destroy(&object);
    // Lets the destruction run its course before the announcement. Blue is the theme that the
    // handler followed, so a leftover registration would be reached here.
    Frames();
    EXPECT_NO_THROW(Manager().NotifyThemeChange(Theme("blue")));
}

TEST_F(ThemesTest, AMissingFieldIsEmptyAndOneOfAnotherTypeThrows) {
    // A name that the theme lacks gives the empty value and an error in the log, while a float
    // asked for as a colour throws.
    EXPECT_EQ(ThemeProperty{"Roof"}.GetValue<engine::Color>(*Theme("red")), engine::kClear);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Theme property Roof not found!"));
    EXPECT_THROW(ThemeProperty{"Haze"}.GetValue<engine::Color>(*Theme("red")), engine::ContentError);
}

}  // namespace
}  // namespace VeskLib
