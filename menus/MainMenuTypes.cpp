/*
 * Enters nine component classes in the shared registry, each under a string equal to its class
 * name. LanguageMenu, which MainMenu also holds, is not among them: RegisterMenuTypes enters it
 * together with its base.
 */
#include "menus/MainMenuTypes.h"

#include "engine/Reflection.h"
#include "menus/LoadingDots.h"
#include "menus/LoadoutMenu.h"
#include "menus/MainMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/SavingNotice.h"
#include "menus/SkinButton.h"
#include "menus/TitleParade.h"
#include "menus/SplashManager.h"

void RegisterMainMenuTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<SplashManager>("SplashManager");
  r.Register<LoadingDots>("LoadingDots");
  r.Register<SkinButton>("SkinButton");
  r.Register<TitleBeach>("TitleBeach");
  r.Register<TitleWalker>("TitleWalker");
  r.Register<LoadoutMenu>("LoadoutMenu");
  r.Register<OptionsMenu>("OptionsMenu");
  r.Register<MainMenu>("MainMenu");
  r.Register<SavingNotice>("SavingNotice");
}
