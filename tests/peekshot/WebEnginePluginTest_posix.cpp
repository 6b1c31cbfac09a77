#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "platform/Services.h"
#include "platform/webview/EmbeddedBrowser.h"
#include "platform/webview/EmbeddedBrowserLoader.h"
#include "platform/webview/webengine/EnginePreflight.h"
#include "support/Doubles.h"
#include "tools/SetSweepPage.h"
#include "tools/frmPopup.h"

namespace {

// Whether the web engine's code is in this process yet: it must arrive with the plugin,
// not with the program.
bool webEngineMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    return maps.readAll().contains("libQt6WebEngineCore");
}

const bool webEngineAtStart = webEngineMapped();

// Chromium will not run as root with its sandbox on, and CI runs as root. ctest sets
// the switch for every test; this covers running the test program by hand.
const bool sandboxSwitchedOffForRoot = [] {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!platform::webengine::runningAsRoot() || flags.contains("--no-sandbox")) {
        return false;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --no-sandbox");
    return true;
}();

// The page names itself after the query it was opened with, so its title shows what
// reached the engine. Titles collapse runs of blanks, hence the underscores.
const char kPage[] = R"(<!DOCTYPE html>
<html><head><title>waiting</title>
<script>document.title = decodeURIComponent(location.search.substring(1)).replace(/ /g, "_");</script>
</head><body style="margin:0; background:#2a7ab0">Set</body></html>
)";

QWidget* webView(frmPopup& popup) {
    for (QWidget* child : popup.findChildren<QWidget*>()) {
        if (child->inherits("QWebEngineView")) {
            return child;
        }
    }
    return nullptr;
}

class RealWebView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QFile page(folder.filePath(QStringLiteral("set page.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(kPage);
    }

    ~RealWebView() override { delete popup.data(); }

    QString prefix() const {
        return QUrl::fromLocalFile(folder.filePath(QStringLiteral("set page.html"))).toString() +
               QStringLiteral("?set=");
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::EmbeddedBrowserLoader> loader = platform::makeHostBrowserLoader();
    testing_doubles::TestServices fakes;
    platform::Services services{fakes.messages, fakes.programs,       fakes.registry,
                                *loader,        fakes.services.paths, [] {}};
    QPointer<frmPopup> popup;
};

TEST_F(RealWebView, TheEngineIsLoadedOnlyWhenThePluginIs) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "reads /proc/self/maps";
#endif
    EXPECT_FALSE(webEngineAtStart);
    QString why;
    ASSERT_NE(loader->factory(why), nullptr) << why.toStdString();
    EXPECT_TRUE(webEngineMapped());
}

// Blanks at either end of the query are part of the address the engine is sent.
TEST_F(RealWebView, ShowsTheSetPageForTheQueryAsTyped) {
    const QString query = QStringLiteral(" 6399 Airport  Shuttle  ");
    popup = frmPopup::create(services, prefix(), query);
    ASSERT_NE(popup, nullptr) << (fakes.messages.shown.empty()
                                      ? std::string()
                                      : fakes.messages.shown.front().text.toStdString());
    EXPECT_EQ(popup->StartingAddress, prefix() + query);
    QWidget* view = webView(*popup);
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    popup->show();

    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.front().front().toBool());
    const QString title = QString(QStringLiteral("set=") + query).replace(QLatin1Char(' '), u'_');
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("title").toString() == title; }, 5000))
        << view->property("title").toString().toStdString();

    // The page is really drawn, not just loaded.
    const QPoint middle = view->rect().center();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->grab().toImage().pixelColor(middle) == QColor(0x2a, 0x7a, 0xb0); },
        10000));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(RealWebView, KeepsItsDesignedSizeWhenTheWindowIsResized) {
    popup = frmPopup::create(services, prefix(), QStringLiteral("6399"));
    ASSERT_NE(popup, nullptr);
    QWidget* view = webView(*popup);
    ASSERT_NE(view, nullptr);
    popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    popup->resize(640, 480);
    QTest::qWait(50);
    EXPECT_EQ(popup->size(), QSize(640, 480));
    EXPECT_EQ(view->geometry(), QRect(0, 0, 225, 283));
}

TEST_F(RealWebView, TheLoaderKeepsOneFactoryForTheWholeRun) {
    QString why;
    platform::EmbeddedBrowserFactory* first = loader->factory(why);
    ASSERT_NE(first, nullptr) << why.toStdString();
    EXPECT_EQ(loader->factory(why), first);
    EXPECT_EQ(platform::makeHostBrowserLoader()->factory(why), first);
}

// The host of SetSweep's pictures, on this machine: a wide picture for every address
// asked, each path asked for noted. It serves the page too, as a browser loads a page's
// pictures from another host only for a page of its own (Qt WebEngine keeps a local
// file's page from the network).
class PictureHost {
  public:
    PictureHost() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::darkRed);
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        wide.save(&buffer, "PNG");
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
                // One answer a connection, once its request line is in.
                if (client->property("answered").toBool() || !client->canReadLine()) {
                    return;
                }
                client->setProperty("answered", true);
                answer(*client, QString::fromLatin1(client->readLine().split(' ').value(1)));
            });
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        });
    }

    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/sets/").arg(server.serverPort());
    }

    QString pageAddress() const {
        return QStringLiteral("http://127.0.0.1:%1/script.html").arg(server.serverPort());
    }

    QTcpServer server;
    QByteArray page;
    QByteArray picture;
    QStringList paths;

  private:
    void answer(QTcpSocket& client, const QString& path) {
        const bool isPage = path == QLatin1String("/script.html");
        if (!isPage) {
            paths << path;
        }
        const QByteArray& body = isPage ? page : picture;
        client.write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: ") +
                     (isPage ? "text/html" : "image/png") + "\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        client.disconnectFromHost();
    }
};

