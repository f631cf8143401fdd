#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "session/InternalError.h"
#include "session/LeagueFolders.h"
#include "support/RecordingPrompt.h"
#include "ui/GuardedApplication.h"
#include "ui/LeagueSettings.h"

using namespace mur;

namespace {

// A button on the main window whose handler throws `error`, as a handler with a fault would.
template <typename Error>
QPushButton* faultyButton(QWidget* window, Error error) {
    auto* button = new QPushButton(QStringLiteral("Fault"), window);
    QObject::connect(button, &QPushButton::clicked, window, [error] { throw error; });
    button->show();
    return button;
}

}  // namespace

class TestApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An exception from a handler stops that action only: the manager is told what happened and
    // what to do, the league files stay as they are, and the window goes on working.
    void anErrorInAHandlerIsToldAndTheWindowGoesOn() {
        test::LakesideWindow main;
        QVERIFY(main.open());
        const auto before = main.league.folder.contents();
        test::RecordingPrompt told;
        auto* app = static_cast<ui::GuardedApplication*>(QCoreApplication::instance());
        app->setPrompt(&told);

        QTest::mouseClick(faultyButton(&main.window, std::out_of_range("vector::_M_range_check")),
                          Qt::LeftButton);
        QTest::mouseClick(faultyButton(&main.window, std::bad_alloc()), Qt::LeftButton);
        QTest::mouseClick(faultyButton(&main.window, 7), Qt::LeftButton);
        app->setPrompt(nullptr);

        const InternalErrorTexts texts = internalErrorTexts("vector::_M_range_check");
        QCOMPARE(told.messages, (std::vector<std::string>{
                                    "MUR-GM met an internal error: vector::_M_range_check",
                                    "MUR-GM met an internal error: std::bad_alloc",
                                    "MUR-GM met an internal error: an error of unknown kind"}));
        QCOMPARE(told.details.front(), texts.detail);
        QCOMPARE(main.league.folder.contents(), before);

        // The window still answers: another team's roster is listed.
        main.chooseTeam(0);
        QCOMPARE(main.session.chosenTeam, 0);
        QVERIFY(!test::rows(main.child<QListView>(QStringLiteral("rosterbox"))).isEmpty());
    }

    // A settings file far beyond what MUR-GM keeps is not read, so that the program starts at
    // once: the settings start empty, what is stored goes nowhere, and the file stays as it is.
    void anOversizedSettingsFileIsNeitherReadNorWritten() {
        const QString file = ui::settings().fileName();
        QByteArray bytes = "[General]\nRecentLeagues=/leagues/2026\n";
        bytes.append(QByteArray(static_cast<qsizetype>(kMostSettingsBytes), ';'));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(bytes), bytes.size());
        written.close();

        const auto tooLarge = ui::settingsFileTooLarge();
        QVERIFY(tooLarge.has_value());
        QCOMPARE(tooLarge->second, static_cast<std::uint64_t>(bytes.size()));
        QVERIFY(ui::recentLeagues().empty());
        ui::storeRecentLeagues({"/leagues/2027"});
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == bytes);
        kept.close();

        // A file of a sane size is read again.
        QVERIFY(QFile::remove(file));
        QVERIFY(!ui::settingsFileTooLarge());
        ui::storeRecentLeagues({"/leagues/2027"});
        QCOMPARE(ui::recentLeagues(), std::vector<std::filesystem::path>{"/leagues/2027"});
    }
};

int main(int argc, char** argv) {
    ui::GuardedApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
