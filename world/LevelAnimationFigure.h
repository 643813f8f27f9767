#pragma once
// The zombie figure of a scripted scene: the player's current zombie shape, created at a
// marker as its child, so the scene's zombie looks like the herd's.
namespace engine {
class SceneObject;
}

engine::SceneObject* CreateZombieFigure(engine::SceneObject* marker);
