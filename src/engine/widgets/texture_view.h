#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Shows a picture that is in no atlas, such as a downloaded one, stretched over its size.
class TextureView : public Widget {
public:
    std::shared_ptr<const Texture> texture;  ///< Nothing is drawn without one.

    explicit TextureView(Vec2 area) { size = area; }

    void Draw(Canvas& canvas) const override;
};

}  // namespace engine
