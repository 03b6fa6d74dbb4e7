/*
 * Checks web requests against servers started on this machine and against a local file. Routes are
 * set up first, then a loopback server serves them and supplies the address to ask. A helper
 * blocks until its request has ended; the silent-server test also polls one by hand. Failed
 * requests are read through their state and error text, without exceptions.
 */
#include "engine/web/WebRequest.h"

#include <future>

#include "engine/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

WebRequest Fetch(std::string url, const WebRequestOptions& options = {}) {
    WebRequest request(std::move(url), options);
    request.Wait();
    return request;
}

TEST(WebRequest, GetsHeadsRangesAndReportsErrors) {
    httplib::Server routes;
    routes.Get("/file", [](const Request&, Response& reply) { reply.set_content("0123456789", "text/plain"); });
    routes.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/file"); });
    routes.Get("/trap", [](const Request&, Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    // Gives the 404 a body of its own, so the empty Body() below shows that an error's text is
    // dropped.
    routes.set_error_handler([](const Request&, Response& reply) { reply.set_content("Sorry", "text/plain"); });
    const test::LoopbackServer server(routes);

    EXPECT_EQ(Fetch(server.Url("/moved")).Body(), "0123456789");
    const WebRequest head = Fetch(server.Url("/moved"), {.method = WebMethod::Head});
    // HEAD follows the redirect too: this is the length of the ten digits behind /file, and the
    // lookup ignores the case of the name.
    EXPECT_EQ(head.Header("content-length"), "10");
    EXPECT_EQ(head.Header("Absent"), std::nullopt);
    EXPECT_EQ(head.Body(), "");

    // Both ends count, so 4-9 is six of the ten bytes: 456789.
    WebRequest tail = Fetch(server.Url("/file"), {.headers = {{"Range", "bytes=4-9"}}});
    EXPECT_EQ(tail.Status(), 206);
    EXPECT_FALSE(tail.Failed());
    EXPECT_EQ(tail.TakeBody(), "456789");
    EXPECT_EQ(tail.Body(), "");

    const WebRequest missing = Fetch(server.Url("/missing"));
    EXPECT_EQ(missing.Error(), "HTTP error 404");
    EXPECT_EQ(missing.Body(), "");
    EXPECT_TRUE(Fetch(server.Url("/trap")).Failed());
    // A line break inside a value would start a second header line, so the request must fail.
    EXPECT_TRUE(Fetch(server.Url("/file"), {.headers = {{"A", "b\r\nSmuggled: c"}}}).Failed());
    EXPECT_TRUE(Fetch("").Failed());
}

TEST(WebRequest, ASilentServerBlocksNoFrameAndTimesOut) {
    std::promise<void> release;
    httplib::Server routes;
    routes.Get("/", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    const test::LoopbackServer server(routes);

    WebRequest patient(server.Url("/"));
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(patient.Poll());
    EXPECT_TRUE(Fetch(server.Url("/"), {.timeoutSeconds = 0.05f}).Failed());
    // Has to come before Wait(), since the handler holds the reply back until then.
    release.set_value();
    patient.Wait();
    EXPECT_EQ(patient.Status(), 200);
}

TEST(WebRequest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Valid from now for an hour and signed with its own key, so the issuer is what fails, not the
    // dates.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer routes(certificate.get(), key.get());
    const test::LoopbackServer server(routes);

    EXPECT_THAT(Fetch(server.Url("/", "https")).Error(), HasSubstr("certificate"));
}

TEST(WebRequest, ReadsLocalFiles) {
    Device device;
    // In a URL a bare # would start the fragment and cut the name short, so FileUrl() has to
    // escape it.
    const std::filesystem::path file = device.DataFolder() / "配置 #1.json";
    EXPECT_TRUE(Fetch(FileUrl(file.string())).Failed());
    ReplaceFile(file, "{}");
    EXPECT_EQ(Fetch(FileUrl(file.string())).Body(), "{}");
}

}  // namespace
}  // namespace engine
