#pragma once

#include "scenes/kit/dialog.h"
#include "services/ads/video/video_offer.h"

namespace scenes {

/// A dialog that offers a prize for a video. It has the Watch button and the loading box of its offer.
class VideoDialog : public Dialog {
public:
    VideoDialog(Node parent, std::string name, const Phrase& title, VideoOffer& offer);

    // From top to bottom, each empty for the scene to fill.
    engine::Label& text;
    const Node prize;
    engine::Label& caption;
};

}  // namespace scenes
