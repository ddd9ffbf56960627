#pragma once

/// The game's scenes: objects, values and wiring, never rules.
namespace scenes {

inline constexpr const char* kFirstScene = "Boot";

/// Makes every scene known to the engine by its name.
void RegisterAll();

/// The objects that live for the whole run, whichever scene it starts in.
void BuildResidents();

void BuildTitle();
void BuildModeSelect();
void BuildStageSelect();
void BuildStage();
void BuildEndless();
void BuildClassicTime();
void BuildEndlessTime();
void BuildBlocks();
void BuildEvent();
void BuildRecord();
void BuildRanking();

}  // namespace scenes
