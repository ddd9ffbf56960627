#pragma once

#include <filesystem>
#include <string>

namespace bench {

/// What the bench does when it is started as `plinkett-bench --role ROLE FOLDER`: it shows a picture at the
/// game's pace, and reports `frame` once the first frame of it is presented, `whole` once the first is that
/// no fade covers, and `resident MIB` two seconds after that. The game plays in the data folder FOLDER.
///
/// | role | shows |
/// |---|---|
/// | `title` | the game from its start to its title, in a window without a display |
/// | `stage` | the game started in a stage of `FullStages`, likewise |
/// | `bare` | SDL alone: the background, and then `BarePicture` |
/// | `bare-window` | `BarePicture` in a window on the display, until it is killed; it waits while minimised |
int RunRole(const std::string& role, const std::filesystem::path& folder);

}  // namespace bench
