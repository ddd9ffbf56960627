#pragma once

/// The game's scenes: objects, values and wiring, never rules.
namespace scenes {

inline constexpr const char* kFirstScene = "Title";

/// Makes every scene known to the engine by its name.
void RegisterAll();

void BuildTitle();

}  // namespace scenes
