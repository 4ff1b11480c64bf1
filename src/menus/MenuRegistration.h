#pragma once

// Registers the menu component types that scene files may name.
void RegisterMenuComponents();
