#pragma once
// Registers the component types of the power-ups, scoring and pick-ups.
void RegisterPowerUpTypes();
