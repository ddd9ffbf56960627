#pragma once

#include "engine/scene/object.h"

/// Keeps the first banner's object from scene to scene, and removes the copies that later scenes bring.
class BannerManager : public engine::Component {
public:
    static inline engine::Ref<BannerManager> instance;

private:
    void OnCreate() override {
        if (instance) {
            object().SetActive(false);
            object().Destroy();
            return;
        }
        instance = this;
        object().KeepAcrossScenes();
    }
};
