#include "menus/MenuTypes.h"

#include "engine/Reflection.h"
#include "menus/LanguageMenu.h"

void RegisterMenuTypes() {
  using namespace Orvane::UI::Menu;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<MenuBase>("MenuBase");
  r.Register<LanguageMenu, MenuBase>("LanguageMenu");
}
