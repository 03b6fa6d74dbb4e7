/*
 * Adds the canvas components, graphics, layouts and controls to the type registry that the caller
 * passes in. The types are template arguments of `Add`, so each is fixed when this is compiled,
 * and the headers that declare them have to be included here.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CornerGradient.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/LinearGradient.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Raycaster.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasScaler, CanvasGroup, Raycaster, RectTransform, Mask>();
    types.Add<Sprite, Image, RawImage, Text, LinearGradient, CornerGradient>();
    types.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement>();
    types.Add<Button, ScrollView, TextField>();
}

}  // namespace engine
