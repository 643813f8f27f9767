#include "services/ServiceTypes.h"

#include "engine/Reflection.h"
#include "engine/ServiceCompletions.h"
#include "services/Leaderboards.h"

void RegisterServiceTypes() {
  engine::ServiceCompletions::Install();
  engine::TypeRegistry::Instance().Register<Leaderboards>("Leaderboards");
}
