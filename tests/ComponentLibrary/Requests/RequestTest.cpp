#include "Records/ICategory.h"
#include "support/CatalogueFixture.h"
#include "support/NamedCase.h"

#include <QElapsedTimer>
#include <QPointer>
#include <vector>

namespace componentlibrary {
namespace {

using testsupport::ScriptedResponse;
using testsupport::WaitFor;
using CutPoint = ScriptedResponse::CutPoint;
using CutAction = ScriptedResponse::CutAction;

const char* const kProjects = "/v1/projects";
const QByteArray kGood = Envelope(R"([{"id":"P1","name":"A"}])");

class RequestTest : public CatalogueFixture
{
protected:
    ErrorInfo ErrorOf(const ScriptedResponse& response)
    {
        settings.retry.tries = 1;
        server.On(kProjects, response);
        const auto request = TheCatalogue().Projects();
        EXPECT_TRUE(Run(*request));
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(request->Result().empty());
        return request->Error();
    }

    std::string CodeOf(const ScriptedResponse& response) { return ErrorId(ErrorOf(response).code).toStdString(); }
};

TEST_F(RequestTest, MapsAGoodAnswer)
{
    server.On("/v3/categories",
        ScriptedResponse::Json(Envelope(
            R"([{"id":1,"name":"水","code":"W","count":3},{"id":2,"parentId":1,"code":"W.P","parentCode":"W","count":3}])")));
    const auto request = TheCatalogue().Categories(QString());
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->CurrentState(), RequestBase::State::Succeeded);
    EXPECT_FALSE(request->Error().IsError());
    ASSERT_EQ(request->Result().size(), 2u);
    EXPECT_EQ(request->Result()[0]->Name, L"水");
    EXPECT_EQ(request->Result()[0]->Code, L"W");
    EXPECT_FALSE(request->Result()[0]->IsLeaf);
    EXPECT_TRUE(request->Result()[1]->IsLeaf);
    EXPECT_EQ(ends, 1);
}

TEST_F(RequestTest, CarriesTokenLanguageAndWhatItAccepts)
{
    settings.language = "zh-CN";
    server.On(kProjects, ScriptedResponse::Json(kGood));
    const auto request = TheCatalogue().Projects();
    ASSERT_TRUE(Run(*request));
    const auto received = server.Requests().at(0);
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.Header("Authorization"), "the-token");
    EXPECT_EQ(received.Header("Accept-Language"), "zh-CN");
    EXPECT_EQ(received.Header("Accept"), "application/json");
}

