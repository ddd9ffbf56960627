#pragma once

#include <string>

/// One row of a ranking, from the server or from this device.
struct RankRow {
    int rankNo = 0;
    int point = 0;
    std::string userName;
    std::string countryCode;
    std::string insertTime;

    template <class Reader>
    void Read(Reader& json) {
        json("rankNo", rankNo);
        json("point", point);
        json("userName", userName);
        json("countryCode", countryCode);
        json("insertTime", insertTime);
    }
};
