#pragma once

// Registers the platform services' component types that scene files may name.
void RegisterServiceComponents();
