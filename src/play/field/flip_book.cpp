#include "play/field/flip_book.h"

#include "engine/device/time.h"

void FlipBook::Start(engine::Sprite& sprite) {
    running = true;
    timer = 0;
    index = 0;
    Show(sprite);
}

void FlipBook::Advance(engine::Sprite& sprite) {
    if (!running)
        return;
    timer += engine::Time::kDelta;
    if (timer < frameTime)
        return;
    timer = 0;
    index = (index + 1) % spriteNoArray.size();
    running = index != 0;
    Show(sprite);
}

void FlipBook::Show(engine::Sprite& sprite) const {
    sprite.SetName(prefix + std::to_string(spriteNoArray[index]));
}
