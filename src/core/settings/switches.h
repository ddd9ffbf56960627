#pragma once

/// The two on-or-off settings, which the settings window and the gear menu both offer. They live in the save
/// record, and reach the disk with its next save.
namespace switches {

bool IsMusicOn();
bool IsNotificationOn();

/// The music stops or starts at once.
void ToggleMusic();
void ToggleNotification();

}  // namespace switches