TEST_F(RequestTest, KeepsItsConnection)
{
    server.On(kProjects, ScriptedResponse::Json(kGood));
    for (int round = 0; round < 3; ++round)
        ASSERT_TRUE(Run(*TheCatalogue().Projects()));
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(RequestTest, NamesWhatABodyIsThatIsNoData)
{
    struct Row
    {
        ScriptedResponse response;
        const char* code;
    };
    const std::vector<Row> rows = {
        {ScriptedResponse::Content("<!DOCTYPE html><html>Sign in</html>", "text/html"), "server.html_page"},
        {ScriptedResponse::Json("\n <html></html>"), "server.html_page"},
        {ScriptedResponse::Json(""), "server.empty_answer"},
        {ScriptedResponse::Status(204), "server.empty_answer"},
        {ScriptedResponse::Json(kGood, 206), "server.partial_answer"},
        {ScriptedResponse::Json(kGood, 201), "server.unexpected_status"},
        {ScriptedResponse::Status(304), "server.unexpected_status"},
        {ScriptedResponse::Json("[1]"), "server.wrong_shape"},
        {ScriptedResponse::Json("{}"), "server.wrong_shape"},
        {ScriptedResponse::Json(R"({"code":200,"data":[]})"), "server.wrong_shape"},
        {ScriptedResponse::Json(R"({"code":"success"})"), "server.wrong_shape"},
        {ScriptedResponse::Json(Envelope("{}")), "server.wrong_shape"},
        {ScriptedResponse::Json(Envelope("null")), "server.wrong_shape"},
        {ScriptedResponse::Json(R"({"code":"LOCKED","message":"Closed today."})"), "server.rejected"},
        {ScriptedResponse::Json(kGood.left(kGood.size() - 5)), "server.bad_answer"},
        {ScriptedResponse::Json("   "), "server.bad_answer"},
        {ScriptedResponse::Json("{\"code\":" + QByteArray(20000, '[')), "server.bad_answer"},
        {ScriptedResponse::Json(kGood).WithFraming(ScriptedResponse::Framing::UntilClose).CutAt(CutPoint::WithinBody),
            "server.bad_answer"},
        {ScriptedResponse::Json(kGood).CutAt(CutPoint::WithinBody), "network.closed"},
        {ScriptedResponse::Json(kGood).CutAt(CutPoint::AfterHeaders), "network.closed"},
        {ScriptedResponse::Json(kGood).WithDeclaredLength(kGood.size() + 10), "network.closed"},
        {ScriptedResponse::Json(kGood).WithDeclaredLength(kGood.size() - 10), "server.bad_answer"},
    };
    int row = 0;
    for (const Row& each : rows) {
        testsupport::LoopbackServer own;
        own.On(kProjects, each.response);
        ChannelSettings once = settings;
        once.retry.tries = 1;
        Catalogue fresh(once, own.BaseUrl());
        const auto request = fresh.Projects();
        ASSERT_TRUE(Run(*request)) << row;
        EXPECT_EQ(ErrorId(request->Error().code).toStdString(), each.code) << "row " << row;
        EXPECT_TRUE(request->Result().empty());
        ++row;
    }
    EXPECT_EQ(ends, row);
}

TEST_F(RequestTest, TurnsStatusCodesIntoCauses)
{
    const std::vector<std::pair<int, const char*>> rows = {{400, "server.rejected"}, {401, "auth.signed_out"},
        {403, "auth.forbidden"}, {404, "not_found"}, {405, "server.rejected"}, {410, "not_found"},
        {418, "server.rejected"}, {429, "server.rate_limited"}, {500, "server.fault"}, {501, "server.fault"},
        {502, "server.unavailable"}, {503, "server.unavailable"}, {504, "server.unavailable"}, {507, "server.fault"}};
    settings.retry.tries = 1;
    for (const auto& [status, code] : rows) {
        server.Enqueue(ScriptedResponse::Json(R"({"code":"X","message":"Because.","data":null})", status));
        const auto request = TheCatalogue().Projects();
        ASSERT_TRUE(Run(*request));
        EXPECT_EQ(ErrorId(request->Error().code).toStdString(), code) << status;
        EXPECT_EQ(request->Error().httpStatus, status);
        EXPECT_EQ(request->Error().serverCode, QStringLiteral("X"));
        EXPECT_EQ(request->Error().serverMessage, QStringLiteral("Because."));
        EXPECT_EQ(request->Error().tries, 1);
        EXPECT_EQ(request->Error().operation, Operation::LoadProjects);
        EXPECT_EQ(request->Error().address, server.Url(QString::fromLatin1(kProjects)).toString());
    }
}

TEST_F(RequestTest, TakesNoReasonFromARefusalThatIsNotOfTheService)
{
    const ErrorInfo error = ErrorOf(ScriptedResponse::Content("<html>502 proxy</html>", "text/html", 502));
    EXPECT_EQ(error.code, ErrorCode::ServerUnavailable);
    EXPECT_EQ(error.serverMessage, QString());
    EXPECT_EQ(error.evidence, QStringList{QStringLiteral("content type: text/html")});
    EXPECT_EQ(error.original, QStringLiteral("Error transferring %1 - server replied: Bad Gateway")
                                  .arg(server.Url(QString::fromLatin1(kProjects)).toString()));
}

TEST_F(RequestTest, TakesCodeAndMessageOfTheEnvelopeFromTheHandlersText)
{
    const ErrorInfo error =
        ErrorOf(ScriptedResponse::Json(R"({"code":"LOCKED","message":"Closed, message - today."})"));
    EXPECT_EQ(error.serverCode, QStringLiteral("LOCKED"));
    EXPECT_EQ(error.serverMessage, QStringLiteral("Closed, message - today."));
    EXPECT_EQ(error.httpStatus, 200);
    EXPECT_EQ(error.original,
        QStringLiteral("internal request error: custom code - LOCKED, message - Closed, message - today."));
}

TEST_F(RequestTest, SaysNotFoundForARecordThatIsEmpty)
{
    server.On("/v1/components/7", ScriptedResponse::Json(Envelope("{}")));
    const auto request = TheCatalogue().Component(QStringLiteral("7"), QString());
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->Error().code, ErrorCode::NotFound);
}

