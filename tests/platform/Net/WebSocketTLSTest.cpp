/*
 * Connects a WebSocket client over TLS to a loopback server that presents different certificates,
 * and checks that the connection opens only when the certificate is trusted and fits the host.
 * Each case picks a server identity, a host to dial and the expected outcome. The fixture points
 * SSL_CERT_FILE at the test authority before a client exists and restores the variable afterwards.
 */
#include "support/LoopbackWebSocketServer.h"
#include "support/RecordingWebSocketDelegate.h"
#include "support/RunLoopTest.h"
#include "support/TestCertificates.h"

#include <Foundation/NSURL.h>
#include <Net/WebSocket.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

struct TLSCase {
    std::string name;
    // A pointer to a member function, so the table can name an identity before the suite has
    // created any TestCertificates object.
    const TestServerIdentity& (TestCertificates::*identity)() const;
    std::string host;
    bool isAccepted;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in messages.
    friend void PrintTo(const TLSCase& tlsCase, std::ostream* stream) { *stream << tlsCase.name; }
};

// The test authority is the only one trusted, through SSL_CERT_FILE.
class WebSocketTLSTest : public RunLoopTest, public ::testing::WithParamInterface<TLSCase> {
protected:
    // Made once for the suite and shared by its cases; released after the last one.
    static void SetUpTestSuite() { certificates_ = std::make_unique<TestCertificates>(); }
    static void TearDownTestSuite() { certificates_.reset(); }

    void SetUp() override
    {
        RunLoopTest::SetUp();
        // Set while no client thread runs: the environment is read when a connection starts.
        if (const char* previous = std::getenv("SSL_CERT_FILE"))
            previousCertificateFile_ = previous;
        setenv("SSL_CERT_FILE", certificates_->authorityPath().c_str(), /*overwrite=*/1);
    }

    void TearDown() override
    {
        if (previousCertificateFile_)
            setenv("SSL_CERT_FILE", previousCertificateFile_->c_str(), /*overwrite=*/1);
        else
            unsetenv("SSL_CERT_FILE");
        RunLoopTest::TearDown();
    }

    static std::unique_ptr<TestCertificates> certificates_;
    // A copy, because the setenv() that follows may invalidate the pointer getenv() gave. It stays
    // empty when the variable was not set, and TearDown() then removes the variable instead of
    // setting it to an empty text.
    std::optional<std::string> previousCertificateFile_;
};

std::unique_ptr<TestCertificates> WebSocketTLSTest::certificates_;

TEST_P(WebSocketTLSTest, OpensOnlyToAServerWhoseCertificateIsTrustedForItsHost)
{
    const auto& tlsCase = GetParam();
    // The unary star applies first: the certificates object is dereferenced, then the case's
    // member function is called on it.
    LoopbackWebSocketServer server((*certificates_.*tlsCase.identity)());
    auto delegate = std::make_shared<RecordingWebSocketDelegate>();
    auto client = WebSocket::create({NSURL::URLWithString(server.url(tlsCase.host)), 10.0});
    client->setDelegate(delegate);

    client->connect();
    // Waits for either outcome, so a wrong one fails at the comparison below at once and not by a
    // timeout.
    ASSERT_TRUE(runUntil([&] { return delegate->count("connected") + delegate->count("error") > 0; }));
    if (!tlsCase.isAccepted) {
        EXPECT_EQ(delegate->names(), (std::vector<std::string> {"error"}));
        // The server agrees: the refused handshake did not become an open WebSocket.
        EXPECT_EQ(server.openedConnectionCount(), 0u);
        return;
    }
    ASSERT_EQ(delegate->names(), (std::vector<std::string> {"connected"}));
    client->write("over TLS");
    server.sendText("back over TLS");
    // The two directions are independent, so both are awaited before either is checked.
    ASSERT_TRUE(runUntil([&] { return !server.receivedFrames().empty() && delegate->count("text") == 1; }));
    EXPECT_EQ(server.receivedFrames()[0].payload, "over TLS");
    EXPECT_EQ(delegate->last<WebSocketText>()->text, "back over TLS");
}

// The trusted identity serves two hosts, a name and an address. The last argument turns the case's
// name into the test's suffix, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Certificates, WebSocketTLSTest,
    ::testing::Values(TLSCase {"TrustedForTheHostName", &TestCertificates::trusted, "localhost", true},
        TLSCase {"TrustedForTheAddress", &TestCertificates::trusted, "127.0.0.1", true},
        TLSCase {"SelfSigned", &TestCertificates::selfSigned, "localhost", false},
        TLSCase {"ForAnotherHost", &TestCertificates::wrongHost, "localhost", false}),
    [](const auto& info) { return info.param.name; });
