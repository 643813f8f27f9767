/*
 * Ties interface component types to the name strings under which the engine's type registry holds
 * them. RegisterUiTypes has to run before these types are looked up there by name.
 */
#include "ui/UiTypes.h"

#include "engine/Reflection.h"
#include "ui/AlignManager.h"
#include "ui/AlignToCamera.h"
#include "ui/ViewShapeScanner.h"
#include "ui/FOVLocker.h"
#include "ui/InputField.h"
#include "ui/MeshNumber.h"
#include "ui/OrthoBoundsSnapper.h"
#include "ui/OrthoSizeLocker.h"
#include "ui/ResolutionSetter.h"
#include "ui/SetSortingLayer.h"
#include "ui/Slider.h"
#include "ui/SpriteNumber.h"
#include "ui/Touch.h"
#include "ui/TouchFocus.h"
#include "ui/TouchInput.h"

void RegisterUiTypes() {
  using namespace Orvane::UI;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<Touch>("Touch");
  r.Register<TouchInput>("TouchInput");
  r.Register<TouchFocus>("TouchFocus");
  r.Register<SpriteNumber>("SpriteNumber");
  r.Register<MeshNumber>("MeshNumber");
  r.Register<AlignToCamera>("AlignToCamera");
  r.Register<AlignManager>("AlignManager");
  r.Register<FOVLocker>("FOVLocker");
  r.Register<OrthoSizeLocker>("OrthoSizeLocker");
  r.Register<OrthoBoundsSnapper>("OrthoBoundsSnapper");
  // Declared through ui/ViewShapeScanner.h, whose file name differs from the type's.
  r.Register<CameraAspectRatioScanner>("CameraAspectRatioScanner");
  r.Register<SetSortingLayer>("SetSortingLayer");
  r.Register<InputField>("InputField");
  r.Register<Slider>("Slider");
  // Two classes are called ResolutionSetter; the Display prefix keeps their registered names
  // apart.
  r.Register<Orvane::Core::Display::ResolutionSetter>("Display.ResolutionSetter");
  // The leading :: picks the class at global scope, a different type from the one registered
  // above.
  r.Register<::ResolutionSetter, Orvane::Core::Display::ResolutionSetter>("ResolutionSetter");
}
