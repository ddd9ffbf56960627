/*
 * Sets the user id from the save before the base class purchases.
 */
#include "services/purchase/billing_controller_custom.h"

#include "core/save/save_data.h"

void BillingControllerCustom::OnClickExecute() {
    Initialize(SaveData::instance->data.user_id);
    BillingController::OnClickExecute();
}
