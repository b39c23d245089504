// Brandock's number texts on a machine whose locale writes a decimal comma.
// Qt sets the C library's locale from the environment when the application
// starts, so the run and its report are made after a QApplication has been
// created under such a locale (de_DE, generated for the test with localedef
// into a folder of its own), and every text must come out as under any other
// locale: a decimal point, no grouping.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/gui/testing/window_test_support.h"
#include "retaining_wall/retaining_wall_report.h"
#include "retaining_wall/retaining_wall_window.h"
#include "retaining_wall/tests/design_form.h"

extern char** environ;

namespace {

using namespace walls::gui::testing;

// Why no decimal-comma locale could be made; empty when one is in use.
QString gNoLocale;
// The folder that holds the generated locale, removed at the end.
std::string gLocaleFolder;

// Generates de_DE.UTF-8 into a fresh folder and points the C library there;
// gives the reason when it cannot.
std::string MakeDecimalCommaLocale() {
    char folder[] = "/tmp/brandock_locale_XXXXXX";
    if (::mkdtemp(folder) == nullptr) return "no temporary folder for the locale";
    gLocaleFolder = folder;
    const std::string target = std::string(folder) + "/de_DE.UTF-8";
    std::vector<std::string> args = {"localedef", "-i", "de_DE", "-f", "UTF-8", target};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "localedef", nullptr, nullptr, argv.data(), environ) != 0) {
        return "localedef cannot be started (package locales)";
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "localedef -i de_DE -f UTF-8 failed (package locales)";
    }
    ::setenv("LOCPATH", folder, 1);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    return {};
}

}  // namespace

class RetainingWallLocaleTest : public QObject, private WindowDriver<RetainingWallWindow> {
    Q_OBJECT

private slots:
    void init() {
        if (!gNoLocale.isEmpty()) QSKIP(qPrintable(QStringLiteral("no decimal-comma locale: ") + gNoLocale));
        OpenWindow();
    }
    void cleanup() { DeleteWindow(); }

    void theLocaleWritesADecimalComma();
    void runAndReportWriteDecimalPoints();
};

void RetainingWallLocaleTest::theLocaleWritesADecimalComma() {
    // The application took the locale: the C library's own number texts now
    // carry a comma, so a text made through them would show it.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", 1.5);
    QCOMPARE(QByteArray(text), QByteArray("1,500"));
}

void RetainingWallLocaleTest::runAndReportWriteDecimalPoints() {
    // "汽20,挂100", picked with the arrow keys, and the worked example.
    auto* list = Find<QComboBox>("cbohz");
    list->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window_->LoadClass(), 4);
    for (const auto& [box, text] : retaining_wall::WorkedExampleTexts()) TypeInto(box.c_str(), Q(text.c_str()));
    window_->RunCheck();
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtkc"), QStringLiteral("1.599"));
    QCOMPARE(Text("txtk0"), QStringLiteral("2.500"));
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));

    const walls::CalculationReport report =
        retaining_wall::FormatStabilityReport(window_->RunState(), retaining_wall::LoadClassItemText(4));
    const std::vector<std::string>& expected = retaining_wall::WorkedExampleReportLines();
    QCOMPARE(report.SlotCount(), 12);
    for (int slot = 1; slot <= 12; ++slot)
        QCOMPARE(Q(report.Line(slot).c_str()), Q(expected[static_cast<std::size_t>(slot - 1)].c_str()));
}

int main(int argc, char** argv) {
    // Before the application exists, which reads the locale from the environment.
    gNoLocale = QString::fromStdString(MakeDecimalCommaLocale());
    int result = 0;
    {
        QApplication app(argc, argv);
        RetainingWallLocaleTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (!gLocaleFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(gLocaleFolder, ignored);
    }
    return result;
}

#include "retaining_wall_locale_test.moc"
