#pragma once

#include "framework/android/android_back_button.h"

/// Makes the back key lead one screen back. It knows the way by the name of the loaded scene.
class AndroidBackButtonCustom : public Harrow::Android::AndroidBackButton {
public:
    /// While it is set, the key does nothing on the stage map and on the cage screen.
    static inline bool EventRankingFlag = false;

    void Execute() override;
};