TEST_F(RequestTest, ReportsARefusedConnection)
{
    quint16 port = 0;
    {
        testsupport::LoopbackServer gone;
        port = gone.Port();
    }
    settings.retry.tries = 2;
    Catalogue nowhere(settings, QStringLiteral("http://127.0.0.1:%1").arg(port));
    const auto request = nowhere.Projects();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->Error().code, ErrorCode::NetworkRefused);
    EXPECT_EQ(request->Error().tries, 2);
    EXPECT_EQ(request->Error().httpStatus, 0);
}

TEST_F(RequestTest, ReportsAHostThatDoesNotExistWithoutTryingAgain)
{
    Catalogue nowhere(settings, QStringLiteral("http://no-such-host.invalid"));
    const auto request = nowhere.Projects();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->Error().code, ErrorCode::NetworkHostNotFound);
    EXPECT_EQ(request->Error().tries, 1);
}

TEST_F(RequestTest, TellsAMissingFromAWrongEndpointAndFromAnImpossibleId)
{
    Catalogue none(settings, QString());
    const auto first = none.Projects();
    ASSERT_TRUE(Run(*first));
    EXPECT_EQ(first->Error().code, ErrorCode::ConfigurationNoEndpoint);
    Catalogue wrong(settings, QStringLiteral("catalogue.example/api"));
    const auto second = wrong.Projects();
    ASSERT_TRUE(Run(*second));
    EXPECT_EQ(second->Error().code, ErrorCode::ConfigurationBadEndpoint);
    const auto third = TheCatalogue().Component(QStringLiteral(".."), QString());
    ASSERT_TRUE(Run(*third));
    EXPECT_EQ(third->Error().code, ErrorCode::NotFound);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RequestTest, OpensNoConnectionOffline)
{
    settings.isOffline = true;
    const auto request = TheCatalogue().Projects();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->Error().code, ErrorCode::Offline);
    EXPECT_EQ(request->Error().tries, 0);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(RequestTest, TriesThreeTimesWithGrowingDelays)
{
    server.On(kProjects, ScriptedResponse::Status(503));
    const auto request = TheCatalogue().Projects();
    std::vector<std::pair<int, int>> retries;
    QObject::connect(request.get(), &RequestBase::Retrying, request.get(),
        [&retries](int next, int milliseconds) { retries.emplace_back(next, milliseconds); });
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(retries, (std::vector<std::pair<int, int>>{{2, 20}, {3, 60}}));
    EXPECT_GE(timer.elapsed(), 80);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(request->Error().tries, 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(RequestTest, SucceedsWhenTheFaultPasses)
{
    server.On(kProjects, ScriptedResponse::Status(502));
    server.On(kProjects, ScriptedResponse::Json(kGood).CutAt(CutPoint::WithinBody));
    server.On(kProjects, ScriptedResponse::Json(kGood));
    const auto request = TheCatalogue().Projects();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->CurrentState(), RequestBase::State::Succeeded);
    EXPECT_EQ(request->Result().size(), 1u);
    EXPECT_EQ(server.Requests().size(), 3u);
}

/// This computer under an address that does not say so: answers may come compressed as they do over a network.
class PackedRequestTest : public RequestTest
{
protected:
    PackedRequestTest() : m_packed(qCompress(kGood.leftJustified(2000, ' ')).mid(4)) {}

    ScriptedResponse Packed() const
    {
        return ScriptedResponse::Json(m_packed).WithHeader("Content-Encoding", "deflate");
    }

    std::unique_ptr<ProjectsRequest> Ended()
    {
        QString address = server.BaseUrl();
        catalogue = std::make_unique<Catalogue>(settings, address.replace("127.0.0.1", "0.0.0.0"));
        auto request = catalogue->Projects();
        EXPECT_TRUE(Run(*request));
        return request;
    }

    QByteArray Accepted(std::size_t request) const { return server.Requests().at(request).Header("Accept-Encoding"); }

private:
    const QByteArray m_packed;
};

TEST_F(PackedRequestTest, TakesAnswersCompressed)
{
    server.On(kProjects, Packed());
    EXPECT_EQ(Ended()->Result().size(), 1u);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Accepted(0), "gzip, deflate");
}

