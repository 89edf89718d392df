// The channel stand-in as a peer over HTTPS: salted password hashes, token
// sessions, codes "sent by SMS" into its outbox, and the recovery steps,
// each needing the ticket of the step before.
#include "Tools/LocalServices/ChannelStandIn.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>


namespace
{
using json = nlohmann::json;

class StandIn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn.addAccount({"player1", "secret12", "", "13800001111", "player1@example.com", "宠物?", "旺财"}));
    }

    // One action by POST, the fields as a form.
    json act(const std::string& action, const httplib::Params& fields)
    {
        httplib::SSLClient client("localhost", server.httpsPort());
        client.set_ca_cert_path(server.caFile().c_str());
        client.enable_server_certificate_verification(true);
        httplib::Params form = fields;
        form.emplace("act", action);
        auto reply = client.Post("/open/member/", form);
        if (!reply)
            return json();
        return json::parse(reply->body, nullptr, false);
    }

    HttpFixture::Server server;
    LocalServices::ChannelStandIn standIn{server};
};
} // namespace

TEST_F(StandIn, PasswordsAreKeptAsSaltedHashesAndTokensEndWithALogout)
{
    const std::string record = standIn.passwordRecord("player1");
    EXPECT_EQ(record.find("secret12"), std::string::npos);
    EXPECT_EQ(record.size(), 32u + 1 + 64);
    ASSERT_TRUE(standIn.addAccount({"player2", "secret12", "", "", "", "", ""}));
    EXPECT_NE(standIn.passwordRecord("player2"), record); // another salt

    EXPECT_EQ(act("loginv20", {{"userId", "player1"}, {"password", "wrong"}})["error_code"], 1);
    const json login = act("loginv20", {{"userId", "player1"}, {"password", "secret12"}});
    ASSERT_EQ(login["error_code"], 0);
    const std::string token = login["token"], mid = login["mid"];
    EXPECT_EQ(login["phone_num"], "138****1111");
    EXPECT_EQ(act("accountinfo", {{"token", token}, {"mid", mid}})["username"], "player1");
    EXPECT_EQ(act("logout", {{"token", token}})["error_code"], 0);
    EXPECT_NE(act("accountinfo", {{"token", token}, {"mid", mid}})["error_code"], 0);
}

TEST_F(StandIn, RegistrationByNumberNeedsTheCodeFromTheOutbox)
{
    EXPECT_EQ(act("sendregistercode", {{"num", "13900002222"}})["error_code"], 0);
    const std::string code = standIn.lastCodeFor("13900002222");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(standIn.outbox().back(), "sms 13900002222 " + code);
    EXPECT_NE(act("registerbynum", {{"num", "13900002222"}, {"code", "000000" == code ? "111111" : "000000"}})["error_code"], 0);
    const json registered = act("registerbynum", {{"num", "13900002222"}, {"code", code}});
    EXPECT_EQ(registered["error_code"], 0);
    EXPECT_FALSE(registered["token"].get<std::string>().empty());
    // A code is good once.
    EXPECT_NE(act("registerbynum", {{"num", "13900002222"}, {"code", code}})["error_code"], 0);
    EXPECT_EQ(act("register", {{"userId", "player1"}, {"password", "x12345"}, {"repass", "x12345"}})["error_code"], 3);
}

TEST_F(StandIn, RecoveryStepsNeedTheTicketOfTheStepBefore)
{
    const json account = act("quesFindPsw_1", {{"username", "player1"}});
    ASSERT_EQ(account["error_code"], 0);
    EXPECT_EQ(account["member_num"], "138****1111");
    EXPECT_EQ(account["member_email"], "p***@example.com");
    const std::string mid = account["memberId"], first = account["ticket"];
    // The first step's ticket does not reset the password.
    EXPECT_NE(act("quesFindPsw_3", {{"mid", mid}, {"ticket", first}, {"password", "new123"}, {"rePass", "new123"}})["error_code"], 0);
    EXPECT_NE(act("quesFindPsw_3", {{"mid", mid}, {"password", "new123"}, {"rePass", "new123"}})["error_code"], 0);
    EXPECT_NE(act("quesFindPsw_2", {{"mid", mid}, {"ticket", first}, {"answer", "来福"}})["error_code"], 0);
    const json proved = act("quesFindPsw_2", {{"mid", mid}, {"ticket", first}, {"answer", "旺财"}});
    ASSERT_EQ(proved["error_code"], 0);
    const std::string second = proved["ticket"];
    EXPECT_EQ(act("quesFindPsw_3", {{"mid", mid}, {"ticket", second}, {"password", "new123"}, {"rePass", "new123"}})["error_code"], 0);
    EXPECT_TRUE(standIn.checkPassword("player1", "new123"));
    // Used once.
    EXPECT_NE(act("quesFindPsw_3", {{"mid", mid}, {"ticket", second}, {"password", "x"}, {"rePass", "x"}})["error_code"], 0);

    // The SMS path: the code goes to the bound phone only.
    const std::string again = act("quesFindPsw_1", {{"username", "player1"}})["ticket"];
    EXPECT_EQ(act("sendfindpwdsms", {{"mid", mid}, {"ticket", again}})["error_code"], 0);
    EXPECT_EQ(standIn.outbox().back().rfind("sms 13800001111 ", 0), 0u);
}

TEST_F(StandIn, FaultsAreInjectedOncePerAction)
{
    using Fault = LocalServices::ChannelStandIn::Fault;
    standIn.injectFault("loginv20", Fault::ServerError);
    EXPECT_TRUE(act("loginv20", {{"userId", "player1"}, {"password", "secret12"}}).is_discarded());
    EXPECT_EQ(act("loginv20", {{"userId", "player1"}, {"password", "secret12"}})["error_code"], 0);
    standIn.injectFault("loginv20", Fault::EmptyBody);
    EXPECT_TRUE(act("loginv20", {{"userId", "player1"}, {"password", "secret12"}}).is_discarded());
    for (const auto& r : server.requests())
        EXPECT_EQ(r.query.find("secret12"), std::string::npos);
}
