#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {
struct FreeKey {
    void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
};
struct FreeCertificate {
    void operator()(X509* certificate) const noexcept { X509_free(certificate); }
};
struct FreeExtension {
    void operator()(X509_EXTENSION* extension) const noexcept { X509_EXTENSION_free(extension); }
};
struct CloseFile {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, FreeKey>;
using Certificate = std::unique_ptr<X509, FreeCertificate>;
using Extension = std::unique_ptr<X509_EXTENSION, FreeExtension>;
using File = std::unique_ptr<std::FILE, CloseFile>;

// What a certificate says about its subject.
struct Subject {
    std::string commonName;
    bool isAuthority = false;
    std::string alternativeNames; // e.g. "DNS:localhost,IP:127.0.0.1"
};
} // namespace

static void check(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(std::string("making test certificates: ") + what + " failed");
}

static Key makeKey()
{
    Key key {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    check(key != nullptr, "EVP_PKEY_Q_keygen");
    return key;
}

static void addExtension(X509* certificate, X509V3_CTX& context, int nid, const char* value)
{
    Extension extension {X509V3_EXT_conf_nid(nullptr, &context, nid, value)};
    check(extension != nullptr, "X509V3_EXT_conf_nid");
    check(X509_add_ext(certificate, extension.get(), -1) == 1, "X509_add_ext");
}

// Signed by issuer with issuerKey; self-signed with subjectKey when issuer is null.
static Certificate makeCertificate(
    const Subject& subject, EVP_PKEY* subjectKey, std::uint64_t serial, X509* issuer, EVP_PKEY* issuerKey)
{
    Certificate certificate {X509_new()};
    check(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    check(X509_set_version(cert, X509_VERSION_3) == 1, "X509_set_version");
    check(ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert), serial) == 1, "ASN1_INTEGER_set_uint64");
    check(X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr, "X509_gmtime_adj");
    check(X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600) != nullptr, "X509_gmtime_adj");
    check(X509_set_pubkey(cert, subjectKey) == 1, "X509_set_pubkey");
    X509_NAME* name = X509_get_subject_name(cert);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
              reinterpret_cast<const unsigned char*>(subject.commonName.c_str()), -1, -1, 0)
            == 1,
        "X509_NAME_add_entry_by_txt");
    check(X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name) == 1,
        "X509_set_issuer_name");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    addExtension(
        cert, context, NID_basic_constraints, subject.isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExtension(cert, context, NID_key_usage,
        subject.isAuthority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    addExtension(cert, context, NID_subject_key_identifier, "hash");
    addExtension(cert, context, NID_authority_key_identifier, "keyid:always");
    if (!subject.isAuthority)
        addExtension(cert, context, NID_ext_key_usage, "serverAuth");
    if (!subject.alternativeNames.empty())
        addExtension(cert, context, NID_subject_alt_name, subject.alternativeNames.c_str());

    check(X509_sign(cert, issuer ? issuerKey : subjectKey, EVP_sha256()) > 0, "X509_sign");
    return certificate;
}

static File openForWriting(const std::filesystem::path& path)
{
    File file {std::fopen(path.c_str(), "w")};
    check(file != nullptr, "opening a certificate file");
    return file;
}

static std::string writeCertificate(const std::filesystem::path& path, X509* certificate)
{
    auto file = openForWriting(path);
    check(PEM_write_X509(file.get(), certificate) == 1, "PEM_write_X509");
    return path.string();
}

static std::string writeKey(const std::filesystem::path& path, EVP_PKEY* key)
{
    auto file = openForWriting(path);
    check(PEM_write_PrivateKey(file.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "PEM_write_PrivateKey");
    return path.string();
}

static std::filesystem::path makeTemporaryFolder()
{
    auto pattern = (std::filesystem::temp_directory_path() / "velmora-certificates-XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    return pattern;
}

TestCertificates::TestCertificates()
    : folder_(makeTemporaryFolder())
{
    const std::string localNames = "DNS:localhost,IP:127.0.0.1";
    const auto authorityKey = makeKey();
    const auto authority
        = makeCertificate({"Velmora Test Authority", true, ""}, authorityKey.get(), 1, nullptr, nullptr);
    authorityPath_ = writeCertificate(folder_ / "authority.pem", authority.get());

    const auto serverKey = makeKey();
    const auto serverKeyPath = writeKey(folder_ / "server-key.pem", serverKey.get());
    const auto trusted = makeCertificate(
        {"localhost", false, localNames}, serverKey.get(), 2, authority.get(), authorityKey.get());
    trusted_ = {writeCertificate(folder_ / "trusted.pem", trusted.get()), serverKeyPath};
    const auto selfSigned
        = makeCertificate({"localhost", false, localNames}, serverKey.get(), 3, nullptr, nullptr);
    selfSigned_ = {writeCertificate(folder_ / "self-signed.pem", selfSigned.get()), serverKeyPath};
    const auto wrongHost = makeCertificate({"wrong.example", false, "DNS:wrong.example"}, serverKey.get(), 4,
        authority.get(), authorityKey.get());
    wrongHost_ = {writeCertificate(folder_ / "wrong-host.pem", wrongHost.get()), serverKeyPath};
}

TestCertificates::~TestCertificates()
{
    std::error_code error;
    std::filesystem::remove_all(folder_, error); // A leftover temporary folder harms no test.
}