struct CutRow : testsupport::NamedCase
{
    CutPoint point;
};

class CutRequestTest : public PackedRequestTest, public ::testing::WithParamInterface<CutRow>
{
};

INSTANTIATE_TEST_SUITE_P(Cut, CutRequestTest,
    ::testing::Values(CutRow{"WithinTheBody", CutPoint::WithinBody}, CutRow{"BeforeTheBody", CutPoint::AfterHeaders}),
    testsupport::RowName());

// How often the server is asked is no measure here: Qt sends a request again whose connection has just gone.
TEST_P(CutRequestTest, AsksPlainlyWhereACutMayHideAndGoesOn)
{
    server.On(kProjects, Packed().CutAt(GetParam().point));
    server.On(kProjects, ScriptedResponse::Json(kGood));
    EXPECT_EQ(Ended()->Result().size(), 1u);
    EXPECT_EQ(Accepted(0), "gzip, deflate");
    EXPECT_EQ(server.Requests().back().Header("Accept-Encoding"), "identity");
}

TEST_P(CutRequestTest, NamesACutForWhatItIs)
{
    server.On(kProjects, Packed().CutAt(GetParam().point));
    server.On(kProjects, ScriptedResponse::Json(kGood).CutAt(GetParam().point));
    const auto request = Ended();
    EXPECT_EQ(ErrorId(request->Error().code).toStdString(), "network.closed");
    EXPECT_EQ(request->Error().tries, 3);
}

TEST_F(PackedRequestTest, AsksOnceMoreAboutNonsenseAndNotForEver)
{
    server.On(
        kProjects, ScriptedResponse::Json(qCompress("nonsense").mid(4)).WithHeader("Content-Encoding", "deflate"));
    server.On(kProjects, ScriptedResponse::Json("nonsense"));
    const auto request = Ended();
    EXPECT_EQ(ErrorId(request->Error().code).toStdString(), "server.bad_answer");
    EXPECT_EQ(request->Error().tries, 2);
}

TEST_F(PackedRequestTest, AsksForPlainAnswersWhereThatIsSet)
{
    settings.isPacked = false;
    server.On(kProjects, ScriptedResponse::Json(kGood));
    EXPECT_EQ(Ended()->Result().size(), 1u);
    EXPECT_EQ(Accepted(0), "identity");
}

TEST_F(RequestTest, TellsAnUnknownThingFromAnotherServer)
{
    const QByteArray envelope = R"({"code":"NOT_FOUND","message":"There is no P9.","data":null})";
    EXPECT_EQ(CodeOf(ScriptedResponse::Json(envelope, 404)), "not_found");
    for (const char* path : {"/v3/categories", "/v1/hox_design/category/mappings", "/v1/components/C1"})
        server.On(path, ScriptedResponse::Status(404));
    const auto categories = TheCatalogue().Categories(QString());
    const auto mappings = TheCatalogue().Mappings();
    const auto component = TheCatalogue().Component(QStringLiteral("C1"), QString());
    ASSERT_TRUE(Run(*categories) && Run(*mappings) && Run(*component));
    EXPECT_EQ(ErrorId(categories->Error().code).toStdString(), "server.unexpected_status") << "it is always there";
    EXPECT_EQ(categories->Error().httpStatus, 404);
    EXPECT_EQ(ErrorId(mappings->Error().code).toStdString(), "server.unexpected_status");
    EXPECT_EQ(ErrorId(component->Error().code).toStdString(), "not_found") << "an id may be unknown";
}

TEST_F(RequestTest, DoesNotRepeatWhatWillNotPass)
{
    for (const int status : {400, 401, 403, 404, 500, 501}) {
        server.Enqueue(ScriptedResponse::Status(status));
        ASSERT_TRUE(Run(*TheCatalogue().Projects()));
    }
    EXPECT_EQ(server.Requests().size(), 6u);
}

