#pragma once

class MainManager;

namespace scenes {

/// Builds the dialog for the server's notices, which outlives every scene, and hands it to the manager.
void AddInformationDialog(MainManager& manager);

}  // namespace scenes
