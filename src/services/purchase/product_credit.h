#pragma once

#include <string>

#include "core/save/save_data.h"

/// Adds to the record what one purchase of a product gives. Throws `std::invalid_argument` for an id without
/// a credit, and adds nothing.
void CreditProduct(SaveData::Data& record, const std::string& productId);
