#include "services/purchase/billing_controller_custom.h"

#include "core/save/save_data.h"
#include "services/purchase/product_credit.h"

void BillingControllerCustom::Success(Harrow::JsonOperation&) {
    CreditProduct(SaveData::instance->data, ToString(billingProductId));
    SaveData::instance->Save();
}

void BillingControllerCustom::OnClickExecute() {
    Initialize(SaveData::instance->data.user_id);
    BillingController::OnClickExecute();
}
