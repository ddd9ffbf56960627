#pragma once

#include "framework/basic/singleton.h"

namespace Harrow {

/// Lets only the first copy of its object live; a later one vanishes when it is created.
class UniqueSceneObject : public Singleton<UniqueSceneObject> {
private:
    void OnCreate() override {
        // The claim has already condemned a later copy's object.
        if (ClaimInstance() && &Instance()->object() != &object())
            Destroy();
    }
};

}  // namespace Harrow