// What a browser makes of a SetSweep page: each row as "number picture-address", and once
// the pictures have loaded, each shown picture's size. The page is the program's own
// bytes; only a reporting script is added after it, which runs once the page's own script
// has written the table.
class SetSweepInTheEngine : public RealWebView {
  protected:
    QStringList rowsFor(const char* start, const char* count,
                        const setsweep::PictureAddress& pictures = kPictures) {
        return report(start, count, pictures,
                      "r => r.cells[0].textContent + ' ' + r.cells[1].querySelector('img').src");
    }

    QStringList shownSizesFor(const char* start, const char* count, PictureHost& host,
                              const setsweep::PictureAddress& pictures) {
        return report(start, count, pictures,
                      "r => { const p = r.cells[1].querySelector('img');"
                      " return p.complete ? p.width + 'x' + p.height : 'loading'; }",
                      &host);
    }

    // With a host, the page comes from it and reports once its pictures have loaded.
    QStringList report(const char* start, const char* count,
                       const setsweep::PictureAddress& pictures, const char* eachRow,
                       PictureHost* pictureHost = nullptr) {
        const bool onceLoaded = pictureHost != nullptr;
        QByteArray page = setsweep::pageBytes(QLatin1String(start), QLatin1String(count), pictures);
        const QByteArray reporting =
            QByteArray(
                "document.title = JSON.stringify(Array.from("
                "document.querySelectorAll('tbody tr'), ") +
            eachRow + ").concat(['headings ' + document.querySelectorAll('thead tr').length]));";
        page += "<script>" +
                (onceLoaded ? "window.addEventListener('load', () => {" + reporting + "});"
                            : reporting) +
                "</script>\r\n";
        const QString path = folder.filePath(QStringLiteral("script.html"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(page);
        file.close();
        if (pictureHost) {
            pictureHost->page = page;
        }

        QString why;
        platform::EmbeddedBrowserFactory* factory = loader->factory(why);
        EXPECT_NE(factory, nullptr) << why.toStdString();
        if (!factory) {
            return {};
        }
        QWidget host;
        platform::EmbeddedBrowser* browser = factory->createBrowser(&host);
        QWidget* view = browser->widget();
        browser->navigate(pictureHost ? pictureHost->pageAddress()
                                      : QUrl::fromLocalFile(path).toString());
        // Bounded for an engine that hangs; the title is the report once it is there.
        EXPECT_TRUE(QTest::qWaitFor(
            [view] { return view->property("title").toString().startsWith(u'['); }, 30000));
        QStringList rows;
        const QString title = view->property("title").toString();
        for (const QJsonValue row : QJsonDocument::fromJson(title.toUtf8()).array()) {
            rows << row.toString();
        }
        return rows;
    }

    static inline const setsweep::PictureAddress kPictures{
        QStringLiteral("https://pics.example/s/"), QStringLiteral("-1.jpg")};

    static QString picture(const char* number) {
        return QStringLiteral("%1 https://pics.example/s/%1-1.jpg").arg(QLatin1String(number));
    }
};

// Each number's picture is the address around the number itself: no zero run, however
// many digits the number has.
TEST_F(SetSweepInTheEngine, EachRowShowsThePictureAtItsNumbersAddress) {
    const QString headings = QStringLiteral("headings 2");
    EXPECT_EQ(rowsFor("8", "3"),
              (QStringList{picture("8"), picture("9"), picture("10"), headings}));
    EXPECT_EQ(rowsFor(" 9999 ", "2"), (QStringList{picture("9999"), picture("10000"), headings}));
}

// The page asks the pictures' host for one picture a set, and shows each within 192 by 144
// pixels in its own proportions.
TEST_F(SetSweepInTheEngine, AsksThePictureHostForEachSetAndFitsWhatItServes) {
    PictureHost host;
    const setsweep::PictureAddress pictures{host.address(), QStringLiteral("-1.png")};
    const QString fitted = QStringLiteral("192x48");
    EXPECT_EQ(shownSizesFor("6080", "3", host, pictures),
              (QStringList{fitted, fitted, fitted, QStringLiteral("headings 2")}));
    QStringList asked = host.paths;
    asked.sort();
    EXPECT_EQ(asked,
              (QStringList{QStringLiteral("/sets/6080-1.png"), QStringLiteral("/sets/6081-1.png"),
                           QStringLiteral("/sets/6082-1.png")}));
}

TEST_F(SetSweepInTheEngine, ACountOfZeroOrLessGivesOnlyTheHeadings) {
    EXPECT_EQ(rowsFor("6080", "0"), QStringList{QStringLiteral("headings 2")});
    EXPECT_EQ(rowsFor("6080", "-3"), QStringList{QStringLiteral("headings 2")});
}

}  // namespace
