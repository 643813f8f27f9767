#pragma once
// Registers the component types of the power-ups.
void RegisterPowerUpTypes();
