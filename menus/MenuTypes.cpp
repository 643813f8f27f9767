/*
 * Enters the play-side menus, the quitter and the quit question in the shared registry under their
 * unqualified class names.
 */
#include "menus/MenuTypes.h"

#include "engine/Reflection.h"
#include "menus/GameOverMenu.h"
#include "menus/IngameMenu.h"
#include "menus/LanguageMenu.h"
#include "menus/MenuManager.h"
#include "menus/PauseMenu.h"
#include "menus/QuitConfirm.h"
#include "menus/Quitter.h"
#include "menus/RandomHint.h"

void RegisterMenuTypes() {
  using namespace Orvane::UI::Menu;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<MenuBase>("MenuBase");
  // The second type argument names the base; LanguageMenu is the only type here entered with one,
  // after MenuBase itself.
  r.Register<LanguageMenu, MenuBase>("LanguageMenu");
  r.Register<MenuManager>("MenuManager");
  r.Register<IngameMenu>("IngameMenu");
  r.Register<PauseMenu>("PauseMenu");
  r.Register<GameOverMenu>("GameOverMenu");
  r.Register<RandomHint>("RandomHint");
  r.Register<Orvane::UI::Quitter>("Quitter");
  r.Register<QuitConfirm>("QuitConfirm");
}
