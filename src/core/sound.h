#pragma once

#include "core/save/save_data.h"
#include "engine/audio/audio_source.h"

/// Plays an effect, unless the player has turned the sound off.
inline void PlayUnlessMuted(engine::AudioSource& source) {
    if (!SaveData::instance || !SaveData::instance->data.muteFlag)
        source.Play();
}