TEST_F(RequestTest, NeverComesBackBeforeTheServerAllows)
{
    for (const int status : {429, 503}) {
        server.Enqueue(ScriptedResponse::Status(status).WithHeader("Retry-After", "1"));
        server.Enqueue(ScriptedResponse::Json(kGood));
        const auto request = TheCatalogue().Projects();
        QElapsedTimer sinceAnswer;
        QObject::connect(request.get(), &RequestBase::Retrying, request.get(), [&sinceAnswer] { sinceAnswer.start(); });
        ASSERT_TRUE(Run(*request));
        EXPECT_EQ(request->CurrentState(), RequestBase::State::Succeeded);
        EXPECT_GE(sinceAnswer.elapsed(), 999) << status;
    }
}

TEST_F(RequestTest, EndsWhenTheServerAsksForALongWait)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const ErrorInfo error = [&] {
        server.On(kProjects, ScriptedResponse::Status(429).WithHeader("Retry-After", "3600"));
        const auto request = TheCatalogue().Projects();
        EXPECT_TRUE(Run(*request));
        return request->Error();
    }();
    EXPECT_EQ(error.code, ErrorCode::ServerRateLimited);
    EXPECT_EQ(error.tries, 1);
    EXPECT_GE(before.secsTo(error.retryAt), 3600);
    EXPECT_LE(before.secsTo(error.retryAt), 3605);
}

TEST_F(RequestTest, EndsByItsTimeLimit)
{
    settings.timeLimit = 100;
    for (const auto& response : {ScriptedResponse::Json(kGood).CutAt(CutPoint::BeforeHeaders, CutAction::Stall),
             ScriptedResponse::Json(kGood).CutAt(CutPoint::WithinBody, CutAction::Stall),
             ScriptedResponse::Json(kGood).Dripping(1, std::chrono::milliseconds(30))}) {
        server.Enqueue(response);
        const auto request = TheCatalogue().Projects();
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(Run(*request));
        EXPECT_EQ(request->Error().code, ErrorCode::NetworkTimeout);
        EXPECT_EQ(request->Error().tries, 1) << "a time limit is an end, not a reason to wait again";
        EXPECT_LT(timer.elapsed(), 1500);
    }
}

TEST_F(RequestTest, DoesNotCountTheTimeInItsQueue)
{
    // 24 answers of 100 ms, six at a time, take 400 ms: more than the limit of one.
    settings.timeLimit = 300;
    settings.retry.tries = 1;
    server.On(kProjects, ScriptedResponse::Json(kGood).Delayed(std::chrono::milliseconds(100)));
    std::vector<std::unique_ptr<ProjectsRequest>> requests;
    for (int i = 0; i < 24; ++i) {
        requests.push_back(TheCatalogue().Projects());
        requests.back()->Start();
    }
    int mostRunning = 0;
    ASSERT_TRUE(WaitFor([&] {
        int running = 0;
        bool haveAllEnded = true;
        for (const auto& request : requests) {
            running += request->CurrentState() == RequestBase::State::Running ? 1 : 0;
            haveAllEnded = haveAllEnded && request->HasEnded();
        }
        mostRunning = std::max(mostRunning, running);
        return haveAllEnded;
    }));
    for (const auto& request : requests)
        EXPECT_EQ(request->CurrentState(), RequestBase::State::Succeeded);
    EXPECT_EQ(mostRunning, 6);
    EXPECT_LE(server.ConnectionCount(), 6);
}

TEST_F(RequestTest, ReportsItsCancellationAtOnce)
{
    server.On(kProjects, ScriptedResponse::Json(kGood).CutAt(CutPoint::BeforeHeaders, CutAction::Stall));
    const auto request = TheCatalogue().Projects();
    QObject::connect(request.get(), &RequestBase::Finished, request.get(), [this] { ++ends; });
    request->Start();
    ASSERT_TRUE(WaitFor([this] { return server.Requests().size() == 1; }));
    request->Cancel();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(request->CurrentState(), RequestBase::State::Cancelled);
    EXPECT_EQ(request->Error().code, ErrorCode::Cancelled);
    request->Cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TheCatalogue().Channel().Queue().Running(request->Address()), 0);
}

