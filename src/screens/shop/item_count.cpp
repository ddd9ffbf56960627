/*
 * Finds an object by path and writes the count on it; one without a label is still returned.
 */
#include "screens/shop/item_count.h"

#include "engine/widgets/label.h"

engine::Object* ShowItemCount(std::string_view path, int count) {
    engine::Object* found = engine::Object::Find(path);
    if (auto* label = found ? found->Get<engine::Label>() : nullptr)
        label->SetText("x" + std::to_string(count));
    return found;
}
