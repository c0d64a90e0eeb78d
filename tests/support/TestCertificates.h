#pragma once

#include <filesystem>
#include <string>

/// A server's certificate and private key, as PEM files.
struct TestServerIdentity {
    std::string certificatePath;
    std::string privateKeyPath;
};

/// Certificates made at run time for TLS tests, in a temporary folder that goes with the
/// object: a test authority (to be trusted through SSL_CERT_FILE) and three server identities.
/// Throws std::runtime_error when OpenSSL or the file system fails.
class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    /// The authority's certificate, the only one in its file.
    const std::string& authorityPath() const { return authorityPath_; }
    /// For "localhost" and 127.0.0.1, signed by the authority.
    const TestServerIdentity& trusted() const { return trusted_; }
    /// For "localhost" and 127.0.0.1, signed by its own key.
    const TestServerIdentity& selfSigned() const { return selfSigned_; }
    /// For "wrong.example" only, signed by the authority.
    const TestServerIdentity& wrongHost() const { return wrongHost_; }

private:
    std::filesystem::path folder_;
    std::string authorityPath_;
    TestServerIdentity trusted_;
    TestServerIdentity selfSigned_;
    TestServerIdentity wrongHost_;
};