TEST_F(RequestTest, CanBeCancelledBeforeItIsSentAndWhileItWaitsToRetry)
{
    const auto unsent = TheCatalogue().Projects();
    unsent->Start();
    unsent->Cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(unsent->CurrentState(), RequestBase::State::Cancelled);
    EXPECT_TRUE(server.Requests().empty());

    server.On(kProjects, ScriptedResponse::Status(503));
    const auto waiting = TheCatalogue().Projects();
    QObject::connect(waiting.get(), &RequestBase::Retrying, waiting.get(), &RequestBase::Cancel);
    waiting->Start();
    ASSERT_TRUE(WaitFor([&waiting] { return waiting->HasEnded(); }));
    EXPECT_FALSE(WaitFor([this] { return server.Requests().size() > 1; }, std::chrono::milliseconds(200)));
}

TEST_F(RequestTest, MayBeDeletedWhileItRuns)
{
    server.On(kProjects, ScriptedResponse::Json(kGood).Delayed(std::chrono::milliseconds(50)));
    auto request = TheCatalogue().Projects();
    QObject::connect(request.get(), &RequestBase::Finished, [this] { ++ends; });
    request->Start();
    ASSERT_TRUE(WaitFor([this] { return server.Requests().size() == 1; }));
    request.reset();
    EXPECT_FALSE(WaitFor([this] { return ends > 0; }, std::chrono::milliseconds(150)));
    const auto next = TheCatalogue().Projects();
    EXPECT_TRUE(Run(*next));
    EXPECT_EQ(next->CurrentState(), RequestBase::State::Succeeded);
}

TEST_F(RequestTest, MayBeDeletedLaterFromItsOwnSignal)
{
    server.On(kProjects, ScriptedResponse::Json(kGood));
    QPointer<ProjectsRequest> request = TheCatalogue().Projects().release();
    QObject::connect(request, &RequestBase::Finished, request, &QObject::deleteLater);
    request->Start();
    EXPECT_TRUE(WaitFor([&request] { return request.isNull(); }));
}

TEST_F(RequestTest, EndsAsCancelledWhenItsChannelGoes)
{
    server.On(kProjects, ScriptedResponse::Json(kGood).CutAt(CutPoint::BeforeHeaders, CutAction::Stall));
    const auto running = TheCatalogue().Projects();
    running->Start();
    ASSERT_TRUE(WaitFor([this] { return server.Requests().size() == 1; }));
    const auto waiting = TheCatalogue().Projects();
    waiting->Start();
    catalogue.reset();
    EXPECT_EQ(running->CurrentState(), RequestBase::State::Cancelled);
    EXPECT_EQ(waiting->CurrentState(), RequestBase::State::Cancelled);
    QCoreApplication::processEvents();
}

TEST_F(RequestTest, FollowsARedirectOnItsHostWithTheToken)
{
    server.On(kProjects, ScriptedResponse::Redirect("/moved?x=1", 307));
    server.On("/moved", ScriptedResponse::Json(kGood));
    const auto request = TheCatalogue().Projects();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->CurrentState(), RequestBase::State::Succeeded);
    EXPECT_EQ(server.Requests().at(1).Header("Authorization"), "the-token");
    EXPECT_EQ(server.Requests().at(1).target, "/moved?x=1");
}

TEST_F(RequestTest, NeverTakesTheTokenToAnotherHost)
{
    testsupport::LoopbackServer other;
    server.On(kProjects, ScriptedResponse::Redirect(other.Url(QStringLiteral("/x")).toEncoded(), 302));
    other.On("/x", ScriptedResponse::Json(kGood));
    const auto request = TheCatalogue().Projects();
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(request->CurrentState(), RequestBase::State::Succeeded);
    EXPECT_EQ(server.Requests().at(0).HeaderCount("Authorization"), 1);
    EXPECT_EQ(other.Requests().at(0).HeaderCount("Authorization"), 0);
}

TEST_F(RequestTest, EndsARedirectLoop)
{
    const ErrorInfo error = ErrorOf(ScriptedResponse::Redirect(kProjects));
    EXPECT_EQ(error.code, ErrorCode::ServerRedirectLoop);
    EXPECT_EQ(server.Requests().size(), 6u);
}

