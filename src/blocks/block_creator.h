#pragma once

#include "engine/scene/component.h"

/// Marks the object under which a board makes its cells.
class BlockCreator : public engine::Component {};
