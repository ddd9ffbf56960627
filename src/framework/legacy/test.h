#pragma once

/// The made-up player that sample requests speak for.
struct Test {
    static constexpr char DEVICE_ID[] = "123456789";
    static constexpr char COUNTRY[] = "JP";
};
