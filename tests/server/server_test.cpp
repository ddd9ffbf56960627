#include "server/server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/database.h"
#include "engine/storage/file.h"
#include "server/database.h"
#include "support/play.h"
#include "support/trickle.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kRest = "/plinkett4web/rest/";

class StandInServer : public testing::Test {
protected:
    StandInServer() {
        // The clock must be set first, since the server can ask for the time as soon as it starts.
        SetClock(2025, 7, 20);
        Start();
    }

    void Start(const std::filesystem::path& content = server::kShowcase) {
        // The old server has to be gone before the new one opens the same database, and emplace
        // takes an empty optional if the constructor throws.
        server.reset();
        server.emplace(server::Options{
            .database = folder / "server.db", .contentFile = content, .now = [this] { return now.load(); }});
    }

    void StartWith(const std::string& content) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Start has it read.
        std::ofstream(folder / "content.json") << content;
        Start(folder / "content.json");
    }

    /// Noon, local time.
    void SetClock(int year, int month, int day) {
        // std::tm counts months from 0 and years from 1900, so July 2025 is 6 and 125. The -1 lets
        // mktime work out whether summer time applies.
        std::tm noon{
            .tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
        now = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    }

    httplib::Response Get(const std::string& path) {
        return httplib::Client(server->Url()).Get(path).value();
    }

    httplib::Response Send(const std::string& path, const httplib::Params& form) {
        // A path with a leading slash is sent as it stands; any other is put under kRest.
        return httplib::Client(server->Url()).Post(path.starts_with('/') ? path : kRest + path, form).value();
    }

    Json Ask(const std::string& path, const std::string& device, httplib::Params form = {}) {
        // The id is added to the form here, so a caller that passes device_id itself would send it
        // twice.
        form.emplace("device_id", device);
        const httplib::Response response = Send(path, form);
        EXPECT_EQ(response.status, 200) << path << ' ' << response.body;
        EXPECT_THAT(response.body, testing::EndsWith("}"));
        return Json::parse(response.body);
    }

    /// Reports a player's status, and gives their device id.
    std::string Join(const std::string& name, int stars = 0, const char* country = "US",
                     const std::string& device = "") {
        // An empty device makes a new player, and a known id updates that player and comes back
        // unchanged.
        return Ask("user/updateUserStatus", device,
                   {{"country_code", country},
                    {"user_name", name},
                    {"user_state01", "0"},
                    {"user_state02", "1.5"},
                    {"user_state03", "0"},
                    {"user_state04", std::to_string(stars)}})["deviceId"];
    }

    /// Sends a request as no well-behaved client would, stopping where the server stops reading, and gives
    /// the reply's status.
    int SendByHand(const std::string& method, const std::string& headers, const std::string& body) {
        // The port is whatever follows the last colon, as the first one belongs to "http:".
        const std::string url = server->Url();
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int link = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string request = fmt::format("{} {}user/checkUtil HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}",
                                                method, kRest, headers, body);
        for (size_t sent = 0; sent < request.size();) {
            // send may take only part of the data, hence the loop. The server may hang up midway,
            // and MSG_NOSIGNAL turns that into an error return instead of a signal that would end
            // the test program.
            const ssize_t more = send(link, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (more <= 0)
                break;
            sent += more;
        }
        std::string reply;
        char part[4096];
        // Reads until the server closes the connection or the read fails, so the reply may come in
        // several parts.
        for (ssize_t got = 0; (got = recv(link, part, sizeof part, 0)) > 0;)
            reply.append(part, got);
        close(link);
        // In "HTTP/1.1 413 ..." the status is the three characters from position 9. Without a
        // proper reply the result is 0, which matches no expected status.
        return reply.starts_with("HTTP/1.1 ") ? std::stoi(reply.substr(9, 3)) : 0;
    }

    // Members are destroyed in reverse order, so the server stops before the clock it reads and
    // the folder it writes to are gone.
    support::TempDir folder;
    std::atomic<std::chrono::system_clock::time_point> now;
    std::optional<server::Server> server;
};

/// The least memory that the text and the fields of these requests take.
size_t Held(const std::vector<server::Request>& requests) {
    size_t bytes = 0;
    for (const server::Request& request : requests) {
        bytes += request.path.size();
        for (const auto& [name, value] : request.fields)
            bytes += sizeof(server::Request::Fields::value_type) + name.size() + value.size();
    }
    return bytes;
}

// Splits a body into chunks of 65536 bytes, each led by its size in hexadecimal, "10000" for a
// full one. The closing chunk of size 0 is left out, so to the server the body is still
// unfinished; a caller that wants it complete adds that itself.
std::string Chunked(const std::string& body) {
    constexpr size_t kChunk = 1 << 16;
    std::string chunks;
    for (size_t start = 0; start < body.size(); start += kChunk)
        chunks +=
            fmt::format("{:x}\r\n{}\r\n", std::min(kChunk, body.size() - start), body.substr(start, kChunk));
    return chunks;
}

std::string Compressed(const std::string& body) {
    std::string compressed;
    // The whole body goes in at once, marked as the last part, so the result is a complete gzip
    // stream.
    httplib::detail::gzip_compressor().compress(body.data(), body.size(), true,
                                                [&](const char* data, size_t size) {
                                                    compressed.append(data, size);
                                                    return true;
                                                });
    return compressed;
}

std::vector<std::string> Rows(const Json& list, const char* valueKey = "point") {
    std::vector<std::string> rows;
    for (const Json& row : list)
        rows.push_back(fmt::format("{} {}", row["userName"].get<std::string>(), row[valueKey].get<int>()));
    return rows;
}

TEST_F(StandInServer, RanksPlayersByStarsAndByTheirBestScoreOfThePeriod) {
    const std::string ann = Join("Ann", 5), bob = Join("Bob", 9), idle = Join("Idle");
    const auto score = [&](const std::string& device, const char* points) {
        Ask("battle/insertUserScore", device, {{"user_value01", points}});
    };
    const auto scores = [&](const char* period) {
        return Rows(Ask("battle/loadRankingList", ann, {{"period", period}})["rankList"]);
    };
    // The 20th has Ann at 900 and 100, the 21st has Ann at 200 and Bob at 300. Period "0" takes
    // the best of all days, "1" today's and "2" yesterday's, and a lower score later does not
    // replace a better one.
    score(ann, "900");
    score(ann, "100");
    SetClock(2025, 7, 21);
    score(ann, "200");
    score(bob, "300");
    EXPECT_THAT(scores("0"), ElementsAre("Ann 900", "Bob 300"));
    EXPECT_THAT(scores("1"), ElementsAre("Bob 300", "Ann 200"));
    EXPECT_THAT(scores("2"), ElementsAre("Ann 900"));

    // The name is full of characters that mean something in SQL and in forms, and must come back
    // letter for letter.
    EXPECT_EQ(Join("あ'); DROP TABLE players;&=+", 9, "JP", ann), ann);
    // Restarted so that the list is read from the database file. Ann has now drawn level with Bob
    // at 9 stars and is listed after him.
    Start();
    const Json stars = Ask("battle/loadStarRankingList", ann);
    EXPECT_THAT(Rows(stars["rankList"]), ElementsAre("Bob 9", "あ'); DROP TABLE players;&=+ 9"));
    EXPECT_EQ(stars["selfRank"], 2);
    EXPECT_EQ(Ask("battle/loadStarRankingList", idle)["selfRank"], 0);
}

TEST_F(StandInServer, GivesOneLoginBonusADayAndKnowsARunOfDays) {
    const struct {
        int day, due, continues;
    } visits[] = {{20, 1, 0}, {20, 0, 0}, {21, 1, 1}, {23, 1, 0}, {22, 0, 0}, {24, 1, 1}};
    // The visits are made in this order, not by date. The 23rd follows a missed day and starts a
    // new run; going back to the 22nd gives nothing and leaves the 23rd as the last visit, so the
    // 24th continues the run.
    const std::string ann = Join("Ann");
    for (const auto& [day, due, continues] : visits) {
        SetClock(2025, 7, day);
        EXPECT_EQ(Ask("user/checkUtil", ann),
                  Json({{"bonus_flg", due}, {"is_renzoku", continues}, {"eof", true}}))
            << day;
    }
}

TEST_F(StandInServer, HandsAPresentOnlyToItsOwnerAndOnlyOnceHoweverOftenItIsTaken) {
    // An empty path means no content file, and a new player then finds a welcome in the language
    // of their country.
    Start({});
    const std::string ann = Join("Ann", 0, "JP"), bob = Join("Bob");
    const Json welcome = Ask("user/requestPresentList", ann)["present_list"].at(0);
    EXPECT_EQ(welcome["userMessage"], "プリンケットへようこそ！");

    const auto take = [&](const std::string& device) {
        return Send("user/requestPresentItem", {{"device_id", device}, {"present_id", welcome["id"].dump()}})
            .status;
    };
    EXPECT_EQ(take(bob), 404);
    EXPECT_EQ(take(ann), 200);
    // Two days on, the second taking is answered like the first but must change nothing: the
    // history keeps the time of the 20th.
    SetClock(2025, 7, 22);
    EXPECT_EQ(take(ann), 200) << "told again, when the game had no answer";
    EXPECT_EQ(Ask("user/requestPresentList", ann)["present_list"], Json::array());
    EXPECT_EQ(Ask("user/requestPresentHistory", ann)["present_list"].at(0)["presentGetTime"],
              "2025-07-20 12:00:00");
    EXPECT_EQ(Ask("user/requestPresentList", bob)["present_list"].at(0)["userMessage"],
              "Welcome to Plinkett!");
}

TEST_F(StandInServer, RunsAnEventUntilItsEndAndHidesOtherPlayersIds) {
    const std::string ann = Join("Ann"), bob = Join("Bob");
    const auto upload = [&](const std::string& device, const char* stars) {
        return Send("battle/insertEventUserScore", {{"device_id", device}, {"user_value04", stars}}).status;
    };
    const auto end = [&] { return Ask("battle/LoadCurrentEvent", ann)["EventInfoBean"]["ttlEndDatetime"]; };
    // Only the best upload counts, so Ann's 1 does not lower her 6. Bob reached 6 before her and
    // stays ahead in the tie.
    upload(ann, "3");
    upload(bob, "6");
    upload(ann, "6");
    upload(ann, "1");
    // A day after the end at 18:00 on the 23rd, a late score is refused with 409 while the ranking
    // can still be read.
    SetClock(2025, 7, 24);
    EXPECT_EQ(end(), "07/23 18:00");
    EXPECT_EQ(Ask("battle/loadDateTime", ann)["dt_d"], "24");
    EXPECT_EQ(upload(ann, "99"), 409);

    const Json ranking = Ask("battle/LoadEventUserRank", ann, {{"event_id", "1"}});
    EXPECT_THAT(Rows(ranking["EventUserRankDtoList"], "userValue"), ElementsAre("Bob 6", "Ann 6"));
    EXPECT_EQ(ranking["SelfUserRankDto"]["userRank"], 2);
    EXPECT_THAT(ranking.dump(), testing::Not(HasSubstr(bob)));
    EXPECT_EQ(
        Ask("battle/LoadEventRewards", ann, {{"event_id", "1"}})["EventRewardBeanList"].at(0)["eventId"],
        "1");

    SetClock(2025, 12, 31);
    // The event's end depends on the date the server starts on, hence the restart. On the last day
    // of the year it ends at 24:00 that day and does not run over into January, which the text
    // without a year could not tell apart.
    Start();
    EXPECT_EQ(end(), "12/31 24:00");
}

TEST_F(StandInServer, JudgesReceipts) {
    const std::string ann = Join("Ann"), bob = Join("Bob");
    // Status 0 accepts a receipt, also when its owner sends it again; 3 is for one that another
    // player has used. The -1 cases are a receipt for another product than the one asked for and
    // one with nothing after its last colon.
    const struct {
        std::string device, product, receipt;
        int status;
    } cases[] = {
        {ann, "2", "plinkett-store:diamond2:t-1", 0},  {ann, "2", "plinkett-store:diamond2:t-1", 0},
        {bob, "2", "plinkett-store:diamond2:t-1", 3},  {ann, "6", "plinkett-store:diamond6:t-1", -1},
        {ann, "6", "plinkett-store:diamond2:t-2", -1}, {ann, "2", "plinkett-store:diamond2:", -1},
    };
    for (const auto& [device, product, receipt, status] : cases) {
        const Json reply = Ask("/Plinkett/Purchase/Purchase", "",
                               {{"generateId", device}, {"productId", product}, {"receipt", receipt}});
        EXPECT_EQ(reply["status"], status) << product << ' ' << receipt;
        EXPECT_EQ(reply["productId"], status < 0 ? "" : "diamond2");
        EXPECT_EQ(reply["eof"], true);
    }
    EXPECT_EQ(Json::parse(Get("/Plinkett/Purchase/GetProductList").body)["productList"].at(1)["id"], 2);

    Ask("/Plinkett/Purchase/InsertHistoryPurchaseFailed", "",
        {{"generateId", ann}, {"productId", "2"}, {"receipt", "plinkett-store:diamond2:t-3"}});
    // The server is stopped so that the test opens the database on its own.
    server.reset();
    const std::string reports =
        server::Database(folder / "server.db").Run("SELECT fields FROM reports").dump();
    // The report keeps which product it was about but neither the player's id nor the receipt, so
    // stored reports do not hold them.
    EXPECT_THAT(reports, HasSubstr("productId"));
    EXPECT_THAT(reports, testing::Not(HasSubstr(ann)));
    EXPECT_THAT(reports, testing::Not(HasSubstr("t-3")));
}

TEST_F(StandInServer, ServesDialogsAndAdsBeforeADeviceHasAnId) {
    const auto title = [&](const char* country) {
        // The country is sent in lower case here. "jp" still has to give Japanese, and "fr", which
        // has no text of its own, gets the English one.
        const httplib::Params form = {{"country_code", country}, {"disp_type", "3"}};
        return Ask("user/loadIncentiveFlgResource", "", form)["incentive_list"].at(0)["title"];
    };
    EXPECT_EQ(title("jp"), "アップデート");
    EXPECT_EQ(title("fr"), "Update");
    EXPECT_EQ(Ask("/plinkett4customweb/rest/ad/loadAdTable2", "")["list"].at(0)["active"], 1);
}

TEST_F(StandInServer, RefusesBadInputAndKeepsNothingOfIt) {
    const std::string ann = Join("Ann");
    // The cases are an unknown, an empty and a malformed id, a form with fields missing, numbers
    // that are negative or too large for 32 bits, and a period past 2. Paths heed case:
    // loadCurrentEvent is not found, while LoadCurrentEvent is.
    const struct {
        std::string path;
        httplib::Params form;
        int status;
    } cases[] = {
        {"user/updateUserStatus", {{"device_id", "1"}}, 403},
        {"user/updateUserStatus", {{"device_id", ""}, {"user_name", "Half"}}, 400},
        {"user/checkUtil", {{"device_id", ""}}, 403},
        {"history/insertUserAction", {{"device_id", "' OR 1 --"}}, 403},
        {"battle/insertUserScore", {{"device_id", ann}, {"user_value01", "-1"}}, 400},
        {"battle/insertUserScore", {{"device_id", ann}, {"user_value01", "99999999999"}}, 400},
        {"battle/loadRankingList", {{"device_id", ann}, {"period", "3"}}, 400},
        {"battle/loadCurrentEvent", {{"device_id", ann}}, 404},
        {"/collect", {{"v", "1"}}, 405},
    };
    for (const auto& [path, form, status] : cases)
        EXPECT_EQ(Send(path, form).status, status) << path;
    // The second player to join gets number 2, so the refused "Half" has not used one up.
    EXPECT_EQ(Ask("user/requestPresentList", Join("Second"))["present_list"].at(0)["userId"], 2);
}

TEST_F(StandInServer, RefusesABodyOverTheLimitHoweverItIsSentBeforeTheRestOfItComes) {
    // Each but the compressed one and the long head promises far more than it sends, so only a server that
    // stops reading at the limit answers at once; one that waits for the rest answers otherwise once it gives
    // up.
    const std::string body(1 << 20, 'x');
    const std::string zipped = Compressed(std::string(4 << 20, 'x'));
    // The zipped body is itself within the limit, so its 413 can only come from counting the bytes
    // as they are unpacked.
    ASSERT_LE(zipped.size(), server::kLongestBody);
    std::string longHead;
    while (longHead.size() < body.size())
        longHead += "X-Padding: " + std::string(50, 'y') + "\r\n";
    // The statuses differ by what is wrong first: 413 for size, 415 for a multipart form and 405
    // for the method, each given without waiting for the rest of the body. The second case
    // announces 64 MiB and sends 1.
    const struct {
        const char* method;
        std::string headers, body;
        int status;
    } cases[] = {
        {"POST", "Transfer-Encoding: chunked\r\n", Chunked(body), 413},
        {"POST", "Content-Length: 67108864\r\n", body, 413},
        {"POST", fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n", zipped.size()), zipped, 413},
        {"POST", "Content-Type: multipart/form-data; boundary=b\r\nTransfer-Encoding: chunked\r\n",
         Chunked("--b\r\nContent-Disposition: form-data; name=\"device_id\"\r\n\r\n" + body), 415},
        {"PUT", "Transfer-Encoding: chunked\r\n", Chunked(body), 405},
        // The head too is read only so far, however many lines of it are sent.
        {"GET", longHead, "", 400},
    };
    for (const auto& [method, headers, sent, status] : cases)
        EXPECT_EQ(SendByHand(method, headers, sent), status)
            << method << ' ' << headers.substr(0, headers.find('\r'));
    // None of the refused bodies may be kept, so all the requests together stay below the limit
    // for a single one.
    EXPECT_LE(Held(server->Received()), server::kLongestBody);
}

TEST_F(StandInServer, StopsAtOnceWhateverAClientSends) {
    // Each but the silent one would go on for far longer than the test, a byte at a time.
    const std::string head = fmt::format("POST {}user/checkUtil HTTP/1.1\r\nHost: 127.0.0.1\r\n", kRest);
    const std::string padding = std::string(1000, 'x');
    const struct {
        const char* doing;
        std::string start, trickled;
    } cases[] = {
        {"a head sent a byte at a time", "", head + "X-Padding: " + padding},
        {"a body sent a byte at a time", head + "Content-Length: 1000\r\n\r\n", padding},
        {"nothing sent", "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.doing);
        Start();
        const std::string url = server->Url();
        // The client sends start at once and then trickled a little at a time, and it is still
        // connected when the server is told to stop.
        const support::Trickle client(std::stoi(url.substr(url.rfind(':') + 1)), test.start, test.trickled,
                                      10s);
        std::this_thread::sleep_for(300ms);  // Long enough for the server to wait on it.
        const auto stopping = std::chrono::steady_clock::now();
        // Stopping must break off the read in progress. Were it to wait for the client, it would
        // take longer than the 3 seconds allowed.
        server.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - stopping, 3s);
    }
}

TEST_F(StandInServer, RemembersRequestsWithinItsBoundHoweverManyFieldsEachHas) {
    // Each "a&" is a field with an empty value: two bytes on the wire, but a whole pair of strings
    // in memory. The bound must therefore count fields and not just text.
    std::string fields;
    while (fields.size() < server::kLongestBody)
        fields += "a&";
    const size_t held = fields.size() / 2 * sizeof(server::Request::Fields::value_type);
    // Sends about twice what may be remembered, so that older requests have to be dropped. Every
    // second one is chunked, which gives the server no length in advance.
    for (size_t sent = 0; sent < 2 * server::kRememberedBytes / held; ++sent) {
        const bool chunked = sent % 2 == 1;
        EXPECT_EQ(SendByHand("POST",
                             chunked ? "Transfer-Encoding: chunked\r\n"
                                     : fmt::format("Content-Length: {}\r\n", fields.size()),
                             chunked ? Chunked(fields) + "0\r\n\r\n" : fields),
                  400);
    }
    const std::vector<server::Request> kept = server->Received();
    EXPECT_LE(Held(kept), server::kRememberedBytes);
    // The newest request must survive the dropping, and with all its fields.
    EXPECT_EQ(kept.back().fields.size(), fields.size() / 2);
}

TEST_F(StandInServer, ServesPromotionFilesAndNothingBesideThem) {
    std::filesystem::create_directories(folder / "more/Page/Page_3");
    std::ofstream(folder / "more/Page/url.txt") << "shared";
    std::ofstream(folder / "more/Page/Page_3/url.txt") << "own";
    std::ofstream(folder / "more/secret.txt") << "secret";
    // Read as the game reads its own files, or told: never waited on, nor read without end.
    std::filesystem::create_directories(folder / "more/Page/Page_4");
    // Reading the device would not end, and opening the pipe would wait for a writer that does not
    // come, so the server has to look at the kind of file before it opens it.
    std::filesystem::create_symlink("/dev/zero", folder / "more/Page/Page_4/bg.png");
    mkfifo((folder / "more/Page/Page_4/url.txt").c_str(), 0600);
    StartWith(R"({"promotion": "more"})");

    const std::string own = (folder / "more/Page/Page_4/").string();
    const struct {
        std::string page;
        int status;
        testing::Matcher<std::string> body;
    } cases[] = {
        {"Page_10/url.txt", 200, "shared"},
        {"Page_3/url.txt", 200, "own"},
        {"Page_3/../../secret.txt", 404, testing::_},
        {"Page_4/bg.png", 500, HasSubstr("cannot read " + own + "bg.png: it is a device, not a file")},
        {"Page_4/url.txt", 500, HasSubstr("cannot read " + own + "url.txt: it is a named pipe, not a file")},
    };
    // The server runs inside the test program, so what it writes to stderr can be captured here.
    testing::internal::CaptureStderr();
    for (const auto& [page, status, body] : cases) {
        const auto answer = httplib::Client(server->Url()).Get("/MORE_0123456789/330_Gemfrolic/Page/" + page);
        ASSERT_TRUE(answer) << page << ": no answer";
        EXPECT_EQ(answer->status, status) << page;
        EXPECT_THAT(answer->body, body) << page;
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(own + "url.txt: it is a named pipe"));
}

TEST_F(StandInServer, NamesWhatStopsItFromStarting) {
    // Has a database of its own but the port of the running server, so listening is the only thing
    // that can fail.
    const server::Options rival{.database = folder / "rival.db",
                                .port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1))};
    EXPECT_THAT([&] { server::Server{rival}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));

    // Wraps the number 1 in that many objects: nested(2) is {"a": {"a": 1}}.
    const auto nested = [](int levels) {
        std::string text;
        for (int level = 0; level < levels; ++level)
            text += R"({"a": )";
        return text + "1" + std::string(levels, '}');
    };
    // Each message has to name the exact place in the content, such as ads[1].id. The limit of 64
    // is tried from both sides: the outer object, the list and nested(63) make 65 levels, while 62
    // lists inside those two make 64, so that content is read and refused for another reason.
    const std::pair<std::string, std::string> contents[] = {
        {"{", "content.json: "},
        {R"({"present": []})", "present must be left out"},
        {R"({"ads": [{}, {"id": "2"}]})", "ads[1].id must be a whole number"},
        {R"({"event": {"id": 1, "shown": {"start": "2025-02-30 10:00"}}})", "event.shown.start must be"},
        {R"({"presents": [{"name": "a", "type": 31, "amount": 0}, {"name": "debt", "type": 21, "amount": -7}]})",
         R"(presents[1].amount must be 1 or more, as the present "debt" is no present of stages)"},
        {R"({"dialogs": [{"id": 2}, {"id": 7, "incentiveType": 3, "incentiveVolume": -7}]})",
         "dialogs[1].incentiveVolume must be 1 or more, as the dialog 7 has a reward"},
        {R"({"dialogs": [{"id": 8, "incentiveType": 21}]})",
         "dialogs[0].incentiveVolume must be 1 or more, as the dialog 8 has a reward"},
        {R"({"promotion": )" + std::string(200000, '[') + std::string(200000, ']') + "}",
         "content.json: the content nests more than 64 deep"},
        {R"({"ads": [)" + nested(63) + "]}", "content.json: the content nests more than 64 deep"},
        {R"({"ads": [)" + std::string(62, '[') + std::string(62, ']') + "]}", "ads[0] must be an object"},
    };
    for (const auto& bad : contents)
        EXPECT_THAT([&] { StartWith(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));

    // The failed starts above have left no server running, so the file is at rest when it is
    // copied.
    const std::string whole = engine::ReadFile(folder / "server.db");
    // One file is no database at all, the other is a real one cut in half. The server must refuse
    // both and leave them byte for byte as they were, so that nothing that might be recovered is
    // overwritten.
    for (const std::string& damaged : {std::string(200, 'x'), whole.substr(0, whole.size() / 2)}) {
        std::ofstream(folder / "server.db") << damaged;
        EXPECT_THAT([&] { Start(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("server.db cannot be used")));
        EXPECT_EQ(engine::ReadFile(folder / "server.db"), damaged);
    }
}

TEST_F(StandInServer, TellsWhyItCouldNotAnswerARequest) {
    const std::string device = Join("Ann");
    engine::Database other(folder / "server.db");
    // Takes SQLite's write lock at once, not at the first change, so the server finds the file
    // locked. Ann has to join before this, as joining writes too.
    other.Execute("BEGIN IMMEDIATE");
    httplib::Client patient(server->Url());
    patient.set_read_timeout(30s);  // Longer than the server waits for the file.
    testing::internal::CaptureStderr();
    // The client is told only that the request failed, with a 500; the reason goes to stderr,
    // where the line must match exactly.
    const auto answer =
        patient.Post(kRest + "user/requestPresentList", httplib::Params{{"device_id", device}});
    ASSERT_TRUE(answer) << testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "stand-in server: cannot answer POST /plinkett4web/rest/user/requestPresentList (database is "
              "locked)\n");
    // Gives up the lock.
    other.Execute("ROLLBACK");
}

using BuiltInServer = support::Play;

TEST_F(BuiltInServer, StandsInForAbsentServersAndFollowsTheGamesClock) {
    // Only the promotion server gets an address, which must be kept as it is; the game server has
    // none, so the built-in one takes its place.
    settings += "[servers]\npromotion = \"http://127.0.0.1:1\"\ncontent = \"showcase\"\n";
    const server::Server& standIn = Start().Game().StandIn();
    EXPECT_EQ(GameSettings::Current().promotionServer, "http://127.0.0.1:1");
    httplib::Client client(GameSettings::Current().gameServer);
    const auto ask = [&](const std::string& path) {
        // The form tests decoding: "+" is a space, an empty value still counts as a field, and the
        // order is kept, z before a.
        return Json::parse(client.Post(kRest + path, "z=a+b&a=", "application/x-www-form-urlencoded")->body);
    };
    EXPECT_EQ(ask("battle/LoadCurrentEvent")["EventInfoBean"]["eventId"], 1);

    game->Pause();
    // The server's date has to follow the game's clock, not the computer's, even while the game is
    // paused.
    game->MoveClock(30 * 24h);
    EXPECT_EQ(ask("battle/loadDateTime")["dt_M"], "7");
    EXPECT_EQ(standIn.Received("loadDateTime").back().fields,
              (server::Request::Fields{{"z", "a b"}, {"a", ""}}));
}

}  // namespace