TEST_F(RequestTest, RefusesRedirectsThatLeadNowhereOrAwayFromTheWeb)
{
    settings.retry.tries = 1;
    for (const char* location : {"", "file:///etc/passwd", "ftp://h/x", "http://"}) {
        server.Enqueue(ScriptedResponse::Redirect(location));
        const auto request = TheCatalogue().Projects();
        ASSERT_TRUE(Run(*request));
        EXPECT_EQ(request->Error().code, ErrorCode::ServerRedirectRefused) << location;
        EXPECT_EQ(request->Error().httpStatus, 302);
    }
}

TEST_F(RequestTest, RefusesABodyThatIsTooLarge)
{
    settings.largestBody = 1000;
    EXPECT_EQ(CodeOf(ScriptedResponse::Json(Envelope("\"" + QByteArray(2000, 'x') + "\""))), "server.too_large");
}

TEST_F(RequestTest, ReportsProgressInBytes)
{
    server.On(kProjects, ScriptedResponse::Json(kGood));
    const auto request = TheCatalogue().Projects();
    std::pair<qint64, qint64> last;
    QObject::connect(request.get(), &RequestBase::Progressed, request.get(), [&last](qint64 received, qint64 total) {
        last = {received, total};
    });
    ASSERT_TRUE(Run(*request));
    EXPECT_EQ(last, std::make_pair(qint64(kGood.size()), qint64(kGood.size())));
}

TEST_F(RequestTest, StartsOnlyOnce)
{
    server.On(kProjects, ScriptedResponse::Json(kGood));
    const auto request = TheCatalogue().Projects();
    request->Start();
    ASSERT_TRUE(Run(*request));
    request->Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RequestTest, TellsHowFarTheServersClockIsAhead)
{
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(1000);
    const QString date = QLocale::c().toString(ahead, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    server.On(kProjects, ScriptedResponse::Json(kGood).WithHeader("Date", date.toLatin1()));
    const auto request = TheCatalogue().Projects();
    EXPECT_FALSE(request->ClockDifference());
    ASSERT_TRUE(Run(*request));
    ASSERT_TRUE(request->ClockDifference());
    EXPECT_NEAR(static_cast<double>(*request->ClockDifference()), 1000.0, 3.0);
}

TEST_F(RequestTest, LogsItsStartAndItsEndUnderTheNumberOfItsError)
{
    const ErrorInfo error = ErrorOf(ScriptedResponse::Status(404));
    const QStringList lines = host.logger.Texts().filter(QStringLiteral("request %1: ").arg(error.request));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("request 1: GET %1, try 1").arg(error.address));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("request 1: status 404, 0 bytes, ")))
        << lines.at(1).toStdString();
}

TEST_F(RequestTest, KeepsSecretsOfTheAddressOutOfErrorAndLog)
{
    settings.retry.tries = 1;
    server.On("/v1/projects", ScriptedResponse::Status(500));
    const QString endPoint = QStringLiteral("http://user:hidden@127.0.0.1:%1").arg(server.Port());
    Catalogue withUser(settings, endPoint);
    const auto request = withUser.Projects();
    ASSERT_TRUE(Run(*request));
    const ErrorInfo& error = request->Error();
    EXPECT_FALSE((error.address + error.original + host.logger.Texts().join(QLatin1Char(' ')))
                     .contains(QStringLiteral("hidden")));
}

TEST(TlsRequest, NamesASelfSignedCertificateAndShowsIt)
{
    testsupport::RecordingHost host;
    testsupport::LoopbackServer server(testsupport::LoopbackServer::Transport::Tls);
    Catalogue catalogue(ChannelSettings(), server.BaseUrl());
    const auto request = catalogue.Projects();
    request->Start();
    ASSERT_TRUE(WaitFor([&request] { return request->HasEnded(); }));
    EXPECT_EQ(request->Error().code, ErrorCode::TlsSelfSigned);
    EXPECT_EQ(request->Error().tries, 1);
    const QString evidence = request->Error().evidence.join(QLatin1Char('\n'));
    EXPECT_TRUE(evidence.contains(QStringLiteral("subject: localhost"))) << evidence.toStdString();
    EXPECT_TRUE(evidence.contains(QStringLiteral("issuer: localhost"))) << evidence.toStdString();
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace componentlibrary
