#pragma once

#include <string>

#include "core/save/save_data.h"

/// Adds to the record what one purchase of a product gives. An id without a credit adds nothing.
void CreditProduct(SaveData::Data& record, const std::string& productId);
