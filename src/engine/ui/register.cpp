/*
 * Adds the interface's components, and the Sprite asset, to the type registry one type at a time,
 * base classes such as LinearLayout included.
 */
#include "engine/ui/register.h"

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widgets.h"

namespace engine::ui {

void RegisterUiTypes(TypeRegistry& r) {
  r.Add<Element>();
  r.Add<Canvas>();
  r.Add<CanvasGroup>();
  r.Add<Image>();
  r.Add<Sprite>();
  r.Add<Selectable>();
  r.Add<Button>();
  r.Add<Toggle>();
  r.Add<ToggleGroup>();
  r.Add<Slider>();
  r.Add<InputField>();
  r.Add<Dropdown>();
  r.Add<ScrollList>();
  r.Add<PointerEvents>();
  // Abstract, since vertical() is pure virtual; objects carry one of the two layouts below, which
  // inherit its fields.
  r.Add<LinearLayout>();
  r.Add<HorizontalLayout>();
  r.Add<VerticalLayout>();
  r.Add<GridLayout>();
  r.Add<LayoutItem>();
  r.Add<SizeFitter>();
}

}  // namespace engine::ui
