/*
 * Turns the object about its z axis while the start flag is set, and registers the messages that
 * set or clear that flag.
 */
#include "core/dialog/progress_bar.h"

#include <cmath>

#include "engine/device/time.h"
#include "engine/scene/transform.h"

void ProgressBar::Receivers(engine::ReceiverTable<ProgressBar>& on) {
    on("Stop", &ProgressBar::Stop);
    on("Finish", &ProgressBar::Stop);
    on("ReStart", &ProgressBar::ReStart);
    on("InitStart", &ProgressBar::ReStart);
}

void ProgressBar::Update() {
    constexpr float kTurn = 360;
    // fmod keeps the angle within one turn, so it does not grow without end.
    if (start)
        transform().SetAngles(
            {0, 0, std::fmod(transform().Angles().z + SPEED * kTurn * engine::Time::kDelta, kTurn)});
}
