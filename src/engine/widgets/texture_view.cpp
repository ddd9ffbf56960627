/*
 * Maps the whole texture, whatever its pixel size, onto the widget's bounds.
 */
#include "engine/widgets/texture_view.h"

#include "engine/render/canvas.h"

namespace engine {

void TextureView::Draw(Canvas& canvas) const {
    if (texture)
        canvas.Quad(*texture, Bounds(), Rect::Between({0, 0}, {texture->Width(), texture->Height()}), color);
}

}  // namespace engine
